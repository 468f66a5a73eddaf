/*
 * Draws the round instruments of the cockpit and connects them to the components that move them.
 * AddFace paints a dial from a Scale, AddNeedle puts a needle over it, and the needle and readout
 * are then handed to the instrument. The horizon is built differently, from a large card seen
 * through a round window. Angles in a Scale run clockwise while rotation about z runs
 * anticlockwise, so signs flip between the two.
 */
#include "content/player/controls/gauges.h"

#include "content/kit/painter.h"
#include "content/player/controls/control_parts.h"
#include "vehicles/cockpit/instruments.h"

namespace vandrel {

using namespace theme;

namespace {

constexpr float kGaugeSize = 98;
constexpr float kGaugePitch = 108;
constexpr float kGaugeHeight = 64;
constexpr int kFacePixels = 256;

/// The markings of a dial. Angles are degrees clockwise from upright.
struct Scale {
  struct Zone {
    float From, To;
    Color Ink;
  };
  float From, To;
  int Divisions;
  std::vector<Zone> Zones;
};

// Works on a circle of radius 1 that `point` spreads over the whole picture: radius 0 lands on
// pixel (128, 128), and the zones at 0.88 lie about 113 pixels from there. The ticks end at 0.8,
// just inside the zones.
Picture PaintScale(const Scale& scale) {
  const auto point = [](float degrees, float radius) {
    const Vec3 way = HeadingDirection(degrees) * radius;
    return (Vec2(way.x, way.z) + 1.0f) * (kFacePixels / 2.0f);
  };
  Painter face(kFacePixels, kFacePixels);
  for (const Scale::Zone& zone : scale.Zones) {
    std::vector<Vec2> arc;
    for (float t = 0; t <= 1; t += 1 / 16.0f)
      arc.push_back(point(Lerp(zone.From, zone.To, t), 0.88f));
    face.Line(arc, 11, zone.Ink);
  }
  // Two steps to a division, with major ticks on the even ones: -140 to 140 in 7 divisions gives
  // 15 ticks 20 degrees apart, a major one every 40. On a full circle the last tick falls on the
  // first.
  for (int tick = 0; tick <= 2 * scale.Divisions; ++tick) {
    const float degrees = Lerp(scale.From, scale.To, 0.5f * tick / scale.Divisions);
    const bool major = tick % 2 == 0;
    face.Line({point(degrees, major ? 0.67f : 0.74f), point(degrees, 0.8f)}, major ? 5 : 3,
              major ? kWhite : kMist);
  }
  return face.Finish();
}

Plate Bezel(Color fill) {
  return {
      .Fill = fill, .Radius = Plate::kRound, .EdgeWidth = 2.5f, .Edge = kWhite.WithAlpha(0.65f)};
}

Object& AddFace(Object& parent, std::string name, const Anchoring& where, const Scale& scale) {
  // The painting closure holds its own copy of the scale, since callers pass a temporary that is
  // gone after the call.
  return AddImage(
             parent, std::move(name),
             {.Back = Bezel(kNight.WithAlpha(0.8f)),
              .Picture = MakeTexture([scale] { return PaintScale(scale); }, TextureWrap::Clamp)},
             where)
      .Owner();
}

/// Gives what the instrument turns. Unturned, the needle points `rest` degrees clockwise.
Object& AddNeedle(Object& face, float rest) {
  const float length = 0.38f * ElementOf(face).Size().y;
  // The fixed turn sits on the mount, so the instrument can set the needle's own rotation without
  // losing it. A rest of -140 turns the mount by +140, which is to the left.
  Object& mount = AddArea(face, "Mount", Anchoring::Centred({0, 0}));
  mount.SetLocalEuler({0, 0, -rest});
  Object& needle =
      AddImage(mount, "Needle",
               {.Back = Plate{.Fill = kSun, .FillBelow = kAmber, .Radius = Plate::kRound}},
               {.Pivot = anchor::kBottom, .Size = {3.5f, length}})
          .Owner();
  AddImage(face, "Hub", {.Back = Plate{.Radius = Plate::kRound}}, Anchoring::Centred(Vec2(9)));
  return needle;
}

Label& AddReadout(Object& face, std::string name) {
  TextStyle figure = OverScenery(kFigure), small = kCaption;
  figure.Size = 21;
  small.Size = 11;
  AddLabel(face, std::move(name), small, {.Offset = {0, 16}, .Size = {60, 14}});
  return AddLabel(face, "000", figure, {.Offset = {0, -19}, .Size = {60, 26}});
}

Anchoring GaugeSpot(float place) {
  return Spot(anchor::kBottom, {place * kGaugePitch, kGaugeHeight}, kGaugeSize);
}

void AddHorizon(Object& group) {
  constexpr float kUnitsPerDegree = 0.9f;
  Object& gauge = AddArea(group, "Horizon", GaugeSpot(0));
  Object& window = AddArea(gauge, "Window", Anchoring::Fill(Insets::All(1)));
  ElementOf(window).ClipsChildren = true;
  ElementOf(window).ClipRadius = kGaugeSize / 2 - 1;

  // The instrument turns the card with the wings. Mirrored, it stays level with the real horizon.
  Object& mirror = AddArea(window, "Mirror");
  mirror.SetLocalEuler({0, 180, 0});
  // Three gauges wide, 294, so the card can slide 98 units, about 109 degrees at 0.9 a degree,
  // before its edge reaches the gauge's.
  Object& card = AddArea(mirror, "Card", Anchoring::Centred(Vec2(3 * kGaugeSize)));
  AddImage(card, "Sky", {.Back = Plate{.Fill = kOcean, .FillBelow = kSky}},
           {anchor::kLeft, anchor::kTopRight});
  AddImage(card, "Land",
           {.Back = Plate{.Fill = Color::Hex(0xB9793C), .FillBelow = Color::Hex(0x4A2A12)}},
           {anchor::kBottomLeft, anchor::kRight});
  for (int rung = -3; rung <= 3; ++rung) {
    const float width = rung == 0 ? 2 * kGaugeSize : rung % 2 ? 16 : 30;
    AddImage(card, "Rung", {.Back = Plate{}},
             {.Offset = {0, 10 * rung * kUnitsPerDegree}, .Size = {width, 1.3f}});
  }

  const Plate wing{.Fill = kSun, .Radius = Plate::kRound, .EdgeWidth = 1, .Edge = kNight};
  for (const float x : {-22.0f, 0.0f, 22.0f}) {
    AddImage(gauge, "Wing", {.Back = wing}, {.Offset = {x, 0}, .Size = {x == 0 ? 6 : 24, 6}});
  }
  AddImage(gauge, "Bezel", {.Back = Bezel(kClear)});

  auto& horizon = gauge.Add<ToolHorizontal>();
  horizon.rectCompass = card;
  // Has to match the spacing of the rungs, 9 units for every 10 degrees.
  horizon.pitchToYRatio = kUnitsPerDegree;
}

}  // namespace

ToolSpeed& AddFlightGauges(Object& group) {
  AddHorizon(group);

  Object& altimeter = AddFace(group, "Altitude", GaugeSpot(1), {0, 360, 10});
  auto& altitude = altimeter.Add<ToolAltitude>();
  altitude.rectAiguille = AddNeedle(altimeter, 0);
  altitude.textAltitude = AddReadout(altimeter, "ALT");

  Object& speedometer =
      AddFace(group, "Speed", GaugeSpot(-1),
              {-140, 140, 7, {{-20, 95, kLeaf}, {95, 125, kSun}, {125, 140, kCoral}}});
  auto& speed = speedometer.Add<ToolSpeed>();
  speed.rectAiguille = AddNeedle(speedometer, -140);
  speed.textSpeed = AddReadout(speedometer, "SPEED");
  return speed;
}

Object& AddEngineGauge(Object& parent, const Anchoring& where) {
  Object& face =
      AddFace(parent, "Engine gauge", where, {-110, 90, 5, {{-110, 26, kAmber}, {30, 90, kLeaf}}});
  TextStyle small = kCaption;
  small.Size = 11;
  AddLabel(face, "RPM", small, {.Offset = {0, -19}, .Size = {60, 14}});
  Object& needle = AddNeedle(face, 0);
  // Starts at the left end of the scale. The mount is unturned here, so whoever turns this needle
  // counts from upright, while the speedometer's counts from its rest.
  needle.SetLocalEuler({0, 0, 110});
  return needle;
}

}  // namespace vandrel
