// clues.nor: the font character set a folder's clues are written in, on its first line.
#pragma once

#include <cstdint>
#include <optional>

// Reads clues.nor in the working directory. Nothing when there is no such regular file, it cannot
// be read, or its first line holds no number: the clues are then in the system's code page.
std::optional<std::uint8_t> ReadClueCharset();
