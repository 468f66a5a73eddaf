#pragma once

#include "platform/math.h"

namespace vandrel {

enum class Typeface { Regular, Medium, Bold, Display, Condensed, Icons, Count };

/// How a text is set. Lengths are in the units of the box that it is set in.
///
/// The text itself may hold `<color=orange>` or `<color=#rrggbb[aa]>`, `<size=24>` and `<b>`, each
/// up to its closing tag or the end, and `<icon=flight>`. A tag cut off by the end of the text is
/// not shown, so a message can be typed out letter by letter.
struct TextStyle {
  Typeface Face = Typeface::Regular;
  float Size = 20;
  Color Ink{1, 1, 1, 1};
  Vec2 Align{0.5f, 0.5f};  ///< 0 is left or bottom, 1 right or top
  bool Wrap = true;
  float MinScale = 1;        ///< below 1, a text too large for its box shrinks as far as this
  float LineHeight = 1.25f;  ///< in font sizes
  float Tracking = 0;        ///< extra space between letters, in font sizes

  float OutlineWidth = 0;
  Color OutlineInk{0, 0, 0, 1};
  Vec2 ShadowOffset{0, 0};
  Color ShadowInk{0, 0, 0, 0};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vandrel
