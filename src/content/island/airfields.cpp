/*
 * Lays out an airfield on the plan: GradeAirfield levels and claims the ground, and BuildAirfield
 * puts the paving, paint, lamps and names on it. Both take their sizes from the site's table
 * through StripOf and ApronLength, so the graded ground fits what is built. Places are found by
 * moving a Spot, with x to its right and y ahead of it, which lets one routine serve both ends of
 * a runway. On the apron, ahead is towards the runway. The site's level must be set before either
 * of the two is called.
 */
#include <fmt/format.h>

#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

constexpr float kStandSpacing = 85;  ///< room for an airliner's wings
constexpr float kFirstStand = 70;    ///< metres from the threshold
constexpr float kApronDepth = 100;
constexpr float kLinkLength = 45, kLinkWidth = 30;
constexpr float kCarParkBehind = 130;  ///< metres from the apron's middle
constexpr float kHelipadRadius = 15;

constexpr Color kRunwayAsphalt = Color::Hex(0x50535b);
constexpr Color kMownGrass = Color::Hex(0x86b84e, 0.75f);
constexpr Color kWarmLamp = Color::Hex(0xffe2a8), kGreenLamp = Color::Hex(0x40ff80);
constexpr Color kBlueLamp = Color::Hex(0x4080ff);

Plot StripOf(const Table& site) { return {Spot{}.Moved(site), site["runway"]["size"].As<Vec2>()}; }
int StandsOf(const Table& site) { return site["runway"]["stands"].Int(3, 8); }
// Four stands make an apron of 340 m.
float ApronLength(const Table& site) { return static_cast<float>(StandsOf(site)) * kStandSpacing; }

/// A figure of strokes, as on a runway. Bits 0 to 6 are the top, the two on the right, the foot,
/// the two on the left and the middle.
void MarkDigit(Plan& plan, const Spot& spot, float height, int digit) {
  constexpr uint8_t kStrokes[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  constexpr Vec2 kMiddles[] = {{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 0}};
  // The pen's width is added to each stroke's span so that strokes overlap at the corners. A level
  // stroke is 6.7 by 2.6 m, an upright one 1.5 by 11.6 m, and the whole figure about 20.6 m tall.
  constexpr Vec2 kUnit{2.6f, 4.5f}, kPen{1.5f, 2.6f};
  for (int stroke = 0; stroke < 7; ++stroke) {
    if (!(kStrokes[digit] >> stroke & 1)) continue;
    const Vec2 span = kMiddles[stroke].x == 0 ? Vec2(2, 0) : Vec2(0, 2);
    plan.Mark({spot.Moved(kMiddles[stroke] * kUnit), span * kUnit + kPen}, height, kLineWhite,
              Sight::Far);
  }
}

// Paints one end as seen from `end`, which must look inwards along the strip.
void DressRunwayEnd(Plan& plan, const Spot& end, Vec2 size, float height) {
  // Tens of degrees, from 1 to 36 and never 0: a heading of 90 gives 9, painted 09, while 3 rounds
  // to 0 and becomes 36.
  const int number = (static_cast<int>(std::round(Repeat(end.Heading(), 360) / 10)) + 35) % 36 + 1;
  MarkDigit(plan, end.Moved({-5, 62}), height, number / 10);
  MarkDigit(plan, end.Moved({5, 62}), height, number % 10);

  for (const float side : {-1.0f, 1.0f}) {
    const auto mark = [&](Vec2 at, Vec2 mark_size) {
      plan.Mark({end.Moved({side * at.x, at.y}), mark_size}, height, kLineWhite, Sight::Far);
    };
    // The threshold's bars, mirrored about the centre line. A strip 45 m wide gets four on each
    // side, at 3.5, 7.5, 11.5 and 15.5 m.
    for (float x = 3.5f; x < size.x / 2 - 3; x += 4) mark({x, 22}, {2, 30});
    for (const float x : {9.0f, 12.0f, 15.0f}) mark({x, 140}, {1.7f, 22});
    // These blocks reach 282.5 m in from their end, so on a short strip those of the two ends
    // would crowd each other.
    if (size.y > 700) mark({12, 260}, {7, 45});
    for (float x = 2; x < size.x / 2; x += 5) {
      plan.Lamps.push_back({AtHeight(end.Point({side * x, 0}), height + 0.3f), kGreenLamp, 0.8f});
    }
  }
}

/// The rubber that landings have left beyond a threshold.
void MarkTouchdowns(Plan& plan, const Spot& threshold, float height) {
  for (int landing = 0; landing < 14; ++landing) {
    const Vec2 at{plan.Dice.Between(-5, 5), plan.Dice.Between(110, 330)};
    const float length = plan.Dice.Between(20, 70);
    // Both wheels share one place and length, so the streaks come in pairs 4.4 m apart.
    for (const float wheel : {-2.2f, 2.2f}) {
      plan.Mark({threshold.Moved(at + Vec2(wheel, 0)), {0.45f, length}}, height,
                kRunwayAsphalt.Shaded(0.7f), Sight::Near, Finish::Stain);
    }
  }
}

void MarkRing(Plan& plan, const Spot& spot, float height, float radius, float width, Color paint) {
  constexpr int kSides = 24;
  const auto corner = [&](int side, float reach) {
    return AtHeight(spot.Origin, height) +
           HeadingDirection(360.0f * static_cast<float>(side) / kSides) * reach;
  };
  for (int i = 0; i < kSides; ++i) {
    plan.Markings.push_back({{corner(i, radius - width), corner(i, radius), corner(i + 1, radius),
                              corner(i + 1, radius - width)},
                             paint,
                             Sight::Far});
  }
}

void BuildStand(Plan& plan, const std::string& name, const Spot& stand, float top) {
  plan.Name(name, stand, top);
  // The middle of the taxi link, 72.5 m ahead of the stand. The link runs from the apron's edge at
  // 50 m to the runway's edge at 95 m.
  const float link = (kApronDepth + kLinkLength) / 2;
  plan.Pave({{stand.Moved({0, link}), {kLinkWidth, kLinkLength}}, top, kAsphalt});
  // Runs from the stopping bar, 20 m behind the stand's middle, to 1 m short of the runway's edge.
  plan.Mark({stand.Moved({0, 37}), {0.5f, 114}}, top, kLineYellow);
  plan.Mark({stand.Moved({0, -20}), {12, 0.5f}}, top, kLineYellow);
  // A double line across the link, halfway between apron and runway.
  for (const float ahead : {0.0f, 1.4f}) {
    plan.Mark({stand.Moved({0, link + ahead}), {kLinkWidth - 2, 0.5f}}, top, kLineYellow);
  }
  for (const float side : {-1.0f, 1.0f}) {
    // The red box is 78 m wide in a bay of 85, which leaves 7 m between neighbouring boxes.
    plan.Mark({stand.Moved({side * 39, 0}), {0.4f, 76}}, top, Color::Hex(0xc8483c));
    plan.Mark({stand.Moved({0, side * 38}), {78, 0.4f}}, top, Color::Hex(0xc8483c));
    for (const float ahead : {-16.0f, 0.0f, 16.0f}) {
      plan.Lamps.push_back(
          {AtHeight(stand.Point({side * kLinkWidth / 2, link + ahead}), top + 0.3f), kBlueLamp});
    }
  }
}

}  // namespace

// The apron lies to the right of the strip and faces it, a link's length from its edge. It is
// shifted along the strip so that the first stand comes 70 m from the threshold. With four stands
// and a 1000 m strip, `along` is -302.5; the first stand is 127.5 m further back, at -430, and the
// threshold is at -500.
Spot ApronOf(const Table& site) {
  const Plot strip = StripOf(site);
  const float along = kFirstStand + (ApronLength(site) - kStandSpacing - strip.Size.y) / 2;
  return strip.Middle.Moved({strip.Size.x / 2 + kLinkLength + kApronDepth / 2, along}, -90);
}

void GradeAirfield(Plan& plan, const Site& site) {
  const Plot strip = StripOf(site.Row);
  plan.Airways.push_back({strip, *site.Level});
  // The first plot goes 120 m beyond each end of the strip, as far as the furthest lead-in lamps.
  // The second reaches 165 m behind the apron's middle, under the car park, and 95 m to each side
  // of the stands, under the helipads.
  for (const Plot& plot : {Plot{strip.Middle, strip.Size + Vec2(90, 240)},
                           Plot{site.Frame.Moved({0, -35}), {ApronLength(site.Row) + 190, 260}}}) {
    plan.Level(plot, *site.Level, site.Row["runway"].Or("fade", 200.0f));
    plan.Claim(plot, Use::Lawn);
    plan.Patches.push_back({plot, site.Row["runway"].Or("verge", kMownGrass)});
  }
}

// Adds names, paint and lamps but no paving. `height` has to be that of the finished surface,
// since the marks are laid at it and the lamps just above.
void DressRunway(Plan& plan, const std::string& name, const Plot& strip, float height) {
  const Vec2 half = strip.Size / 2.0f;
  const Spot start = strip.Middle.Moved({0, -half.y});
  plan.Names.Runways.push_back({name, start.Raised(height), strip.Size.y, strip.Size.x});
  plan.Name(name + ".lineup", start.Moved({0, 45}), height);

  DressRunwayEnd(plan, start, strip.Size, height);
  // Turned about, so that the far end is also painted looking inwards and gets the number of the
  // opposite heading.
  DressRunwayEnd(plan, strip.Middle.Moved({0, half.y}, 180), strip.Size, height);
  // Leaves the ends free for the numbers and bars. On a 1000 m strip the dashes are centred from
  // 105 to 855 m.
  for (float along = 105; along < strip.Size.y - 100; along += 50) {
    plan.Mark({start.Moved({0, along}), {1.1f, 28}}, height, kLineWhite, Sight::Far);
  }
  for (const float side : {-1.0f, 1.0f}) {
    plan.Mark({strip.Middle.Moved({side * (half.x - 1.2f), 0}), {0.9f, strip.Size.y}}, height,
              kLineWhite, Sight::Far);
    for (float along = 25; along < strip.Size.y; along += 50) {
      plan.Lamps.push_back(
          {AtHeight(start.Point({side * half.x, along}), height + 0.3f), kWarmLamp, 0.7f});
    }
  }
}

void BuildAirfield(Plan& plan, const Site& site) {
  const Table runway = site.Row["runway"];
  const Plot strip = StripOf(site.Row);
  const float top = *site.Level + kPavingRise, apron_length = ApronLength(site.Row);

  plan.Pave({strip, top, runway.Or("paint", kRunwayAsphalt)});
  DressRunway(plan, site.Name, strip, top);
  for (const float turn : {0.0f, 180.0f}) {
    // An overrun with chevrons, and the lamps that lead in to it.
    const Spot end = strip.Middle.Moved({0, 0}, turn).Moved({0, strip.Size.y / 2});
    // `end` looks outwards here, so distances ahead of it lead away from the runway.
    plan.Pave({{end.Moved({0, 30}), {strip.Size.x, 60}}, top, kAsphalt.Shaded(1.2f)});
    for (const float side : {-1.0f, 1.0f}) {
      for (const float out : {12.0f, 27.0f, 42.0f}) {
        // Each pair of bars meets at the centre line, with its point towards the runway.
        plan.Mark({end.Moved({side * 8, out}, side * 45), {1, 23}}, top, kLineYellow);
      }
    }
    // Turned round again, because the rubber lies on the runway side of the threshold.
    MarkTouchdowns(plan, end.Moved({0, 0}, 180), top);
    for (float out = 30; out <= 120; out += 30) {
      for (float x = -4; x <= 4; x += 4)
        plan.Lamps.push_back({AtHeight(end.Point({x, out}), top + 0.4f), kWhite, 0.9f});
    }
  }

  // The apron is cast in bays, no two of quite one shade.
  for (int stand = 0; stand < StandsOf(site.Row); ++stand) {
    // Centres the row on the frame: four stands stand at -127.5, -42.5, 42.5 and 127.5 m. The
    // names count from 1.
    const Spot spot = site.Frame.Moved(
        {(static_cast<float>(stand) + 0.5f) * kStandSpacing - apron_length / 2, 0});
    plan.Pave({{spot, {kStandSpacing, kApronDepth}}, top, kConcrete.Shaded(stand % 2 ? 0.96f : 1)});
    // Must follow the bay's own Pave at once, since BuildStand paves a link and the last slab
    // would then be another.
    plan.Joint(plan.Slabs.back());
    BuildStand(plan, fmt::format("{}.apron.{}", site.Name, stand + 1), spot, top);
  }
  plan.Name(site.Name + ".walk", site.Frame.Moved({0, -44}), top);
  for (const int pad : {1, 2}) {
    const float side = pad == 1 ? -1.0f : 1.0f;
    // Takes the bare ground's level, not the paving's, as BuildHelipad adds its own rise.
    BuildHelipad(plan, fmt::format("{}.helipad.{}", site.Name, pad),
                 site.Frame.Moved({side * (apron_length / 2 + 45), 0}), *site.Level);
  }
  plan.Pave({{site.Frame.Moved({0, -80}), {12, 60}}, top, kAsphalt});
  BuildCarPark(plan, site, site.Frame.Moved({0, -kCarParkBehind}, 180), runway["cars"]);
}

void BuildHelipad(Plan& plan, const std::string& name, const Spot& spot, float ground) {
  // A little higher than other paving, which it may lie on.
  const float top = ground + 1.5f * kPavingRise, side = 2 * kHelipadRadius + 4;
  plan.Names.Helipads.push_back({name, spot.Raised(top), kHelipadRadius});
  plan.Pave({{spot, Vec2(side)}, top, Color::Hex(0x3f6670), 0.3f});
  plan.Claim({spot, Vec2(side + 30)}, Use::Lawn);
  MarkRing(plan, spot, top, 12, 1.1f, kLineYellow);
  plan.Mark({spot, {5, 1.5f}}, top, kLineWhite, Sight::Far);
  // The uprights' inner edges are 2.25 m out and the bar reaches 2.5 m, so the H has no gaps.
  for (const float x : {-3.0f, 3.0f})
    plan.Mark({spot.Moved({x, 0}), {1.5f, 11}}, top, kLineWhite, Sight::Far);
  for (float turn = 0; turn < 360; turn += 90) {
    const Spot edge = spot.Moved({0, 0}, turn).Moved({0, side / 2 - 1});
    plan.Mark({edge, {side - 1.5f, 0.5f}}, top, kLineWhite);
    // One lamp at the middle of a side and one at a single corner. Four turns thus make eight
    // lamps, with no corner lit twice.
    for (const float x : {0.0f, side / 2 - 1})
      plan.Lamps.push_back({AtHeight(edge.Point({x, 0}), top + 0.3f), kGreenLamp});
  }
}

}  // namespace vandrel::landscaping
