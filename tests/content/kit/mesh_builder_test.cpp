/*
 * Measures built meshes against figures from plain geometry. Inspect turns a builder into
 * triangles and sums them into a Survey of open edges, wrong normals, volume and painted area;
 * where a total would hide the detail, tests read vertices or loft rings directly. Builder calls
 * change the builder in place, so order counts: Paint colours what is added after it, and a
 * stencil stays for later measurements.
 */
#include "content/kit/mesh_builder.h"

#include <map>

#include <gtest/gtest.h>

namespace vandrel {
namespace {

const Color kRed{1, 0, 0, 1};
const Outline kLetterL = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

struct Survey {
  int UnpairedEdges = 0;
  int NormalsAgainstFace = 0;
  float Volume = 0;
  float RedArea = 0;
};

// Volume sums signed tetrahedra from the point zero to each triangle, so a closed mesh wound
// inside out gives a negative figure. For an open mesh such as the ribbon only RedArea means
// anything.
Survey Inspect(const MeshBuilder& builder) {
  const Mesh mesh = builder.Build();
  Survey survey;
  std::map<std::array<float, 6>, int> edges;
  for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
    const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices[first + i % 3]]; };
    const Vec3 origin = corner(0).Position;
    const Vec3 area = Cross(corner(1).Position - origin, corner(2).Position - origin) / 2.0f;
    survey.Volume += Dot(origin, area) / 3;
    if (corner(0).Tint == kRed) survey.RedArea += Length(area);
    for (int i = 0; i < 3; ++i) {
      const Vec3 a = corner(i).Position, b = corner(i + 1).Position;
      // A side counts up in its own direction and down in the reverse, so two neighbours of
      // matching winding cancel to 0. Positions are compared exactly: a gap of one rounding step
      // still shows.
      ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --edges[{b.x, b.y, b.z, a.x, a.y, a.z}];
      // The negated comparison also counts a NaN normal.
      survey.NormalsAgainstFace += !(Dot(corner(i).Normal, area) > -1e-7f);
    }
  }
  for (const auto& edge : edges) survey.UnpairedEdges += edge.second != 0;
  return survey;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardHoweverPlaced) {
  using M = MeshBuilder;
  const Vec3 origin(0), far(0, 0, 2);
  const Outline backwards(kLetterL.rbegin(), kLetterL.rend());
  const Sections hull = BodySections({{0, 2, -1, 1}, {2, 2, -1, 1}, {5, 0, -1, 1}}, 48);
  // Volumes are those of the true shapes; the 1.5% margin below covers the loss from using flat
  // sides. The bevels are flat cuts: core 2.744, six slabs 3.528, twelve edges 0.756 and eight
  // corners 0.036 make 7.064.
  const struct {
    const char* Name;
    MeshBuilder Solid;
    float Volume;
  } cases[] = {
      {"box", M().Box({5, 0, 0}, {1, 2, 3}), 6},
      {"bevelled box", M().BevelledBox(origin, {2, 2, 2}, 0.3f), 7.064f},
      {"cylinder", M().Cylinder(origin, {0, -2, 0}, 1, 48), 2 * kPi},
      {"cone", M().Cone(origin, far, 1, 0, 48), 2 * kPi / 3},
      {"ellipsoid", M().Ellipsoid(far, {1, 2, 3}, 48), 8 * kPi},
      {"capsule", M().Capsule(origin, far, 1, 1, 48), 10 * kPi / 3},
      {"torus", M().Torus(far, {1, 1, 0}, 2, 0.5f, 48, 48), kPi * kPi},
      {"concave", M().Extrude(DrawnFrom::Side, kLetterL, 0, 2), 8},
      {"concave backwards", M().Extrude(DrawnFrom::Above, backwards, 0, 2), 8},
      {"bent tube", M().Tube({origin, far, {0, 2, 2}, {2, 2, 2}}, 0.5f, 48), 1.5f * kPi},
      {"hull with a sharp bow", M().Loft(hull), 3.5f * kPi},
      {"wing", M().Loft(WingSections({{origin, 2}, {{-5, 0, -1}, 2}}, 24)), 1.664f},
      {"fin", M().Loft(WingSections({{origin, 2}, {{0, 5, -1}, 2}}, 24)), 1.664f},
  };
  for (const auto& [name, solid, volume] : cases) {
    SCOPED_TRACE(name);
    // A hand of -1 mirrors the solid, which reverses its winding; the volume stays positive only
    // if the triangles are turned round again.
    for (const float hand : {1.0f, -1.0f}) {
      const Survey survey = Inspect(M().Turn({10, 20, 30}).Scale({hand, 1, 1}).Append(solid));
      EXPECT_EQ(survey.UnpairedEdges, 0);
      EXPECT_EQ(survey.NormalsAgainstFace, 0);
      EXPECT_NEAR(survey.Volume, volume, 0.015f * volume);
    }
  }
}

TEST(MeshBuilderTest, EdgesSharperThanTheCreaseStayCrisp) {
  const auto vertices = [](float crease) {
    return MeshBuilder().Smooth(crease).Cylinder(kZero, {0, 1, 0}, 1, 12).Build().Vertices;
  };
  const auto off_radial = [](const Vertex& vertex) {
    return Distance(vertex.Normal, vertex.Position * Vec3(1, 0, 1));
  };
  for (const Vertex& vertex : vertices(40)) {
    EXPECT_TRUE(std::abs(vertex.Normal.y) > 0.999f || off_radial(vertex) < 1e-4f);
  }
  // Twelve sides meet at 30 degrees, between the two creases. Unsmoothed, a side's normal is 15
  // degrees off the radial at its corners, a distance of 2 sin 7.5° = 0.26.
  for (const Vertex& vertex : vertices(20)) EXPECT_GT(off_radial(vertex), 0.2f);
}

TEST(MeshBuilderTest, AStencilPaintsExactlyItsOutlineAndOpensNoCrack) {
  MeshBuilder wall;
  wall.Box(kZero, Vec3(8)).Paint(kRed);
  // The L has area 4. The depths 0 to 9 reach one wall face; without them the opposite face is
  // painted too, giving 8.
  EXPECT_NEAR(Inspect(wall.Stencil(DrawnFrom::Side, kLetterL, 0, 9)).RedArea, 4, 0.01);
  EXPECT_NEAR(Inspect(wall.Stencil(DrawnFrom::Side, kLetterL)).RedArea, 8, 0.01);

  MeshBuilder ball;
  ball.Sphere(kZero, 4, 24).Paint(kRed);
  const float volume = Inspect(ball).Volume;
  const Survey survey = Inspect(ball.Turn({0, 30, 0}).Stencil(DrawnFrom::Front, Circle(1, 12)));
  // The 12-sided outline has area 3 and lands on front and back; the curve of the ball adds the
  // rest.
  EXPECT_NEAR(survey.RedArea, 6.05, 0.1);
  EXPECT_NEAR(survey.Volume, volume, 0.01);
  EXPECT_EQ(survey.UnpairedEdges + Inspect(wall).UnpairedEdges, 0);
}

TEST(MeshBuilderTest, PanelsTakeTheirOwnPaint) {
  const Outline square = Rectangle({0, 0}, {1, 1});
  const Sections sections = {SectionAt(square, {0, 0, 0}), SectionAt(square, {0, 0, 1}),
                             SectionAt(square, {0, 0, 4})};
  const auto rear_roof = [](const LoftPanel& panel) {
    return panel.Band == 1 && panel.Center.y == 1 ? std::optional(kRed) : std::nullopt;
  };
  // Band 1 runs from z = 1 to z = 4, so its roof measures 1 x 3.
  EXPECT_FLOAT_EQ(Inspect(MeshBuilder().Loft(sections, {.Paint = rear_roof})).RedArea, 3);
  EXPECT_THROW(MeshBuilder().Loft({sections[0], Path(5)}), std::invalid_argument);
}

TEST(MeshBuilderTest, SmoothingKeepsAStraightCabinStraight) {
  const Sections coarse = BodySections({{0}, {1, 2, -1, 1}, {9, 2, -1, 1}, {12}}, 8);
  const Sections fine = Smoothed(coarse, 4);
  // Four steps to a span put coarse rings 1 and 2 at fine rings 4 and 8.
  for (int ring = 4; ring <= 8; ++ring) EXPECT_FLOAT_EQ(fine[ring][0].y, 1);
  EXPECT_GT(fine[2][0].y, fine[2][0].z + 0.1f) << "the nose is rounded, not a cone";
}

TEST(MeshBuilderTest, ARibbonFacesUpAndKeepsItsWidthRoundABend) {
  MeshBuilder road;
  road.Paint(kRed).Ribbon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 2);
  // At the mitre the inner edge loses what the outer gains, so the area stays 2 * (10 + 10).
  EXPECT_NEAR(Inspect(road).RedArea, 40, 1e-3);
  for (const Vertex& vertex : road.Build().Vertices) EXPECT_FLOAT_EQ(vertex.Normal.y, 1);
}

}  // namespace
}  // namespace vandrel
