// The key codes the key handler and entry mode know by name (the Windows virtual-key codes that the
// window's key translation delivers).
#pragma once

#include <cstdint>

namespace KeyCode {
inline constexpr std::uint16_t Backspace = 8;
inline constexpr std::uint16_t Enter = 13;
inline constexpr std::uint16_t Esc = 27;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t A = 65;  // the letter keys run from A to Z
inline constexpr std::uint16_t Z = 90;
}  // namespace KeyCode
