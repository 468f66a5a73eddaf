/*
 * Builds the head of an outfit as a single mesh out of simple solids: headgear, face and hair.
 * HeadShape sets the smoothing and the frame that all parts share, then passes one builder from
 * function to function. The builder carries state along: a colour holds until the next Paint, and
 * a change of frame holds until its Pop. The order of calls therefore matters, and a helper that
 * moves the frame has to restore it.
 */
#include "content/kit/mesh_builder.h"
#include "content/player/figure/figure_shapes.h"

namespace vandrel {

namespace {

// Everything here is measured from the middle of the skull.
constexpr Vec3 kSkull{0.148f, 0.162f, 0.152f};
constexpr Color kInk = Color::Hex(0x1C1A24);
constexpr Color kGold = Color::Hex(0xFFC933);

/// The upper half of an egg, standing on `base`.
void AddDome(MeshBuilder& head, Vec3 base, float radius, float height) {
  // The profile pairs a distance from the axis with a height. It starts on the axis to close the
  // base, then climbs a quarter ellipse in steps of 18 degrees, from the full radius at 0 to the
  // tip at 90.
  std::vector<Vec2> profile{{0, 0}};
  for (float angle = 0; angle <= 90; angle += 18) {
    profile.emplace_back(radius * std::cos(Radians(angle)), height * std::sin(Radians(angle)));
  }
  head.Lathe(base, kUp, profile, 16);
}

void AddFace(MeshBuilder& head, const Outfit& outfit) {
  head.Paint(outfit.Skin).Ellipsoid(kZero, kSkull, 16);
  // The neck starts inside the skull, which ends at -0.162, and runs down past the joint, so that
  // no gap shows at either end.
  head.Cylinder({0, -0.2f, -0.015f}, {0, -0.1f, -0.01f}, 0.055f, 8);
  head.Paint(outfit.Skin.Shaded(0.95f)).Ellipsoid({0, -0.022f, 0.15f}, {0.023f, 0.024f, 0.025f}, 8);
  head.Paint(Color::Hex(0x8A3530))
      .Tube(Spline({{-0.045f, -0.062f, 0.132f}, {0, -0.08f, 0.132f}, {0.045f, -0.062f, 0.132f}}, 3),
            0.007f, 4);
  head.BothSides([&] {
    head.Paint(outfit.Skin).Ellipsoid({0.146f, -0.01f, 0}, {0.018f, 0.036f, 0.026f}, 6);
    head.Paint(kWhite).Ellipsoid({0.056f, 0.018f, 0.13f}, {0.029f, 0.032f, 0.017f}, 8);
    // The pupil has to stand out from the white of the eye to be seen: it reaches 0.151 forward,
    // and the white 0.147. The sunglasses, at 0.16, cover both.
    head.Paint(kInk).Ellipsoid({0.054f, 0.017f, 0.141f}, {0.017f, 0.022f, 0.01f}, 8);
    head.Paint(outfit.Hair.Shaded(0.75f))
        .Tube({{0.028f, 0.064f, 0.137f}, {0.058f, 0.07f, 0.127f}, {0.087f, 0.06f, 0.112f}}, 0.008f,
              4);
    if (outfit.Has(Extra::Moustache)) {
      head.Paint(outfit.Hair)
          .Capsule({0.014f, -0.05f, 0.145f}, {0.064f, -0.06f, 0.127f}, 0.019f, 0.011f, 6);
    }
    if (outfit.Has(Extra::Sunglasses)) {
      head.Paint(kInk).Ellipsoid({0.058f, 0.016f, 0.142f}, {0.05f, 0.038f, 0.018f}, 10);
      // Starts at x = 0, so the two mirrored halves meet above the nose, and ends at the ear.
      head.Tube({{0, 0.03f, 0.155f}, {0.11f, 0.03f, 0.13f}, {0.15f, 0.025f, 0}}, 0.007f, 4);
    }
  });
  if (outfit.Has(Extra::Beard)) {
    head.Paint(outfit.Hair).Ellipsoid({0, -0.115f, 0.045f}, {0.125f, 0.095f, 0.105f}, 12);
  }
}

void AddHair(MeshBuilder& head, const Outfit& outfit) {
  // Slightly larger than the skull but set up and back. It covers the crown and the back, while
  // its front ends at 0.13 and leaves the face, at 0.152, free. The colour also serves every shape
  // in the switch below.
  head.Paint(outfit.Hair).Ellipsoid({0, 0.03f, -0.028f}, {0.158f, 0.152f, 0.158f}, 16);
  switch (outfit.Haircut) {
    case Hairstyle::Short:
      if (outfit.Headgear == Hat::None)
        head.Ellipsoid({0.02f, 0.125f, 0.07f}, {0.11f, 0.05f, 0.08f});
      break;
    case Hairstyle::Spiky:
      for (float heading = 0; heading < 360; heading += 45) {
        const Vec3 out = HeadingDirection(heading);
        head.Cone(out * 0.075f + kUp * 0.11f, out * 0.15f + Vec3(0, 0.225f, 0.03f), 0.06f, 0, 6);
      }
      head.Cone(kUp * 0.14f, {0, 0.27f, 0.04f}, 0.07f, 0, 6);
      break;
    case Hairstyle::Ponytail:
      head.BothSides([&] {
        head.Capsule({0.02f, 0.125f, 0.085f}, {0.125f, 0.04f, 0.05f}, 0.045f, 0.03f, 8);
      });
      head.Capsule({0, 0.07f, -0.19f}, {0, 0.02f, -0.25f}, 0.04f, 0.062f, 8);
      // Begins at the point and radius where the capsule before it ends, so the tail swells and
      // then tapers without a step.
      head.Capsule({0, 0.02f, -0.25f}, {0, -0.2f, -0.24f}, 0.062f, 0.018f, 8);
      break;
    case Hairstyle::Buns:
      head.BothSides([&] { head.Sphere({0.125f, 0.165f, -0.03f}, 0.082f, 10); });
      break;
  }
}

void AddFlyingCap(MeshBuilder& head, Color leather) {
  head.Paint(leather).Ellipsoid({0, 0.04f, -0.022f}, {0.168f, 0.16f, 0.172f}, 16);
  head.Paint(kInk).Torus({0, 0.1f, -0.018f}, {0, 1, -0.2f}, 0.152f, 0.014f, 16, 4);
  head.BothSides([&] {
    head.Paint(leather).Ellipsoid({0.148f, -0.045f, -0.005f}, {0.028f, 0.09f, 0.06f}, 8);
    // `facing` has length 1, so the offsets along it are true distances. The glass, 0.04 in
    // radius, fills the 0.042 ring.
    const Vec3 lens{0.054f, 0.132f, 0.125f}, facing = Normalized(Vec3(0.25f, 0.45f, 1));
    head.Paint(kGold).Torus(lens, facing, 0.042f, 0.012f, 12, 5);
    head.Paint(Color::Hex(0x8FDcFF)).Cylinder(lens - facing * 0.03f, lens + facing * 0.004f, 0.04f);
  });
}

void AddHeadset(MeshBuilder& head, Color shell) {
  head.Paint(shell).BothSides([&] {
    head.Tube(Spline({{0.17f, 0, 0}, {0.135f, 0.13f, 0}, {0, 0.19f, 0}}, 3), 0.016f, 6);
    head.Ellipsoid({0.16f, -0.005f, 0}, {0.04f, 0.062f, 0.055f}, 10);
  });
  // Outside BothSides, so the microphone is on the left only.
  head.Paint(kInk).Tube(
      {{-0.17f, -0.04f, 0.02f}, {-0.14f, -0.08f, 0.12f}, {-0.07f, -0.085f, 0.16f}}, 0.006f, 4);
  head.Sphere({-0.065f, -0.085f, 0.16f}, 0.016f, 6);
}

void AddPeakedCap(MeshBuilder& head, Color crown) {
  // The tilt applies to the cap alone; without the Pop at the end, the face and hair would be
  // shifted and tipped as well.
  head.Push().Move({0, 0.085f, -0.01f}).Turn({-8, 0, 0});
  head.Paint(kInk).Cylinder(kZero, kUp * 0.05f, 0.156f, 16);
  head.Ellipsoid({0, 0, 0.12f}, {0.13f, 0.012f, 0.115f});
  // Continues from the top of the band, at the same height of 0.05 and radius of 0.156, then
  // flares to 0.2 and closes over the middle.
  head.Paint(crown).Lathe(
      kZero, kUp, {{0, 0.05f}, {0.156f, 0.05f}, {0.2f, 0.105f}, {0.18f, 0.125f}, {0, 0.135f}});
  head.Paint(kGold).Ellipsoid({0, 0.06f, 0.165f}, {0.04f, 0.026f, 0.014f}, 8);
  head.Pop();
}

void AddFireHelmet(MeshBuilder& head, Color shell) {
  head.Push().Move({0, 0.07f, -0.015f}).Turn({-12, 0, 0}).Paint(shell);
  AddDome(head, kZero, 0.172f, 0.16f);
  head.Ellipsoid({0, 0, -0.035f}, {0.215f, 0.016f, 0.27f}, 16);
  // A thin crest from front to back, which rises to 0.185 and so stands 0.025 above the dome.
  head.Ellipsoid({0, 0.06f, 0}, {0.022f, 0.125f, 0.17f}, 10);
  head.Paint(kGold).BevelledBox({0, 0.08f, 0.165f}, {0.085f, 0.1f, 0.025f}, 0.012f);
  head.Pop();
}

/// A closed helmet, which takes the place of the whole head.
void AddVisoredHelmet(MeshBuilder& head, const Outfit& outfit, float radius, Color visor,
                      Vec2 window) {
  // The stencils colour what is already built, so the shell comes first. Each covers the one
  // before: the stripe runs over the whole shell, the glass interrupts it, and the glint lies on
  // the glass. The glint is a fifth of the window's size and shifted by 0.24 of it, which is 0.072
  // across and 0.03 up for the crash helmet.
  head.Paint(outfit.HatColor).Sphere({0, 0.01f, 0}, radius, 20);
  head.Paint(outfit.Accent).Stencil(DrawnFrom::Above, Rectangle({-0.028f, -1}, {0.028f, 1}), 0.05f);
  const Outline glass = Moved(Superellipse(window, 3, 20), {0, 0.01f});
  head.Paint(visor).Stencil(DrawnFrom::Front, glass, 0);
  head.Paint(Lerp(visor, kWhite, 0.7f))
      .Stencil(DrawnFrom::Front, Moved(Superellipse(window * 0.2f, 2, 8), window * 0.24f), 0);
  // The collar and the ear pieces follow the stencils, so they keep a plain colour.
  head.Paint(outfit.Accent).Torus({0, -radius * 0.75f, 0}, kUp, radius * 0.62f, 0.025f, 16, 6);
  head.BothSides([&] { head.Cylinder({radius - 0.03f, 0, 0}, {radius + 0.012f, 0, 0}, 0.045f); });
}

void AddHat(MeshBuilder& head, const Outfit& outfit) {
  const Color color = outfit.HatColor;
  switch (outfit.Headgear) {
    case Hat::None:
      return;
    case Hat::FlyingCap:
      return AddFlyingCap(head, color);
    case Hat::Headset:
      return AddHeadset(head, color);
    case Hat::PeakedCap:
      return AddPeakedCap(head, color);
    case Hat::Headband:
      // The axis leans back, which lifts the band at the forehead and lowers it behind.
      head.Paint(color).Torus({0, 0.075f, -0.018f}, {0, 1, -0.3f}, 0.146f, 0.02f, 16, 6);
      return;
    case Hat::FireHelmet:
      return AddFireHelmet(head, color);
    case Hat::CrashHelmet:
      return AddVisoredHelmet(head, outfit, 0.19f, Color::Hex(0x3FD8FF), {0.3f, 0.125f});
    case Hat::SpaceHelmet:
      return AddVisoredHelmet(head, outfit, 0.215f, Color::Hex(0xF5A623), {0.33f, 0.25f});
  }
}

}  // namespace

Mesh HeadShape(const Outfit& outfit) {
  MeshBuilder head;
  // Must come before the first shape, since the parts are measured from the middle of the skull
  // and the mesh has to turn on the neck joint below it.
  head.Smooth(70).Move({0, 0.18f, 0.012f}).Scale(Vec3(1.08f));
  AddHat(head, outfit);  // first, so that its stencils mark nothing else
  if (outfit.Headgear != Hat::CrashHelmet && outfit.Headgear != Hat::SpaceHelmet)
    AddFace(head, outfit);
  AddHair(head, outfit);
  return head.Build();
}

}  // namespace vandrel
