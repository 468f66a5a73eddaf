#include "platform/terrain/ground.h"

#include "platform/render/draw_queue.h"

namespace vandrel {
namespace {

/// Metres from the eye by which the fine grain has faded out.
constexpr float kFineGrainReach = 140;

/// Ground this far under the sea is not worth drawing.
constexpr float kHiddenDepth = 1.5f;

// Textures: colours, slopes, grain. uValues[0]: the field's corner in x and z, 1 / its size, and
// the width of a colour texel. uValues[1]: 1 / the reach of the coarse and of the fine grain,
// the frost, and how far the night drains the colours.
constexpr char kGroundSource[] = R"(
vec4 Shade() {
  vec3 world = WorldPosition();
  vec2 place = (world.xz - uValues[0].xy) * uValues[0].z;
  vec2 lean = texture(uTexture1, place).rg * 2.0 - 1.0;
  vec3 normal = vec3(lean.x, sqrt(max(1.0 - dot(lean, lean), 0.0)), lean.y);

  vec3 grain = vec3(0.0);
#if VARIANT >= 1
  float coarse_left = clamp(1.1 - 1.1 * gDistance * uValues[1].x, 0.0, 1.0);
  // Height is mixed in so that the grain is not drawn out into streaks on cliffs.
  vec2 tiled = world.xz + world.y * vec2(0.7, -0.6);
  grain = (texture(uTexture2, tiled / 173.0).rgb - 0.5) *
          coarse_left * coarse_left;
#endif
#if VARIANT >= 2
  grain += (texture(uTexture2, tiled.yx / 9.0).rgb - 0.5) *
           clamp(1.0 - gDistance * uValues[1].y, 0.0, 1.0);
#endif
  // The grain frays the edges between colours, which would otherwise be blurs.
  vec3 color = texture(uTexture0, place + grain.rg * uValues[0].w).rgb;
  color *= 1.0 + grain.b * vec3(0.5, 0.42, 0.36) * (1.25 - 0.9 * color.r);
  float frost = clamp(normal.y * 3.0 - 2.08 + grain.b * 1.1, 0.0, 1.0) * uValues[1].z;
  color = mix(color, vec3(0.93, 0.95, 0.98), frost);
  color = mix(color, dot(color, vec3(0.33)) * vec3(0.9, 1.25, 1.3), uValues[1].w);
  normal.xz += grain.rg * (1.7 - 1.45 * normal.y);
  normal = normalize(normal);

  float sun_share = SunShare(normal);
  color *= Daylight(normal, sun_share);
#ifdef SHINY
  color += uSunlight.rgb * (Highlight(dot(reflect(gSight, normal), uToSun.xyz), 20.0) * sun_share);
#endif
  return vec4(Hazed(color), 1.0);
})";

/// The normal of each cell, by its x in red and its z in green: as the ground never overhangs,
/// its y follows from them.
Picture PaintRelief(const HeightField& field) {
  const int cells = field.Samples() - 1;
  Picture relief(cells, cells);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const float rising = field.Sample(x + 1, z + 1) - field.Sample(x, z);
      const float crossing = field.Sample(x + 1, z) - field.Sample(x, z + 1);
      const Vec3 normal =
          glm::normalize(Vec3(-rising - crossing, 2 * field.Spacing(), crossing - rising));
      relief.At(x, z) = Color{normal.x / 2 + 0.5f, normal.z / 2 + 0.5f, 0};
    }
  }
  return relief;
}

}  // namespace

GroundTree Ground::Measure(const Landscape& land) {
  return GroundTree(*land.Heights, land.SeaLevel - kHiddenDepth);
}

Ground::Ground(const Landscape& land, GroundTree tree) : land_(land), tree_(std::move(tree)) {
  const SharedTexture relief = MakeTexture(PaintRelief(*land.Heights), TextureWrap::Clamp);
  relief->ForgetsPixels = true;
  relief->Format = TexelFormat::Rg8;
  for (int scales = 0; scales < std::ssize(surfaces_); ++scales) {
    surfaces_[scales] = {
        .Order = kGroundOrder,
        .Custom = std::make_shared<Effect>(Effect{.Source = kGroundSource,
                                                  .Variant = land.Grain ? scales : 0,
                                                  .Textures = {land.Colors, relief, land.Grain}})};
  }
}

void Ground::Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail) {
  const View& view = queue.Sight();
  // Without perspective, distance says nothing of how large things look.
  const bool flat_view = view.Optics.OrthographicSize.has_value();
  const float pixels = Coarseness(detail, view);
  Dress(queue, origin, detail);

  const auto tolerance = [&](const Bounds& local) {
    const Bounds bounds = Moved(local, origin);
    const float distance = view.DistanceTo(bounds);
    if (!view.Sees(bounds) || (!flat_view && distance > view.Optics.FarClip)) return -1.0f;
    return pixels * view.PixelSizeAt(distance);
  };

  // Each block is a run of its own, so that only near ones pay for grain, shadows and lamps.
  const int block_level = std::min(GroundTree::kBlockLevel, tree_.TopLevel());
  Int2 open_block(-1);
  for (const GroundPatch& patch : tree_.Cut(view.Eye - origin, tolerance)) {
    const Int2 block = patch.Corner >> block_level << block_level;
    if (std::exchange(open_block, block) != block) {
      const Bounds bounds = Moved(tree_.BoundsOf({block, block_level}), origin);
      const float distance = view.DistanceTo(bounds);
      queue.BeginQuads(
          surfaces_[(distance < detail.BaseMapDistance) + (distance < kFineGrainReach)], bounds);
    }
    AddPatch(queue, patch, origin);
  }
}

void Ground::Dress(const DrawQueue& queue, Vec3 origin, const TerrainDetail& detail) {
  for (Material& surface : surfaces_) {
    surface.Shine = detail.Glossy ? 1 : 0;
    surface.DecalLevel = GroundLevel(detail, queue.Sight());
    surface.Custom->Values = {
        Vec4(origin.x, origin.z, 1 / land_.Heights->Size(), 1.6f / land_.Colors->Size().x),
        Vec4(1 / std::max(detail.BaseMapDistance, 1.0f), 1 / kFineGrainReach,
             queue.Lighting().Frost, queue.Lighting().Night * 0.45f)};
  }
}

void Ground::AddPatch(DrawQueue& queue, const GroundPatch& patch, Vec3 origin) {
  const HeightField& field = *land_.Heights;
  // Its light comes from the relief map, so every corner is the same but for its place.
  static const PackedVertex kFlat(Vertex{});
  const auto vertex = [&](Int2 sample) {
    PackedVertex corner = kFlat;
    corner.Position = origin + Vec3(sample.x * field.Spacing(), field.Sample(sample.x, sample.y),
                                    sample.y * field.Spacing());
    return corner;
  };

  tree_.Outline(patch, outline_);
  const size_t count = outline_.size();
  if (count == 4) {
    return queue.AddQuad(
        {vertex(outline_[0]), vertex(outline_[1]), vertex(outline_[2]), vertex(outline_[3])});
  }
  // A fan from the middle, two triangles at a time.
  const PackedVertex middle = vertex(patch.Corner + patch.Cells() / 2);
  for (size_t i = 0; i < count; i += 2) {
    queue.AddQuad({middle, vertex(outline_[i]), vertex(outline_[(i + 1) % count]),
                   vertex(outline_[std::min(i + 2, count) % count])});
  }
}

}  // namespace vandrel
