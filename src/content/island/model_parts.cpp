/*
 * Turns one row of a model's list of parts into meshes to draw and into a solid, both in the
 * part's own space. SkinsOfPart and SolidOfPart each choose by the keys that the row has, and
 * leave whatever is neither a box nor a gable to RoundShape. Flat faces go through AddFace, which
 * takes the side that a face shows from the order of its corners.
 */
#include "content/island/model_parts.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/noise.h"

namespace vandrel::landscaping {
namespace {

/// How far walls go on below a model's foot, so that it may stand on a slope.
constexpr float kFoundation = 3;
constexpr Color kFoundationStone = Color::Hex(0x9a948a);

/// The width of a bay and the height of a storey.
Vec2 BayOf(Finish finish) {
  switch (finish) {
    case Finish::House:
      return {3.2f, 3};
    case Finish::Ribbed:
      return {1.1f, 3};
    default:
      return {3.6f, 3.8f};
  }
}

/// The foot of a box and then its top, each clockwise from above.
std::array<Vec3, 8> Corners(Vec3 size, Vec2 taper) {
  std::array<Vec3, 8> corners;
  constexpr Vec2 kRound[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = kRound[i] * OnPlan(size) / 2.0f;
    corners[i] = AtHeight(corner, 0);
    corners[i + 4] = AtHeight(corner * taper, size.y);
  }
  return corners;
}

DrawnFrom ViewOf(const Table& part) {
  return part["view"].Choice<DrawnFrom>({"front", "side", "above"});
}

void AddBox(const Table& part, Color paint, Finish finish, Mesh& walls, Mesh& plain,
            Mesh& foundation) {
  const float lift = part.Or("at", kZero).y;
  const Vec2 taper = part.Or("taper", Vec2(1));
  const std::array<Vec3, 8> c = Corners(part["box"].As<Vec3>(), taper);
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    // Whole bays, and at least one, so that the pattern ends at the corners: a house wall of 10 by
    // 6 m gets round(3.125) = 3 bays and 2 storeys, which span 3/8 and 2/8 of the tile.
    const Vec2 bays =
        glm::max(glm::round(Vec2(Distance(c[i], c[next]), c[4].y) / BayOf(finish)), 1.0f);
    // Where the top edge has shrunk to a point, the wall is a triangle. As a quad its first three
    // corners would hold that point twice and give no normal.
    if (c[i + 4] == c[next + 4]) {
      AddFace(walls, {c[next], c[i + 4], c[i]}, paint);
    } else {
      AddFace(walls, {c[next], c[next + 4], c[i + 4], c[i]}, paint, bays / float{kBaysToATile});
    }
    // A box that is lifted off the ground gets no foundation, nor does a plain one that is not
    // solid.
    if (lift != 0 || (finish == Finish::Plain && !part.Or("solid", false))) continue;
    const Vec3 down = kUp * -kFoundation;
    AddFace(foundation, {c[next] + down, c[next], c[i], c[i] + down},
            finish == Finish::Plain ? paint : kFoundationStone);
  }
  if (taper.x > 0 && taper.y > 0) AddFace(plain, {c[4], c[5], c[6], c[7]}, part.Or("top", paint));
  // The reversed order turns this face downwards. It is left out where the box is within half a
  // metre of the ground.
  if (std::abs(lift) > 0.5f) AddFace(plain, {c[3], c[2], c[1], c[0]}, paint);
}

/// A pitched roof with its ridge along z, on two triangles of wall.
void AddGable(const Table& part, Color paint, Mesh& mesh, Mesh& undersides) {
  const Vec3 size = part["gable"].As<Vec3>(), half = size / 2.0f;
  const Color roof = part["top"].As<Color>();
  constexpr float kOverhang = 0.6f;
  // Carries the slope on past the wall: a gable 8 m wide and 2 m high falls 0.5 m a metre, so its
  // eaves end 0.3 m below its foot.
  const float eave_x = half.x + kOverhang, eave_y = -kOverhang * size.y / half.x;
  const float end = half.z + kOverhang;
  for (const float side : {-1.0f, 1.0f}) {
    // This is half a turn about the upright axis and not a mirroring, so the corners stay
    // clockwise. Each pass adds one end wall and one slope.
    const Vec3 flip(side, 1, side);
    AddFace(mesh,
            {flip * Vec3(half.x, 0, half.z), flip * Vec3(0, size.y, half.z),
             flip * Vec3(-half.x, 0, half.z)},
            paint.Shaded(kWallShade));
    const Vec3 a = flip * Vec3(eave_x, eave_y, -end), b = flip * Vec3(0, size.y, -end);
    const Vec3 c = flip * Vec3(0, size.y, end), d = flip * Vec3(eave_x, eave_y, end);
    AddFace(mesh, {a, b, c, d}, roof);
    AddFace(undersides, {d, c, b, a}, roof.Shaded(0.7f));
  }
}

/// A ball with its corners pushed in and out: a boulder, or the crown of a tree.
Mesh Lump(Vec3 radii, int sides, float roughness, Color paint) {
  Mesh ball = MeshBuilder().Smooth(180).Sphere(kZero, 1, sides).Build();
  const Noise noise(sides);
  Mesh lump;
  // The push depends on the position alone, so corners that triangles share move together and no
  // gaps open. Adding the radii shifts the noise, which gives lumps of other sizes other shapes.
  const auto corner = [&](size_t i) {
    const Vec3 point = ball.Vertices[ball.Indices[i]].Position;
    return point * radii * (1 + roughness * noise.Gradient(point * 1.7f + radii));
  };
  for (size_t i = 0; i < ball.Indices.size(); i += 3) {
    const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
    AddFace(lump, {a, b, c}, paint.Shaded(0.97f + 0.05f * (a.y + b.y + c.y) / radii.y));
  }
  return lump;
}

Mesh RoundShape(const Table& part, Color paint) {
  const int sides = part.Or("sides", 8);
  if (part.Has("lump")) return Lump(part["lump"].As<Vec3>(), sides, part.Or("rough", 0.3f), paint);

  MeshBuilder shape;
  shape.Paint(paint).Smooth(sides >= 10 ? 50 : 0);
  if (part.Has("lathe")) {
    // Four sides make a square along the axes, whose radii are then half widths.
    if (sides == 4) shape.Scale({std::sqrt(2.0f), 1, std::sqrt(2.0f)}).Turn({0, 45, 0});
    shape.Lathe(kZero, kUp, part["lathe"].ListOf<Vec2>(), sides);
  } else if (part.Has("ball")) {
    shape.Ellipsoid(kZero, part["ball"].As<Vec3>(), sides);
  } else if (part.Has("rod")) {
    shape.Tube(part["rod"].ListOf<Vec3>(), part["radius"].Float(0), part.Or("sides", 4));
  } else if (part.Has("prism")) {
    const Vec2 depths = part["depths"].As<Vec2>();
    shape.Extrude(ViewOf(part), part["prism"].ListOf<Vec2>(), depths.x, depths.y);
  } else {
    part.Refuse("a box, gable, lathe, ball, lump, rod, prism, lamp, fixture or model");
  }
  if (part.Has("top")) {
    // Recolours what faces upwards, to about 53 degrees from the vertical, whose cosine is 0.6. A
    // lump has returned before this and keeps its one paint.
    shape.Tint([top = part["top"].As<Color>()](Vec3, Vec3 normal, Color color) {
      return normal.y > 0.6f ? top : color;
    });
  }
  return shape.Build();
}

}  // namespace

void AddFace(Mesh& mesh, std::initializer_list<Vec3> corners, Color paint, Vec2 tiles) {
  constexpr Vec2 kUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Vec3* corner = corners.begin();
  // The first three corners must not lie on one line, or there is no normal. The face must also be
  // flat and convex, as it is cut into a fan: four corners give the triangles 0, 1, 2 and 0, 2, 3.
  const Vec3 normal = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0]));
  const auto first = static_cast<uint32_t>(mesh.Vertices.size());
  for (uint32_t i = 0; i < corners.size(); ++i) {
    mesh.Vertices.push_back({corner[i], normal, kUvs[i % 4] * tiles, paint});
    if (i >= 2) mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
  }
}

Solid SolidOfPart(const Table& part) {
  Solid solid;
  if (part.Has("box") && !part.Has("taper")) {
    solid.Size = part["box"].As<Vec3>();
    solid.At.Position.y = solid.Size.y / 2;
  } else if (part.Has("box") || part.Has("gable")) {
    // A gable without a taper gets (0, 1), which makes its ridge. The overhang of its roof is no
    // part of the solid.
    const auto corners =
        Corners(part[part.Has("box") ? "box" : "gable"].As<Vec3>(), part.Or("taper", Vec2(0, 1)));
    solid.Hull.assign(corners.begin(), corners.end());
  } else {
    // Only the positions matter here, not the paint. Faces repeat the vertices they share, so each
    // position is kept once.
    for (const Vertex& vertex : RoundShape(part, kWhite).Vertices) {
      if (std::ranges::count(solid.Hull, vertex.Position) == 0)
        solid.Hull.push_back(vertex.Position);
    }
  }
  return solid;
}

std::vector<Model::Skin> SkinsOfPart(const Table& part, Color paint) {
  const Finish finish =
      part.Has("finish")
          ? part["finish"].Choice<Finish>({"plain", "house", "office", "glass", "ribbed", "shiny"})
          : Finish::Plain;
  Mesh finished, plain, trim, foundation;
  if (part.Has("box")) {
    AddBox(part, paint, finish, finished, plain, foundation);
  } else if (part.Has("gable")) {
    AddGable(part, paint, plain, trim);
  } else {
    finished = RoundShape(part, paint);
  }
  using enum Model::Skin::Kind;
  // Only the first skin has the part's own finish; the top of a box and the whole of a gable stay
  // plain. Skins that got no faces are skipped by Include.
  return {{finish, Body, std::move(finished)},
          {Finish::Plain, Body, std::move(plain)},
          {Finish::Plain, Trim, std::move(trim)},
          {Finish::Plain, Foundation, std::move(foundation)}};
}

}  // namespace vandrel::landscaping
