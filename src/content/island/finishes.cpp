/*
 * Turns each finish into a material whose textures are painted by code. Walls with windows are
 * painted twice by one routine, once for their colours by day and once for the light they give off
 * at night. Both runs start from the same seed and take the same random draws, so they stay in
 * step bay by bay. The ground finishes share a single wear texture and differ only in their decal
 * level.
 */
#include "content/island/model_parts.h"
#include "content/island/scenery.h"
#include "content/kit/painter.h"

namespace vandrel::landscaping {
namespace {

constexpr int kBayPixels = 32, kTilePixels = kBayPixels * kBaysToATile;
constexpr Color kLamplight = Color::Hex(0xffd590);

/// A wall, white so that it takes a building's paint, with the same window in every bay.
struct Facade {
  Rect Pane;  ///< in a bay, whose side is 1
  Color Glass;
  Color Frame;
  float FrameWidth;  ///< pixels
  float LitShare;    ///< of the windows, by night
};

/// The wall by day, or just its lit windows by night: both draw the same bays in the same order.
Picture PaintFacade(const Facade& facade, bool by_night) {
  Painter painter(kTilePixels, kTilePixels, by_night ? kBlack : kWhite.Shaded(kWallShade));
  // The seed is fixed, so a facade comes out the same each time. Every draw is made before the day
  // and night branches part; moving one into a branch would put the two runs out of step.
  Random random(3);
  for (int bay = 0; bay < kBaysToATile * kBaysToATile; ++bay) {
    const Vec2 corner(bay % kBaysToATile, bay / kBaysToATile);
    // From shares of a bay to pixels: the house's pane, 0.32 to 0.68 across a 32-pixel bay, starts
    // 10.24 pixels into it and ends at 21.76.
    const Rect pane{(corner + facade.Pane.Min) * float{kBayPixels},
                    (corner + facade.Pane.Max) * float{kBayPixels}};
    const Color glass = facade.Glass.Shaded(random.Between(0.85f, 1.12f));
    const bool lit = random.Chance(facade.LitShare);
    const Color light = lit ? kWhite.Shaded(random.Between(0.5f, 1)) : kBlack;
    if (by_night) {
      if (lit) painter.Rectangle(pane, light);
      continue;
    }
    // The frame is a larger rectangle that the pane then covers, so a frame width of 0, as for
    // glass, leaves none of it round the pane. The bar down the middle is still drawn.
    painter.Rectangle({pane.Min - facade.FrameWidth, pane.Max + facade.FrameWidth}, facade.Frame)
        .Rectangle(pane, Brush::Linear(pane.Min, {pane.Min.x, pane.Max.y},
                                       {{0, glass.Shaded(1.15f)}, {1, glass.Shaded(0.85f)}}));
    const float middle = pane.Center().x;
    painter.Rectangle({{middle - 0.5f, pane.Min.y}, {middle + 0.5f, pane.Max.y}}, facade.Frame);
  }
  return painter.Finish();
}

Material Windowed(const Facade& facade) {
  // The facade is captured by value, so the painting does not depend on how long the caller's
  // argument lives.
  return {.Pattern = MakeTexture([facade] { return PaintFacade(facade, false); }),
          .Emission = kLamplight,
          .EmissionPattern = MakeTexture([facade] { return PaintFacade(facade, true); }),
          .EmitsOnlyAtNight = true};
}

SharedTexture Ribs() {
  // One rib is 8 pixels wide, dark at 0, white from 2 to 6 and dark again at 8. The picture's
  // width is a multiple of 8, so the ribs carry on unbroken where it repeats.
  const auto rib = [](Vec2 point) {
    return kWhite.Shaded(0.8f + 0.2f * SmoothStep(0.1f, 0.5f, PingPong(point.x / 4, 1)));
  };
  return MakeTexture(Painter(8 * kBaysToATile, 4).Fill(rib).Finish());
}

/// The wear on paving, by which a driver feels his speed.
SharedTexture Wear() {
  // Painted on the first call and then shared by the four finishes that use it.
  static const SharedTexture wear = MakeTexture(
      Painter(128, 128)
          .Fill(Brush::Mottled(kWhite.Shaded(0.84f), kWhite, Vec2(128), 4, 9, {6, 0.8f}))
          .Finish());
  return wear;
}

}  // namespace

SharedMaterial MakeFinish(Finish finish) {
  switch (finish) {
    case Finish::Plain:
      break;
    case Finish::House:
      return MakeMaterial(
          Windowed({{{0.32f, 0.3f}, {0.68f, 0.76f}}, Color::Hex(0x46607a), kWhite, 1.5f, 0.5f}));
    case Finish::Office:
      return MakeMaterial(Windowed(
          {{{0.14f, 0.3f}, {0.86f, 0.8f}}, Color::Hex(0x4f7396), Color::Hex(0xc4c8cc), 1, 0.42f}));
    case Finish::Glass: {
      Material glass = Windowed(
          {{{0.03f, 0.2f}, {0.97f, 0.97f}}, Color::Hex(0x93aec4), Color::Hex(0xc8d4de), 0, 0.3f});
      glass.Shine = 0.6f;
      return MakeMaterial(glass);
    }
    case Finish::Ribbed:
      return MakeMaterial({.Pattern = Ribs()});
    case Finish::Shiny:
      return MakeMaterial({.Shine = 0.7f});
    case Finish::Paving:
      return MakeMaterial({.Pattern = Wear(), .DecalLevel = 1});
    case Finish::Slab:
      return MakeMaterial({.Pattern = Wear(), .DecalLevel = 2});
    case Finish::Stain:
      return MakeMaterial({.Pattern = Wear(), .DecalLevel = 3});
    case Finish::Marking:
      return MakeMaterial({.Pattern = Wear(), .DecalLevel = 4});
  }
  return MakeMaterial();
}

}  // namespace vandrel::landscaping
