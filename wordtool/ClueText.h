// The code page of a folder's clues, in one place for import, check and export: the page its
// clues.nor names, else the system's, as the game decodes them.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The code page the clues of the folder are written in, which the game decodes them in
// (FromCodePageBytes).
const char* CluePageOf(const std::filesystem::path& folder);

// The clue's bytes in the code page; none when the page cannot hold it.
std::optional<std::string> EncodeClue(const QString& clue, const char* codePage);

// Where an import writes its clues: the folder's page, or for a new folder (no list and no
// clues.nor yet) the first page of the table that holds the most clues, with the character set
// of the clues.nor it then creates.
struct ClueEncoding {
  const char* CodePage;
  const char* Source;  // where the page comes from, for a refusal: "of clues.nor", ...
  std::optional<std::uint8_t> NewFile;
};
ClueEncoding ChooseClueEncoding(const std::filesystem::path& folder,
                                const std::vector<QString>& clues);
