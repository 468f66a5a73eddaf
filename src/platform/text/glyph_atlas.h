#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/texture.h"
#include "platform/text/text_style.h"

namespace vandrel {

/// One way of drawing one glyph, in pixels.
struct GlyphCut {
  Typeface Face;
  std::uint32_t Index;
  float Size;
  float Shift = 0;  ///< to the right, by part of a pixel
  float Grow = 0;   ///< all round, for an outline

  auto operator<=>(const GlyphCut&) const = default;
};

/// Rasterises glyphs on demand, white on clear, into as many textures as they need.
class GlyphAtlas {
 public:
  /// Larger glyphs are to be stretched from this size.
  static constexpr float kLargestSize = 256;

  struct Entry {
    size_t Page = 0;
    Rect Area;  ///< pixels from the pen
    Rect Uv;
  };

  explicit GlyphAtlas(TextureFilter filter) : filter_(filter) {}

  const Entry& Find(const GlyphCut& cut);
  const std::vector<SharedTexture>& Pages() const { return pages_; }

 private:
  Entry Add(const GlyphCut& cut);
  /// The lower left of a free cell on the last page.
  Int2 Reserve(Int2 size);
  int Margin() const;
  /// A full page is never changed again, so only the driver need keep it.
  void SetFull(Texture& page);

  struct Placed {
    GlyphCut Cut;
    Int2 Corner, Cell;
  };

  TextureFilter filter_;
  std::map<GlyphCut, Entry> entries_;
  std::vector<SharedTexture> pages_;
  std::vector<Placed> last_page_;
  Int2 cursor_{0};
  int shelf_height_ = 0;
};

}  // namespace vandrel
