// Definition of the congratulation flag.
#include "play/Judging.h"

std::uint8_t Solved = 0;
