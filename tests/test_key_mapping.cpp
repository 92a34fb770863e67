// The key handler's translation of key codes and the Shift state into stored letters.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"

namespace {

struct KeyCase {
  const char* name;
  std::uint16_t key;
  bool shift;
  std::uint8_t lastKey;
};

TEST(KeyMapping, TranslatesEveryKindOfKey) {
  ResetAllState();
  LetterMap['A' - 65] = 196;
  LetterMap['S' - 65] = 223;
  LetterMap['Z' - 65] = 1;  // any non-zero entry defines a national letter
  const std::vector<KeyCase> cases = {
      // Letter keys without Shift store lowercase, whatever Caps Lock says.
      {"A", 65, false, 97},
      {"M", 77, false, 109},
      {"Z", 90, false, 122},
      // Every other key keeps the low 8 bits of its code.
      {"below A", 64, false, 64},
      {"above Z", 91, false, 91},
      {"Backspace", 8, false, 8},
      {"Enter", 13, false, 13},
      {"Esc", 27, false, 27},
      {"Left", 37, false, 37},
      {"Down", 40, false, 40},
      {"Space", 32, false, 32},
      {"digit 5", 53, false, 53},
      {"keypad 0", 96, false, 96},
      {"keypad 9", 105, false, 105},
      {"code 0", 0, false, 0},
      {"code 255", 255, false, 255},
      // Codes above 255 are no letter keys even when their low byte is one.
      {"0x141", 0x141, false, 0x41},
      {"0xFF5A", 0xFF5A, false, 0x5A},
      {"0xFFFF", 0xFFFF, false, 0xFF},
      // With Shift only letters that have a national letter give their uppercase code.
      {"Shift A, defined", 65, true, 65},
      {"Shift S, defined", 83, true, 83},
      {"Shift Z, defined", 90, true, 90},
      {"Shift B, undefined", 66, true, 0},
      {"Shift Y, undefined", 89, true, 0},
      {"Shift Enter", 13, true, 0},
      {"Shift Esc", 27, true, 0},
      {"Shift Backspace", 8, true, 0},
      {"Shift Left", 37, true, 0},
      {"Shift Up", 38, true, 0},
      {"Shift key itself", 16, true, 0},
      {"Shift digit", 49, true, 0},
      {"Shift 0x141", 0x141, true, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    LastKey = 123;  // whatever the slot held is replaced
    KeyReady = 0;
    MapKeyDown(c.key, c.shift);
    EXPECT_EQ(LastKey, c.lastKey);
    EXPECT_EQ(KeyReady, 1);  // also when no usable key came
  }
}

TEST(KeyMapping, WithoutCharsetShiftGivesNothing) {
  ResetAllState();
  for (std::uint16_t key = 65; key <= 90; ++key) {
    SCOPED_TRACE(key);
    MapKeyDown(key, true);
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(KeyReady, 1);
  }
}

}  // namespace
