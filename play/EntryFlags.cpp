// Definitions of the entry-mode flags.
#include "play/EntryFlags.h"

std::uint8_t Entering = 0;
std::uint8_t KeyReady = 0;
std::uint8_t LastKey = 0;
