#pragma once

#include <string_view>
#include <vector>

#include "platform/text/text_style.h"

namespace vandrel {

/// A character or an icon, with the tags around it applied.
struct Letter {
  char32_t Code;
  std::string_view Icon;  ///< the name, when Face is Icons
  Typeface Face;
  float Size;
  Color Ink;
};

std::vector<Letter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace vandrel
