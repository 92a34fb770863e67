// FormKeyDown's translation of key codes into stored letters.
#include "play/KeyMapping.h"

#include "play/KeyCodes.h"
#include "play/SolvingState.h"
#include "words/NationalLetters.h"

void MapKeyDown(std::uint16_t key, bool shift) {
  const bool letterKey = key >= KeyCode::A && key <= KeyCode::Z;
  LastKey = 0;
  if (shift) {
    // Shift gives the uppercase code only where charset.nor defines a national letter for it;
    // every other key, Enter and the arrows among them, becomes "no usable key".
    if (letterKey && LetterMap[key - KeyCode::A] != 0) LastKey = static_cast<std::uint8_t>(key);
  } else {
    // The letter keys arrive as A to Z whatever Caps Lock says, so they always store lowercase.
    LastKey = static_cast<std::uint8_t>(letterKey ? key + 32 : key & 0xFF);
  }
  KeyReady = 1;
}
