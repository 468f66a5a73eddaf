/*
 * Models the parts of a figure from chest to foot as separate meshes, coloured by an Outfit. Each
 * is built in its own space: limbs hang down from a joint at the origin, and the front is towards
 * +z. A stencil colours what is already modelled, so the order of modelling and painting decides
 * what a pattern covers. Neighbouring limbs are matched at the joint, as where the thigh ends and
 * the shin begins with a radius of 0.069.
 */
#include "content/kit/mesh_builder.h"
#include "content/player/figure/figure_shapes.h"
#include "content/player/figure/skeleton.h"

namespace vandrel {

namespace {

using namespace skeleton;

constexpr Color kLeather = Color::Hex(0x3B2A20);
constexpr Color kSteel = Color::Hex(0xC4CCD6);

/// A level cut through the trunk.
struct Girdle {
  float Y, Width, Depth;
};

void AddTrunk(MeshBuilder& body, const std::vector<Girdle>& girdles) {
  Sections sections;
  for (const Girdle& girdle : girdles) {
    Path& ring = sections.emplace_back();
    // Each ring is asked for with the same count, 14, so that the loft can join neighbours point
    // to point. The outline's y becomes z, as the cut lies flat.
    for (Vec2 point : Superellipse({girdle.Width, girdle.Depth}, 2.6f, 14)) {
      ring.emplace_back(point.x, girdle.Y, point.y);
    }
  }
  body.Loft(Smoothed(sections, 2));
}

/// Ready for a part that is drawn for a girth of 1.
MeshBuilder Widened(float girth) {
  MeshBuilder part;
  // Set before any shape is added, so that it applies to all of them. Height isn't scaled, which
  // keeps the joints where the skeleton has them.
  part.Smooth(70).Scale({girth, 1, girth});
  return part;
}

/// A ring of colour round whatever has been modelled so far.
void PaintBand(MeshBuilder& part, Color color, float low, float high) {
  // From -1 to 1 reaches well past a trunk 0.41 wide. The colour stays set afterwards, and the bib
  // of the dungarees relies on that.
  part.Paint(color).Stencil(DrawnFrom::Front, Rectangle({-1, low}, {1, high}));
}

void PaintFlowers(MeshBuilder& chest, Color petal) {
  for (Vec2 at :
       {Vec2(-0.1f, 0.32f), {0.09f, 0.26f}, {-0.06f, 0.16f}, {0.08f, 0.07f}, {-0.09f, 0.01f}}) {
    chest.Paint(petal).Stencil(DrawnFrom::Front,
                               Moved(Rounded(Star(0.055f, 0.025f), 0.012f, 1), at));
  }
}

// Later stencils cover earlier ones, so what lies beneath goes first: the white shirt before the
// tie, the accent band before the steel stripe in its middle.
void PaintTop(MeshBuilder& chest, const Outfit& outfit) {
  const auto front = [&](Color color, const Outline& outline) {
    chest.Paint(color).Stencil(DrawnFrom::Front, outline, 0);
  };
  if (outfit.Has(Extra::Jacket)) {
    front(outfit.Accent,
          Symmetric({{0, 0.5f}, {0.07f, 0.5f}, {0.03f, 0.2f}, {0.035f, -0.1f}, {0, -0.1f}}));
    chest.BothSides([&] {
      front(outfit.Top.Shaded(0.75f), Rectangle({0.07f, 0.2f}, {0.14f, 0.28f}));
    });
  }
  if (outfit.Has(Extra::Tie)) {
    front(kWhite, {{-0.085f, 0.5f}, {0.085f, 0.5f}, {0, 0.16f}});
    front(outfit.Accent, Symmetric({{0, 0.44f}, {0.013f, 0.44f}, {0.024f, 0.25f}, {0, 0.2f}}));
    for (float y : {0.03f, 0.11f}) front(outfit.Accent, Moved(Circle(0.013f, 6), {0, y}));
  }
  if (outfit.Has(Extra::Dungarees)) {
    PaintBand(chest, outfit.Bottom, -1, 0.1f);
    chest.Stencil(DrawnFrom::Front, Rectangle({-0.11f, 0}, {0.11f, 0.29f}));
    chest.BothSides([&] {
      chest.Paint(outfit.Bottom).Stencil(DrawnFrom::Front, Rectangle({0.07f, 0.2f}, {0.11f, 1}));
      front(kSteel, Moved(Circle(0.016f, 6), {0.09f, 0.27f}));
    });
    front(outfit.Bottom.Shaded(0.75f), Rectangle({-0.055f, 0.14f}, {0.055f, 0.23f}));
  }
  if (outfit.Has(Extra::RacingStripe)) {
    chest.Paint(outfit.Accent)
        .Stencil(DrawnFrom::Front,
                 Symmetric({{0, 0.26f}, {0.3f, 0.44f}, {0.3f, 0.37f}, {0, 0.19f}}));
  }
  if (outfit.Has(Extra::Flowers)) PaintFlowers(chest, outfit.Accent);
  if (outfit.Has(Extra::Bands)) {
    for (float y : {0.02f, 0.24f}) {
      PaintBand(chest, outfit.Accent, y, y + 0.07f);
      PaintBand(chest, kSteel, y + 0.025f, y + 0.045f);
    }
  }
}

// Gear stands out from the trunk, at negative z behind it and at positive z in front. A scarf
// takes the place of the collar, so exactly one of them rings the neck, close to the trunk's top
// at 0.455.
void AddGear(MeshBuilder& chest, const Outfit& outfit) {
  if (outfit.Has(Extra::Scarf)) {
    chest.Paint(outfit.Accent).Torus({0, 0.455f, 0}, {0, 1, 0.15f}, 0.078f, 0.04f, 12, 6);
    chest.Loft(SweptSections(
        Superellipse({0.085f, 0.02f}, 3, 8),
        Spline({{0.03f, 0.46f, -0.09f}, {0.05f, 0.38f, -0.15f}, {0.08f, 0.18f, -0.17f}}, 3)));
  } else {
    chest.Paint(outfit.Top.Shaded(0.85f)).Torus({0, 0.45f, 0}, kUp, 0.068f, 0.018f, 12, 4);
  }
  if (outfit.Has(Extra::AirTank)) {
    chest.Paint(Color::Hex(0xFFC933)).Capsule({0, 0.1f, -0.17f}, {0, 0.33f, -0.17f}, 0.07f, 0.07f);
    chest.Paint(kSteel).Cylinder({0, 0.38f, -0.17f}, {0, 0.44f, -0.17f}, 0.022f, 6);
  }
  if (outfit.Has(Extra::LifeSupport)) {
    chest.Paint(kSteel).BevelledBox({0, 0.24f, -0.17f}, {0.29f, 0.42f, 0.14f}, 0.035f);
    chest.BevelledBox({0, 0.25f, 0.12f}, {0.16f, 0.12f, 0.05f}, 0.012f);
    chest.Paint(outfit.Accent).Box({0, 0.3f, -0.24f}, {0.18f, 0.05f, 0.012f});
    // Centred on the front of the box, 0.12 + 0.025 = 0.145, so half of the ball shows.
    chest.Sphere({-0.04f, 0.25f, 0.145f}, 0.02f, 6);
    chest.Paint(Color::Hex(0x2F8BFF)).Sphere({0.04f, 0.25f, 0.145f}, 0.02f, 6);
  }
}

// Limbs follow the girth less than the trunk does: 1.5 gives about 1.38, and 1 stays 1.
float LimbGirth(const Outfit& outfit) { return std::pow(outfit.Girth, 0.8f); }

}  // namespace

Mesh ChestShape(const Outfit& outfit) {
  MeshBuilder chest = Widened(outfit.Girth);
  chest.Paint(outfit.Top);
  AddTrunk(chest, {{-0.05f, 0.29f, 0.2f},
                   {0.08f, 0.3f, 0.215f},
                   {0.27f, 0.36f, 0.245f},
                   {0.39f, 0.41f, 0.21f},
                   {0.455f, 0.16f, 0.13f}});
  // Before the gear, or the patterns would colour the scarf and the tank too.
  PaintTop(chest, outfit);
  AddGear(chest, outfit);
  return chest.Build();
}

Mesh HipsShape(const Outfit& outfit) {
  MeshBuilder hips = Widened(outfit.Girth);
  hips.Paint(outfit.Bottom);
  AddTrunk(hips, {{-0.08f, 0.16f, 0.09f}, {0.01f, 0.33f, 0.185f}, {0.13f, 0.295f, 0.2f}});
  if (outfit.Has(Extra::Belt)) {
    hips.Paint(kLeather);
    // A thin second trunk round the first. Its front is at about 0.1075, so the buckle at 0.108 is
    // half sunk in it.
    AddTrunk(hips, {{0.06f, 0.33f, 0.215f}, {0.11f, 0.32f, 0.215f}});
    hips.Paint(kSteel).Box({0, 0.085f, 0.108f}, {0.06f, 0.05f, 0.014f});
  }
  return hips.Build();
}

Mesh ArmShape(const Outfit& outfit) {
  MeshBuilder arm = Widened(LimbGirth(outfit));
  const bool bare = outfit.Has(Extra::ShortSleeves);
  // With short sleeves the whole arm is skin and the sleeve goes over it. The sleeve's radii, 0.07
  // to 0.066, must stay above the arm's, or skin would show through.
  arm.Paint(bare ? outfit.Skin : outfit.Top).Capsule(kZero, -kUp * kUpperArm, 0.066f, 0.052f, 10);
  if (outfit.Has(Extra::Pads)) arm.Paint(outfit.Accent).Sphere(kZero, 0.075f, 10);
  if (bare)
    arm.Paint(outfit.Top).Sphere(kZero, 0.07f, 10).Cone(kZero, -kUp * 0.15f, 0.07f, 0.066f, 10);
  return arm.Build();
}

Mesh ForearmShape(const Outfit& outfit) {
  MeshBuilder arm = Widened(LimbGirth(outfit));
  arm.Paint(outfit.Has(Extra::ShortSleeves) ? outfit.Skin : outfit.Top);
  arm.Capsule(kZero, -kUp * (kForearm - 0.03f), 0.051f, 0.042f, 10);
  if (outfit.Has(Extra::Cuffs)) {
    // Done before the hand is added, so that only the forearm can be banded.
    for (float y : {-0.2f, -0.16f}) PaintBand(arm, outfit.Accent, y, y + 0.022f);
  }
  arm.Paint(outfit.Has(Extra::Gloves) ? outfit.Shoes : outfit.Skin);
  // Reaches 0.07 up from its centre, to 0.03 above the wrist, which is where the forearm's capsule
  // was made to end.
  arm.Ellipsoid({0, -kForearm - 0.04f, 0}, {0.044f, 0.07f, 0.057f}, 8);
  arm.Capsule({0, -kForearm - 0.01f, 0.03f}, {0, -kForearm - 0.045f, 0.062f}, 0.019f, 0.016f, 6);
  return arm.Build();
}

Mesh ThighShape(const Outfit& outfit) {
  MeshBuilder leg = Widened(LimbGirth(outfit));
  const bool bare = outfit.Has(Extra::Shorts);
  leg.Paint(bare ? outfit.Skin : outfit.Bottom).Capsule(kZero, -kUp * kThigh, 0.092f, 0.069f, 10);
  if (bare)
    leg.Paint(outfit.Bottom)
        .Sphere(kZero, 0.097f, 10)
        .Cone(kZero, -kUp * 0.32f, 0.097f, 0.088f, 10);
  return leg.Build();
}

Mesh ShinShape(const Outfit& outfit) {
  MeshBuilder leg = Widened(LimbGirth(outfit));
  leg.Paint(outfit.Has(Extra::Shorts) ? outfit.Skin : outfit.Bottom);
  leg.Capsule(kZero, -kUp * (kShin - 0.02f), 0.069f, 0.053f, 10);
  // Painted before the pads and boots are there. The band's lower edge, -0.15, is above the top of
  // the boots at -0.2.
  if (outfit.Has(Extra::Bands)) PaintBand(leg, outfit.Accent, -0.15f, -0.1f);
  if (outfit.Has(Extra::Pads))
    leg.Paint(outfit.Accent).Ellipsoid({0, -0.01f, 0.04f}, {0.055f, 0.07f, 0.04f}, 8);
  if (outfit.Has(Extra::Boots))
    leg.Paint(outfit.Shoes).Cone(-kUp * kShin, -kUp * 0.2f, 0.06f, 0.072f, 10);
  return leg.Build();
}

Mesh FootShape(const Outfit& outfit) {
  MeshBuilder foot;
  // The girth goes into the width alone, so a heavier figure gets a broader foot, not a longer or
  // higher one.
  const float sole = -kAnkleHeight, width = 0.115f * LimbGirth(outfit);
  const std::vector<BodyStation> shoe{{-0.075f, width * 0.6f, sole, -0.01f, 2, 6},
                                      {-0.03f, width, sole, 0.035f, 2, 6},
                                      {0.05f, width, sole, 0.02f, 2, 6},
                                      {0.14f, width * 1.05f, sole, -0.005f, 2, 6},
                                      {0.19f, width * 0.55f, sole + 0.008f, -0.035f, 2, 6}};
  foot.Smooth(60).Paint(outfit.Shoes).Loft(BodySections(shoe, 10));
  PaintBand(foot, outfit.Shoes.Shaded(0.55f), -1, sole + 0.02f);
  return foot.Build();
}

}  // namespace vandrel
