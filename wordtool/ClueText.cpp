// Clues between Unicode and the folder's clue code page.
#include "wordtool/ClueText.h"

#include <QStringEncoder>

#include "text/CategoryListing.h"
#include "text/CodePages.h"
#include "words/ClueCharset.h"
#include "wordtool/WorkingFolder.h"

const char* CluePageOf(const std::filesystem::path& folder) {
  WorkingFolder inside(folder);
  return ClueCodePageOf(ReadClueCharset());
}

std::optional<std::string> EncodeClue(const QString& clue, const char* codePage) {
  QStringEncoder encoder(codePage);
  const QByteArray bytes = encoder.encode(clue);
  if (encoder.hasError()) return std::nullopt;
  std::string encoded = bytes.toStdString();
  // A page may write a character it lacks as another; only what reads back is the clue.
  if (FromCodePageBytes(codePage, encoded) != clue) return std::nullopt;
  return encoded;
}

ClueEncoding ChooseClueEncoding(const std::filesystem::path& folder,
                                const std::vector<QString>& clues) {
  WorkingFolder inside(folder);
  if (const auto charset = ReadClueCharset())
    return {ClueCodePageOf(charset), "of clues.nor", std::nullopt};
  // A clues.nor that names nothing, or a folder with lists already, reads in the system's page.
  std::error_code error;
  bool established = std::filesystem::symlink_status("clues.nor", error).type() !=
                     std::filesystem::file_type::not_found;
  for (const auto& entry : std::filesystem::directory_iterator(".", error))
    established = established || entry.path().filename().string().ends_with(CategoryExtension);
  if (established || error) return {SystemCodePage(), "of the system", std::nullopt};
  const CharsetCodePage* best = nullptr;
  std::size_t bestHeld = 0;
  for (const CharsetCodePage& entry : CharsetCodePages) {
    std::size_t held = 0;
    for (const QString& clue : clues) held += EncodeClue(clue, entry.CodePage) ? 1 : 0;
    if (!best || held > bestHeld) {
      best = &entry;
      bestHeld = held;
    }
  }
  return {best->CodePage, "chosen for the clues", best->Charset};
}
