// Fuzzes the reading of charset.nor, then draws every stored code with the table it gave; the same
// bytes as clues.nor must name the character set that charset.nor's line 1 gives.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "FuzzCheck.h"
#include "support/TestSupport.h"
#include "words/ClueCharset.h"
#include "words/NationalLetters.h"

namespace {

// The display rule: a to z and the five codes after them shift down by 32, A to Z come from the
// table, every other code is drawn as it is.
std::uint8_t ExpectedDrawing(int code) {
  if (code >= 97 && code <= 127) return static_cast<std::uint8_t>(code - 32);
  if (code >= 65 && code <= 90) return LetterMap[code - 65];
  return static_cast<std::uint8_t>(code);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static ScratchDirectory directory;  // charset.nor is read from the working directory
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetAllState();
  for (const char* name : {"charset.nor", "clues.nor"}) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    ReadCharset();
  } catch (const CharsetError&) {
    FUZZ_CHECK(false);  // a plain file that opens is always read to its end
  }

  // Only a letter that stands at the start of some line can get an entry.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int letter = 0; letter < LetterCount; ++letter)
    FUZZ_CHECK(LetterMap[letter] == 0 || bytes.find(static_cast<char>('A' + letter)) != bytes.npos);

  // A line 1 without a number names no clue character set, and charset.nor's is then 0.
  const std::optional<std::uint8_t> clues = ReadClueCharset();
  FUZZ_CHECK(FontCharset == (clues ? *clues : 0));

  for (int code = 0; code <= 255; ++code)
    FUZZ_CHECK(DisplayLetter(static_cast<std::uint8_t>(code)) == ExpectedDrawing(code));
  return 0;
}
