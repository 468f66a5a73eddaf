/*
 * Produces the caption shown for a key by its position in the Key enum. Letters, digits and
 * function keys are computed, and keys from Space on come from a table, so reordering the enum
 * means reordering the table.
 */
#include "platform/input/keys.h"

#include <array>

namespace vandrel {
namespace {

constexpr int Since(Key first, Key key) { return static_cast<int>(key) - static_cast<int>(first); }

// clang-format off
constexpr std::array kCaptionsFromSpace = {
    "Space", "Enter", "Esc", "Tab", "<icon=backspace>", "PgUp", "PgDn",
    "<icon=arrow_back>", "<icon=arrow_forward>", "<icon=arrow_upward>", "<icon=arrow_downward>",
    "Shift", "Shift", "Ctrl", "Ctrl", "Alt", "Alt",
    "Back",
    "A", "B", "X", "Y", "Select", "Start",
    "LB", "RB", "LT", "RT",
    "L3", "R3",
    "<icon=gamepad><icon=arrow_back>", "<icon=gamepad><icon=arrow_forward>",
    "<icon=gamepad><icon=arrow_upward>", "<icon=gamepad><icon=arrow_downward>",
    "L<icon=arrow_back>", "L<icon=arrow_forward>", "L<icon=arrow_upward>", "L<icon=arrow_downward>",
};
// clang-format on
static_assert(kCaptionsFromSpace.size() == Since(Key::Space, Key::Count));

}  // namespace

// The comparisons run in enum order, each relying on the ones before it having failed.
std::string KeyCaption(Key key) {
  if (key <= Key::Z) return {static_cast<char>('A' + Since(Key::A, key))};
  // Digit0 comes after Digit9, at offset 9, so (9 + 1) % 10 gives 0.
  if (key <= Key::Digit0) return std::to_string((Since(Key::Digit1, key) + 1) % 10);
  if (key <= Key::F12) return "F" + std::to_string(Since(Key::F1, key) + 1);
  // Key::Count lies just past the table, so at throws std::out_of_range for it.
  return kCaptionsFromSpace.at(Since(Key::Space, key));
}

}  // namespace vandrel
