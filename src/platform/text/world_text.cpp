/*
 * Draws a text as textured quads in the world. Submit gets the cached layout, leaves early when
 * its bounds are out of sight, and otherwise turns each stroke into a quad cut from an atlas that
 * all world texts share. Layout units become metres only in to_world.
 */
#include "platform/text/world_text.h"

#include <deque>
#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/text/glyph_atlas.h"

namespace vandrel {
namespace {

/// Every glyph is drawn from this size, in pixels, however near or far it is.
constexpr float kGlyphSize = 96;

class WorldGlyphs : public System {
 public:
  GlyphAtlas Atlas{TextureFilter::Mipmapped};

  const Material& SurfaceOf(size_t page) {
    // Materials are made in page order, so the index of a page is also that of its material.
    while (surfaces_.size() <= page) {
      surfaces_.push_back({.Pattern = Atlas.Pages()[surfaces_.size()],
                           .Blending = Blend::Alpha,
                           .Lit = false,
                           .TwoSided = true});
    }
    return surfaces_[page];
  }

 private:
  std::deque<Material> surfaces_;  ///< the queue points at them while more are added
};

}  // namespace

void WorldText::Submit(DrawQueue& queue) {
  const TextLayout& layout = layout_.Of(Text, Style, {WrapWidth, 0});
  const auto to_world = [this](Vec2 point) {
    return Owner().PointToWorld({point * MetresPerUnit, 0});
  };

  Bounds bounds;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    // The block lies about the origin by its alignment: a share of 0 less an alignment of 0.5 puts
    // the left edge half the extent to the left.
    bounds.Add(to_world((corner - Style.Align) * layout.Extent));
  }
  if (!queue.Sight().Reaches(bounds, Owner().Layer())) return;

  WorldGlyphs& glyphs = Runtime::Get<WorldGlyphs>();
  // The layout counts from the left of its box, so the box is moved to put the origin at the
  // aligned point: a width of 200, centred, starts at -100.
  const Vec2 box_corner{-WrapWidth * Style.Align.x, 0};
  const Vec3 normal = -Owner().Forward();
  std::optional<size_t> open_page;
  ForEachStroke(layout, Style, [&](const PlacedGlyph& glyph, float grow) {
    const float units_per_pixel = glyph.Size / kGlyphSize;
    // The outline is rounded up to whole atlas pixels, which limits how many cuts are kept. At
    // size 24 a pixel is 0.25 units, so an outline of 1 grows the glyph by 4 pixels.
    const GlyphAtlas::Entry& entry = glyphs.Atlas.Find(
        {glyph.Face, glyph.Index, kGlyphSize, 0, std::ceil(grow / units_per_pixel)});
    // Starts a batch whenever the page changes, and for the first glyph, as an empty optional
    // equals no page. Glyphs are not sorted by page, which would upset the order from back to
    // front.
    if (std::exchange(open_page, entry.Page) != entry.Page) {
      queue.BeginQuads(glyphs.SurfaceOf(entry.Page), bounds);
    }
    const auto vertex = [&](Vec2 share) {
      const Vec2 from_pen = glm::mix(entry.Area.Min, entry.Area.Max, share) * units_per_pixel;
      return Vertex{to_world(box_corner + glyph.Pen + from_pen), normal,
                    glm::mix(entry.Uv.Min, entry.Uv.Max, share), glyph.Ink};
    };
    queue.AddQuad({vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})});
  });
}

}  // namespace vandrel
