#include "platform/terrain/tree_pictures.h"

#include <bit>

namespace vandrel {
namespace {

constexpr int kTile = 64;  ///< pixels

/// The sines of the angles from which each tree is looked down on.
constexpr std::array kViewSines{0.08f, 0.42f, 0.7f, 0.92f};

/// Room round a tree, so that small mipmaps do not run into the next tile.
constexpr float kMargin = 1.06f;

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Paints the nearest face at each pixel of a tile. `project` gives pixels and depth.
template <class Project>
void PaintTile(Picture& sheet, Int2 corner, const Mesh& mesh, Project project) {
  std::vector<float> depths(size_t{kTile} * kTile, kInfinity);
  for (size_t first = 0; first < mesh.Indices.size(); first += 3) {
    const auto vertex = [&](int i) -> const Vertex& {
      return mesh.Vertices[mesh.Indices[first + i]];
    };
    const Vec3 a = project(vertex(0).Position), b = project(vertex(1).Position),
               c = project(vertex(2).Position);
    const float area = Wedge(b - a, c - a);
    if (area >= 0) continue;

    const Int2 from = glm::max(Int2(glm::min(a, glm::min(b, c))), 0);
    const Int2 to = glm::min(Int2(glm::max(a, glm::max(b, c))), kTile - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec3 pixel(x + 0.5f, y + 0.5f, 0);
        const Vec3 shares = Vec3(Wedge(b - pixel, c - pixel), Wedge(c - pixel, a - pixel),
                                 Wedge(a - pixel, b - pixel)) /
                            area;
        const float depth = Dot(shares, {a.z, b.z, c.z});
        if (std::min({shares.x, shares.y, shares.z}) < 0 || depth >= depths[y * kTile + x])
          continue;
        depths[y * kTile + x] = depth;

        Color color = Lerp(vertex(0).Tint.Unpacked(), vertex(1).Tint.Unpacked(),
                           shares.y / std::max(shares.x + shares.y, 1e-6f));
        color = Lerp(color, vertex(2).Tint.Unpacked(), shares.z);
        // The sun is added when it is drawn; this only keeps the facets apart.
        const Vec3 normal = vertex(0).Normal;
        sheet.At(corner.x + x, corner.y + y) =
            color.Shaded(0.93f + 0.14f * normal.y + 0.04f * normal.x).WithAlpha(1);
      }
    }
  }
}

/// Gives the empty pixels the tree's own colour, or filtering would edge it with black.
void Bleed(Picture& sheet, Int2 corner) {
  Vec4 sum(0, 0, 0, 1e-3f);
  for (int i = 0; i < kTile * kTile; ++i) {
    const Color pixel = sheet.At(corner.x + i % kTile, corner.y + i / kTile).Unpacked();
    sum += Vec4(pixel.R, pixel.G, pixel.B, pixel.A);
  }
  for (int i = 0; i < kTile * kTile; ++i) {
    PackedColor& pixel = sheet.At(corner.x + i % kTile, corner.y + i / kTile);
    // Not quite clear, so that a tree of a few pixels keeps its bulk.
    if (pixel.A == 0) pixel = Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0.2f};
  }
}

}  // namespace

TreePictures::TreePictures(const std::vector<SharedMesh>& shapes) {
  Picture sheet(kTile * kViewSines.size(), kTile * static_cast<int>(std::bit_ceil(shapes.size())));
  tile_size_ = float{kTile} / Vec2(sheet.Size());

  for (const SharedMesh& shape : shapes) {
    const Vec3 centre = kUp * shape->MeasureBounds().Center().y;
    float radius = 0, reach = 0;
    for (const Vertex& vertex : shape->Vertices) {
      radius = std::max(radius, Distance(vertex.Position, centre) * kMargin);
      reach = std::max(reach, Length(ProjectOnPlane(vertex.Position, kUp)) * kMargin);
    }

    for (int column = 0; column < std::ssize(kViewSines); ++column) {
      const Quat to_view = Inverse(FromEuler({Degrees(std::asin(kViewSines[column])), 0, 0}));
      const Int2 corner = Int2(column, kinds_.size()) * kTile;
      PaintTile(sheet, corner, *shape, [&](Vec3 point) {
        return (to_view * (point - centre) / Vec3(reach, radius, 1) + 1.0f) * (kTile / 2.0f);
      });
      Bleed(sheet, corner);
    }
    kinds_.push_back({{centre, radius}, reach / radius});
  }
  surface_.Pattern = MakeTexture(std::move(sheet), TextureWrap::Clamp);
  surface_.Pattern->ForgetsPixels = true;
}

std::array<PackedVertex, 4> TreePictures::QuadFor(const Tree& tree, const Ball& ball,
                                                  const View& view) const {
  const Vec3 sight = Normalized(ball.Center - view.Eye);
  Vec3 right = Normalized(Cross(kUp, sight));
  if (right == kZero) right = view.Right;
  const Vec3 up = Cross(sight, right);

  int column = 0;
  while (column + 1 < std::ssize(kViewSines) &&
         -2 * sight.y > kViewSines[column] + kViewSines[column + 1]) {
    ++column;
  }
  const Vec2 half(ball.Radius * kinds_[tree.Kind].Slimness, ball.Radius);
  const auto corner = [&](float x, float y) {
    // Normals that bulge like a crown's give it a sunny and a shady side.
    return Vertex{ball.Center + right * (x * half.x) + up * (y * half.y),
                  right * x + up * (0.6f * y + 0.25f) - sight * 0.7f,
                  (Vec2(column, tree.Kind) + Vec2(x + 1, y + 1) / 2.0f) * tile_size_, tree.Tint};
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

}  // namespace vandrel
