/*
 * Turns the part list of a vehicle into scene objects, sculpting the meshes at most once and
 * sharing them between all vehicles built from the same model. Preparing splits each part into
 * body and window meshes, moved into its pivot's space, and traces a blurred silhouette of the
 * parts that are not hidden. Adding the model to a frame then builds a pivot and an object for
 * each part. Without graphics the same objects appear, but nothing is sculpted.
 */
#include "content/vehicles/vehicle_model.h"

#include <map>

namespace vandrel {
namespace {

constexpr int kSilhouetteSize = 64;

const SharedMaterial& MaterialOf(PartFinish finish) {
  // Indexed by PartFinish, so the entries must stay in the order of its enumerators; `at` throws
  // for a value beyond them.
  static const std::array materials{
      MakeMaterial({.Shine = 0.35f}),
      MakeMaterial({.Blending = Blend::Alpha, .Shine = 1, .Gloss = 0.85f}),
      MakeMaterial({.Blending = Blend::Alpha}),
      MakeMaterial({.Blending = Blend::Additive, .Lit = false, .TwoSided = true}),
  };
  return materials.at(static_cast<size_t>(finish));
}

const SharedMaterial& WindowMaterial() {
  static const SharedMaterial material =
      MakeMaterial({.Shine = 1, .Gloss = 0.85f, .DecalLevel = 1});
  return material;
}

/// The faces that are window glass, or else all the others, as seen from `pivot`.
SharedMesh Select(const Mesh& whole, bool windows, const Pose& pivot) {
  // The mesh will hang below its pivot, so the pivot's pose is taken out of each vertex here and
  // put back by the scene.
  const Quat unturn = Inverse(pivot.Rotation);
  Mesh mesh;
  std::map<uint32_t, uint32_t> renumbered;
  for (size_t i = 0; i < whole.Indices.size(); ++i) {
    // `i - i % 3` is the first index of the triangle, 6 for an `i` of 6, 7 or 8. That one corner
    // decides for all three, so a triangle is never torn between the two meshes.
    const PackedColor face = whole.Vertices[whole.Indices[i - i % 3]].Tint;
    if ((face == PackedColor(kWindowGlass)) != windows) continue;
    // The next free number is offered, but a vertex met before keeps its first one. Corners shared
    // in the whole mesh thus stay shared, and vertices of the other kind are left out.
    const auto [entry, is_new] = renumbered.emplace(whole.Indices[i], mesh.Vertices.size());
    mesh.Indices.push_back(entry->second);
    if (!is_new) continue;
    Vertex& vertex = mesh.Vertices.emplace_back(whole.Vertices[whole.Indices[i]]);
    vertex.Position = unturn * (vertex.Position - pivot.Position);
    vertex.Normal = unturn * vertex.Normal;
  }
  mesh.Vertices.shrink_to_fit();
  // Null tells AddTo to add no renderer for this half.
  return mesh.Indices.empty() ? nullptr : Share(std::move(mesh));
}

VehicleModel::Silhouette TraceFromAbove(const std::vector<Mesh>& meshes) {
  Bounds bounds;
  for (const Mesh& mesh : meshes) bounds.Add(mesh.MeasureBounds());
  // A tenth on each side leaves about 5 of the 64 cells clear round the vehicle, more than the
  // blur's reach of 2.
  const Vec3 margin = bounds.Size() * 0.1f;
  const Vec3 low = bounds.Min - margin, high = bounds.Max + margin;
  const Rect area{{low.x, low.z}, {high.x, high.z}};

  Picture covered(kSilhouetteSize, kSilhouetteSize);
  for (const Mesh& mesh : meshes) {
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
      const auto corner = [&](size_t k) {
        const Vec3 point = mesh.Vertices[mesh.Indices[i + k]].Position;
        return (Vec2(point.x, point.z) - area.Min) / area.Size() * float{kSilhouetteSize};
      };
      const Vec2 a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
      // Half a cell along the longer edge, so that the samples leave no holes: edges of 20 and 8
      // cells give steps of 0.025. The floor of 1 keeps the step at 0.5 or less for tiny
      // triangles.
      const float step = 0.5f / std::max({Length(ab), Length(ac), 1.0f});
      for (float u = 0; u <= 1; u += step) {
        for (float v = 0; u + v <= 1; v += step) {
          const Int2 cell(a + u * ab + v * ac);
          covered.At(cell.x, cell.y) = kBlack;
        }
      }
    }
  }

  constexpr int kBlur = 2;
  Picture soft(kSilhouetteSize, kSilhouetteSize);
  // Starting `kBlur` cells in keeps the 5 by 5 window inside the picture. A cell with 15 of its 25
  // neighbours covered, itself included, gets an opacity of 0.6.
  for (int y = kBlur; y < kSilhouetteSize - kBlur; ++y) {
    for (int x = kBlur; x < kSilhouetteSize - kBlur; ++x) {
      float sum = 0;
      for (int dy = -kBlur; dy <= kBlur; ++dy) {
        for (int dx = -kBlur; dx <= kBlur; ++dx) sum += covered.At(x + dx, y + dy).Unpacked().A;
      }
      soft.At(x, y) = kBlack.WithAlpha(sum / ((2 * kBlur + 1) * (2 * kBlur + 1)));
    }
  }
  return {MakeTexture(std::move(soft), TextureWrap::Clamp), area};
}

}  // namespace

void VehicleModel::Prepare() const {
  std::call_once(prepared_, [this] {
    std::vector<Mesh> solids;
    for (const ModelPart& part : parts_) {
      Mesh whole = part.Sculpt().Build();
      // One entry for every part, hidden ones too, because AddTo finds meshes by the part's index.
      // Both selections must come before `whole` is moved away.
      meshes_.push_back({Select(whole, false, part.Pivot), Select(whole, true, part.Pivot)});
      if (!part.Hidden) solids.push_back(std::move(whole));
    }
    silhouette_ = TraceFromAbove(solids);
  });
}

void VehicleModel::AddTo(Object& frame) const {
  const bool drawn = Graphics::Get().Draws();
  if (drawn) Prepare();

  std::map<std::string_view, Object*> added;
  for (size_t i = 0; i < parts_.size(); ++i) {
    const ModelPart& part = parts_[i];
    Object& pivot = frame.AddChild("Pivot", part.Pivot.Position, part.Pivot.Rotation);
    // The pose is in the vehicle's space, so the pivot is placed under the frame first and only
    // then handed over. It hangs from the parent's object, not the parent's pivot, and so follows
    // when that object turns. A parent that is not listed earlier makes `at` throw.
    if (!part.Parent.empty()) pivot.SetParent(added.at(part.Parent));
    Object& object = pivot.AddChild(part.Name);
    object.SetActive(!part.Hidden);
    added[part.Name] = &object;
    if (!drawn) continue;

    const auto& [body, windows] = meshes_[i];
    if (body) object.Add<MeshRenderer>(body, MaterialOf(part.Surface));
    if (windows) object.Add<MeshRenderer>(windows, WindowMaterial());
  }
}

const VehicleModel::Silhouette& VehicleModel::FromAbove() const {
  Prepare();
  return silhouette_;
}

std::vector<Ref<Object>> PartsNamed(const Object& frame, std::string_view prefix) {
  std::vector<Ref<Object>> found;
  for (Object* child : frame.Children()) {
    // A match is listed before its own descendants, which are searched as well; `frame` itself is
    // not tested.
    if (child->Name().starts_with(prefix)) found.emplace_back(child);
    std::ranges::copy(PartsNamed(*child, prefix), std::back_inserter(found));
  }
  return found;
}

void AddWheel(MeshBuilder& mesh, Vec3 hub, float radius, float width, Color rim, int sides) {
  // Profile points are distance from the axle, then place along it. The rim reaches 0.68 of the
  // radius and the tyre starts at 0.66, so they overlap and no gap shows between them.
  const float half = width / 2, r = radius;
  // A ring: the tread turns over its shoulders into the sidewalls, which end at the rim.
  const std::vector<Vec2> tyre{{0.66f * r, -half}, {0.92f * r, -0.9f * half}, {r, -0.45f * half},
                               {r, 0.45f * half},  {0.92f * r, 0.9f * half},  {0.66f * r, half},
                               {0.66f * r, -half}};
  mesh.Push().Smooth(60).Paint(kRubber).Lathe(hub, kRight, tyre, sides);
  // The rim's lip, and on each side its face dished in towards the hub.
  const std::vector<Vec2> wheel{{0, 0.8f * half},          {0.3f * r, 0.55f * half},
                                {0.68f * r, 1.02f * half}, {0.68f * r, -1.02f * half},
                                {0.3f * r, -0.55f * half}, {0, -0.8f * half}};
  mesh.Paint(rim).Lathe(hub, kRight, wheel, sides).Pop();
}

}  // namespace vandrel
