/*
 * Measures the size and nesting of JSON text in one pass without parsing it, and throws
 * std::invalid_argument once a limit is passed.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "platform/encoding.h"

namespace vandrel {

void CheckJsonBounds(std::string_view text, const JsonBounds& bounds) {
  if (text.size() > bounds.MostBytes) {
    throw std::invalid_argument(
        fmt::format("{} bytes, more than the {} taken", text.size(), bounds.MostBytes));
  }
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\') ++i;  // the escaped character cannot end the text
      // After an escape, c is still the backslash, so the text stays open even when the skipped
      // character was a quote.
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      // The outermost bracket counts as 1, so "[[1]]" needs a MostDepth of at least 2.
      if (++depth > bounds.MostDepth) {
        throw std::invalid_argument(fmt::format(
            "lists and objects nested deeper than {}, at byte {}", bounds.MostDepth, i));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace vandrel
