/*
 * Builds an engine's meshes around its hub, mostly from profiles turned on a lathe and from lofted
 * sections. SculptEngine gives the part that stands still, and the other three give the blades,
 * their blur and the flame apart from it, so that each can be a model part of its own. Profiles
 * run aft from the hub, so a negative second number lies ahead of it.
 */
#include "content/vehicles/aeroplanes/aeroplane_fittings.h"

#include "content/vehicles/vehicle_model.h"

namespace vandrel {
namespace {

constexpr Color kHotMetal = Color::Hex(0x6b6560);

/// Turns a profile that is given in radii across and in `length`s back from the engine's front.
void Turn(MeshBuilder& mesh, const Powerplant& engine, float length, std::vector<Vec2> profile,
          int sides = 12) {
  // A negative length turns the profile end for end, which is how a pusher's spinner comes to
  // point aft.
  for (Vec2& point : profile) point *= Vec2(engine.Radius, length);
  mesh.Lathe(engine.At, -kForward, profile, sides);
}

void AddFan(MeshBuilder& mesh, const Powerplant& fan) {
  const float length = fan.Length;
  Turn(mesh.Paint(fan.Paint), fan, length, {{0.95f, 0.07f}, {1, 0.3f}, {0.95f, 0.68f}, {0.76f, 1}});
  Turn(mesh.Paint(kBareMetal), fan, length,
       {{0.76f, 0.07f}, {0.8f, 0}, {0.88f, 0}, {0.95f, 0.07f}, {0.76f, 0.07f}});
  Turn(mesh.Paint(kDarkMetal), fan, length, {{0.77f, 0.06f}, {0.7f, 1.004f}});
  Turn(mesh.Paint(kBareMetal), fan, length, {{0, -0.03f}, {0.22f, 0.06f}}, 8);
  Turn(mesh.Paint(kHotMetal), fan, length, {{0.56f, 1}, {0.4f, 1.18f}, {0.26f, 1.18f}, {0, 1.4f}},
       10);

  constexpr int kFanBlades = 12;
  // In this frame the fan's radius is 1. Each Turn adds to the last, so twelve steps of 30 degrees
  // close the circle. The Pop must come before the pylon, which is given in the aeroplane's space.
  mesh.Push().Move(fan.At - kForward * (0.05f * length)).Scale(Vec3(fan.Radius));
  for (int i = 0; i < kFanBlades; ++i) {
    mesh.Turn({0, 0, 360.0f / kFanBlades})
        .Paint(kHotMetal)
        .Polygon({kZero, {0.75f, 0.1f, 0}, {0.68f, 0.33f, 0}});
  }
  mesh.Pop();

  const Vec3 start = fan.At - kForward * (0.15f * length);
  // The pylon starts 0.85 of the radius out, inside the cowl's skin, which is at 0.95 or more
  // there. Seen from ahead, its other end must be off the hub, or there is no direction to follow.
  const Vec3 on_cowl = start + Vec3(Normalized(Vec2(fan.Pylon - fan.At)) * (0.85f * fan.Radius), 0);
  mesh.Paint(fan.Paint).Loft(
      WingSections({{on_cowl, 0.95f * length, 0.1f}, {fan.Pylon, 0.8f * length, 0.1f}}, 3));
}

}  // namespace

MeshBuilder SculptEngine(const Powerplant& engine) {
  using enum Powerplant::Kind;
  MeshBuilder mesh;
  if (engine.Type == Fan) {
    AddFan(mesh, engine);
  } else if (engine.Type == Nozzle) {
    Turn(mesh.Paint(kHotMetal), engine, engine.Radius, {{1.12f, -1.6f}, {1.1f, -0.8f}, {0.9f, 0}});
    Turn(mesh.Paint(kRubber), engine, engine.Radius, {{0.78f, -0.1f}, {0.78f, 0.02f}});
  } else {
    Turn(mesh.Paint(engine.Paint), engine, engine.Radius * (engine.Type == Pusher ? -1 : 1),
         {{0, -0.32f}, {0.08f, -0.24f}, {0.15f, -0.08f}, {0.18f, 0.12f}}, 10);
  }
  return mesh;
}

MeshBuilder SculptBlades(const Powerplant& engine) {
  // Along the blade: its share of the radius, its width in radii and its pitch in degrees.
  constexpr Vec3 kCuts[] = {
      {0.1f, 0.07f, 55}, {0.45f, 0.17f, 32}, {0.86f, 0.13f, 20}, {1, 0.05f, 16}};
  Sections blade;
  for (const Vec3 cut : kCuts) {
    Path& ring = blade.emplace_back();
    for (const Vec2 point : Superellipse({cut.y, 0.035f}, 2, 4)) {
      // The turn about the blade's own length gives it twist, from 55 degrees near the hub to 16
      // at the tip.
      ring.push_back(AngleAxis(cut.z, kUp) * Vec3(point.x, cut.x, point.y) * engine.Radius);
    }
  }
  // Four cuts make three bands, counted from 0, so band 2 is the painted tip beyond 0.86 of the
  // radius.
  const auto tip = [](const LoftPanel& panel) {
    return std::optional(panel.Band == 2 ? kBladeTip : kDarkMetal);
  };

  MeshBuilder mesh;
  mesh.Move(engine.At).Turn({0, 0, 25});
  for (int i = 0; i < engine.Blades; ++i) {
    mesh.Turn({0, 0, 360.0f / engine.Blades}).Loft(blade, {.Paint = tip});
  }
  return mesh;
}

MeshBuilder SculptBlur(const Powerplant& engine) {
  MeshBuilder mesh;
  // The rings at 0.84 and 0.9 stand on either side of 0.87, where the paint changes below.
  Turn(mesh, engine, 0.004f,
       {{0, -1}, {0.84f, -1}, {0.9f, -1}, {1, 0}, {0.9f, 1}, {0.84f, 1}, {0, 1}}, 24);
  return mesh.Tint([&](Vec3 position, Vec3, Color) {
    const Vec2 spoke = Vec2(position - engine.At) / engine.Radius;
    // The cosine peaks once for each blade around the disc, and takes the alpha from 0.07 between
    // streaks to 0.29 on them.
    const float streak = 0.5f + 0.5f * std::cos(engine.Blades * std::atan2(spoke.y, spoke.x));
    const Color paint = Length(spoke) > 0.87f ? kBladeTip : kDarkMetal;
    return paint.WithAlpha(0.07f + 0.22f * streak);
  });
}

MeshBuilder SculptFlame(const Powerplant& engine) {
  const float length = 6 * engine.Radius;
  MeshBuilder mesh;
  Turn(mesh, engine, length, {{0.74f, 0}, {0.8f, 0.15f}, {0.5f, 0.55f}, {0, 1}}, 10);
  Turn(mesh, engine, length, {{0.45f, 0}, {0.42f, 0.2f}, {0, 0.55f}}, 8);
  return mesh.Tint([&](Vec3 position, Vec3, Color) {
    // Runs from 0 at the nozzle to 1 at the tip, where the flame has faded out. The blue is
    // reached at 1 / 1.4, about 71% of the way.
    const float along = (engine.At.z - position.z) / length;
    return Lerp(Color::Hex(0xff7a24), Color::Hex(0x3050ff), 1.4f * along)
        .WithAlpha(0.45f * (1 - along));
  });
}

}  // namespace vandrel
