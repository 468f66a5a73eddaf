/*
 * Packs glyphs into square pages from left to right on shelves that stack upwards. Find rasterises
 * a cut the first time it is asked for, reserves a cell, stamps it on the last page and remembers
 * the entry. Earlier pages take no more glyphs and can be repainted from a list of their cells.
 */
#include "platform/text/glyph_atlas.h"

#include <utility>

#include "platform/text/font.h"

namespace vandrel {
namespace {

constexpr int kPageSide = 512;

GlyphBitmap Rasterise(const GlyphCut& cut) {
  return Font::Of(cut.Face).Rasterise(cut.Index, cut.Size, cut.Shift, cut.Grow);
}

/// Its coverage in the alpha of the cell whose lower left is `corner`.
void Stamp(Picture& page, const GlyphBitmap& bitmap, Int2 corner, int margin, Int2 cell) {
  // Page rows count upwards and bitmap rows downwards, hence the flip. The loops follow the cell,
  // which may have been cut to the page's size, and not the bitmap.
  for (int y = 0; y < cell.y - 2 * margin; ++y) {
    for (int x = 0; x < cell.x - 2 * margin; ++x) {
      page.At(corner.x + margin + x, corner.y + margin + y).A =
          bitmap.Coverage[(bitmap.Height - 1 - y) * bitmap.Width + x];
    }
  }
}

Picture BlankPage() { return {kPageSide, kPageSide, kWhite.WithAlpha(0)}; }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphCut& cut) {
  const auto known = entries_.find(cut);
  // Entries of a map stay where they are as others are added, so the returned reference remains
  // valid.
  return (known != entries_.end() ? known : entries_.emplace(cut, Add(cut)).first)->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphCut& cut) {
  const GlyphBitmap bitmap = Rasterise(cut);
  const int margin = Margin();
  const Int2 cell = glm::min(Int2(bitmap.Width, bitmap.Height) + 2 * margin, kPageSide);
  const Int2 corner = Reserve(cell);
  Stamp(pages_.back()->Edit(), bitmap, corner, margin, cell);
  last_page_.push_back({cut, corner, cell});

  // Top is measured up to the first row, so the lower edge is Top minus Height: 20 - 25 with a
  // margin of 1 gives -6.
  const Vec2 from_pen(bitmap.Left - margin, bitmap.Top - bitmap.Height - margin);
  return {pages_.size() - 1,
          {from_pen, from_pen + Vec2(cell)},
          {Vec2(corner) / float{kPageSide}, Vec2(corner + cell) / float{kPageSide}}};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
  // A cell too wide for the rest of the shelf starts a new one above the tallest cell so far, and
  // the height begins again at 0.
  if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
  if (pages_.empty() || cursor_.y + size.y > kPageSide) {
    if (!pages_.empty()) SetFull(*pages_.back());
    pages_.push_back(MakeTexture(BlankPage(), TextureWrap::Clamp, filter_));
    pages_.back()->Format = TexelFormat::Alpha8;
    cursor_ = {0, 0};
    shelf_height_ = 0;
  }
  shelf_height_ = std::max(shelf_height_, size.y);
  return std::exchange(cursor_, cursor_ + Int2(size.x, 0));
}

int GlyphAtlas::Margin() const {
  // The smaller levels of a mipmap would blend close neighbours into each other.
  return filter_ == TextureFilter::Mipmapped ? 4 : 1;
}

void GlyphAtlas::SetFull(Texture& page) {
  // The painter owns the list of cells and needs nothing from the atlas. The exchange also leaves
  // an empty list for the next page.
  page.PaintWith([placed = std::exchange(last_page_, {}), margin = Margin()] {
    Picture picture = BlankPage();
    for (const Placed& glyph : placed)
      Stamp(picture, Rasterise(glyph.Cut), glyph.Corner, margin, glyph.Cell);
    return picture;
  });
}

}  // namespace vandrel
