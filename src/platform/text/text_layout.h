#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_style.h"

namespace vandrel {

struct PlacedGlyph {
  Typeface Face;
  std::uint32_t Index;  ///< within its face
  Vec2 Pen;             ///< on the baseline, from the lower left of the box
  float Size;
  Color Ink;
};

/// Where each visible glyph of a text stands. The same at every window size.
struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  Vec2 Extent{0, 0};  ///< of the block of lines
  int Lines = 0;
  float Scale = 1;  ///< what shrinking to fit left of the size
};

/// A side of `box` that is 0 sets no limit: the text is aligned about that edge.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// Lays a text out again only when something about it has changed.
class CachedTextLayout {
 public:
  const TextLayout& Of(const std::string& text, const TextStyle& style, Vec2 box);

 private:
  std::string text_;
  TextStyle style_;
  Vec2 box_{0, 0};
  TextLayout layout_;
};

/// Goes through all that is to be drawn, from the back: the shadows, the outlines and then the
/// glyphs themselves. `grow` is how much wider than the glyph to draw, all round.
void ForEachStroke(const TextLayout& layout, const TextStyle& style,
                   const std::function<void(const PlacedGlyph& glyph, float grow)>& draw);

/// One icon that fills a square box.
TextLayout LayOutIcon(std::string_view name, float side, Color ink);

/// Whether `<icon=name>` shows anything.
bool HasIcon(std::string_view name);

}  // namespace vandrel
