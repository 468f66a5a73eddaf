/*
 * Turns hex colour text into channels, or gives nothing when the shape or a digit is wrong.
 */
#include "platform/math/color.h"

#include <charconv>

namespace vandrel {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t digits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255.
  return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, (digits & 255) / 255.0f);
}

}  // namespace vandrel
