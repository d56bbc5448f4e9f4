#pragma once

#include <cstdint>

namespace core {

// Key codes the game sees. Printable keys use their upper-case ASCII code;
// left and right Shift both read as Shift.
namespace keys {
inline constexpr uint32_t Backspace = 8;
inline constexpr uint32_t Tab = 9;
inline constexpr uint32_t Enter = 13;
inline constexpr uint32_t Shift = 16;
inline constexpr uint32_t Control = 17;
inline constexpr uint32_t Alt = 18;
inline constexpr uint32_t Space = 32;
inline constexpr uint32_t Left = 37;
inline constexpr uint32_t Up = 38;
inline constexpr uint32_t Right = 39;
inline constexpr uint32_t Down = 40;
// The hardware back key: Android's back, and Escape on a keyboard.
inline constexpr uint32_t Back = 0x01000016;
// The exit key: the device's home key, and F10 on a keyboard.
inline constexpr uint32_t Exit = 0x01000017;
}  // namespace keys

struct KeyEvent {
  uint32_t code = 0;
  bool defaultPrevented = false;
  bool propagationStopped = false;
  void preventDefault() { defaultPrevented = true; }
  void stopPropagation() { propagationStopped = true; }
};

}  // namespace core
