/*
 * Gathers what can be seen from one view and turns it into ordered batches that take few calls to
 * draw. Begin empties the lists and settles the view, fog and shadows; drawables then add meshes
 * and runs of quads as items, and glows and lamps to lists of their own. Finish adds the sky and
 * the glows as quads, cuts down the lamps, sorts and groups pointers to the items, and merges
 * neighbours into batches. The placements of all passes share one list, which only Begin empties,
 * so each Begin goes with one Finish.
 */
#include "platform/render/draw_queue.h"

#include <map>
#include <tuple>

namespace vandrel {
namespace {

/// Sunlight fainter than this throws no shadow worth its cost.
constexpr float kFaintestShadow = 0.09f;

/// The radius in pixels that a glow keeps however far away it is, in a picture 720 high.
constexpr float kSmallestGlow = 4.5f;

constexpr char kGlowSource[] = R"(
vec4 Shade() {
  vec2 offset = vUv * 2.0 - 1.0;
  float square = dot(offset, offset);
  float halo = max(1.0 - square, 0.0);
  halo *= halo / (1.0 + 9.0 * square);
  float core = max(1.0 - 14.0 * square, 0.0);
  return vec4(vTint.rgb * 1.5 + 0.8 * core, min(halo * 1.3, 1.0) * vTint.a);
})";

constexpr char kGradientSource[] = "vec4 Shade() { return vec4(SkyColor(gSight), 1.0); }";

const Material& GlowSurface() {
  static const Material surface{.Blending = Blend::Alpha,
                                .Lit = false,
                                .Custom = std::make_shared<Effect>(Effect{kGlowSource})};
  return surface;
}

Color Brightened(Color color, Color light, float share) {
  return {color.R + light.R * share, color.G + light.G * share, color.B + light.B * share};
}

// Measures to the point of the box nearest the lamp, which is the lamp's own position when it is
// inside. The cone plays no part, so a spot counts all round.
bool Lights(const Lamp& lamp, const Bounds& bounds) {
  return Distance(lamp.Position, glm::clamp(lamp.Position, bounds.Min, bounds.Max)) < lamp.Range;
}

/// Makes `next` a part of `batch`, if one call can draw both at no extra cost.
bool Join(DrawBatch& batch, const DrawBatch& next) {
  if (batch.Surface != next.Surface || batch.Mirrored != next.Mirrored ||
      batch.Shadowed != next.Shadowed || batch.Lamplit != next.Lamplit) {
    return false;
  }
  if (batch.Shape && next.Shape && *batch.Shape == *next.Shape) {
    ++batch.PlacementCount;
    return true;
  }
  // A batch of quads is one unbroken range: 3 quads from number 4 on can only take in a run that
  // starts at 7.
  if (!batch.Shape && !next.Shape && batch.FirstQuad + batch.QuadCount == next.FirstQuad) {
    batch.QuadCount += next.QuadCount;
    return true;
  }
  return false;
}

}  // namespace

void DrawQueue::Begin(const View& view, const Environment& lighting, const Fog& fog,
                      const RenderQuality& quality) {
  view_ = view;
  lighting_ = lighting;
  quality_ = quality;
  // Mist counts even with the fog off, and a negative sum is held at 0.
  fog_density_ = std::max((fog.Enabled ? fog.Density : 0) + lighting.Mist, 0.0f);

  shadows_.reset();
  const Color sun = lighting.Sunlight;
  if (quality.ShadowRadius > 0 && std::max({sun.R, sun.G, sun.B}) > kFaintestShadow) {
    shadows_.emplace(view, lighting.ToSun, quality.ShadowRadius, quality.ShadowMapSize);
  }

  seen_.clear();
  casters_.clear();
  glows_.clear();
  lamps_.clear();
  quad_corners_.clear();
  placements_.clear();
}

void DrawQueue::AddMesh(const SharedMesh& shape, const Material& surface, const Mat4& to_world,
                        const Bounds& bounds, bool casts_shadow, PackedColor tint) {
  const bool seen = view_->Sees(bounds);
  // A mesh out of sight may still throw its shadow into view, so this is decided apart from
  // `seen`, and an item can land in both lists.
  const bool casts = casts_shadow && shadows_ && !surface.IsSeeThrough() &&
                     surface.DecalLevel == 0 && surface.Lit && shadows_->Touches(bounds);
  if (!seen && !casts) return;

  Item item{&shape, &surface, {glm::mat4x3(to_world), tint}, bounds, view_->DistanceTo(bounds)};
  // Puts the origin at the eye, as AddQuad does for corners, so that numbers stay small near the
  // camera wherever it stands.
  item.Place.ToEye[3] -= view_->Eye;
  // A negative determinant means that the matrix mirrors the mesh, which reverses the winding of
  // its triangles.
  item.Mirrored = glm::determinant(glm::mat3(to_world)) < 0;
  if (seen) seen_.push_back(item);
  if (casts) casters_.push_back(item);
}

void DrawQueue::BeginQuads(const Material& surface, const Bounds& bounds) {
  // An index stays valid when `seen_` grows, as a pointer would not. Meshes may be added while a
  // run is open, but a new run ends the last, which keeps the corners of each together.
  open_quads_ = seen_.size();
  seen_.push_back({.Surface = &surface,
                   .Place = {glm::mat4x3(1)},
                   .Extent = bounds,
                   .Distance = view_->DistanceTo(bounds),
                   .FirstQuad = static_cast<uint32_t>(quad_corners_.size() / 4)});
}

void DrawQueue::AddQuad(const std::array<PackedVertex, 4>& corners) {
  for (const PackedVertex& corner : corners)
    quad_corners_.emplace_back(corner).Position -= view_->Eye;
  ++seen_[open_quads_].QuadCount;
}

void DrawQueue::AddSprite(Vec3 centre, Vec3 right, Vec3 up, Vec3 normal, PackedColor tint) {
  AddQuad({Vertex{centre - right - up, normal, {0, 0}, tint},
           Vertex{centre - right + up, normal, {0, 1}, tint},
           Vertex{centre + right + up, normal, {1, 1}, tint},
           Vertex{centre + right - up, normal, {1, 0}, tint}});
}

void DrawQueue::AddGlow(Vec3 position, float radius, Color tint) {
  const float distance = Distance(position, view_->Eye);
  // The least radius is 9 pixels in a picture 1440 high, and stays at 4.5 in one of 720 or less.
  const float drawn = std::max(
      radius, view_->PixelSizeAt(distance) * kSmallestGlow * std::max(view_->Size.y / 720.0f, 1.f));
  if (distance <= 0 || !view_->Sees({position - drawn, position + drawn})) return;

  // Lamps pierce the haze twice as far as surfaces do.
  const float haze = distance * fog_density_ / 2;
  // A glow drawn larger than it is gets dimmer, towards 55 percent. The last factor fades it out
  // ahead of the far plane: with that at 1000 m, half is left at 900.
  tint.A = Clamp01(tint.A) * std::exp(-haze * haze) * Lerp(0.55f, 1, radius / drawn) *
           InverseLerp(view_->Optics.FarClip, view_->Optics.FarClip * 0.8f, distance);

  // Brought nearer at the same apparent size, it is not cut by whatever the lamp is fixed to.
  const float nearer = view_->Optics.OrthographicSize ? 1 : std::max(1 - drawn / distance, 0.5f);
  // Scaling distance and radius alike keeps the apparent size: a radius of 2 m at 20 m becomes 1.8
  // m at 18 m.
  glows_.push_back({view_->Eye + (position - view_->Eye) * nearer, drawn * nearer, tint});
}

void DrawQueue::AddLamp(const Lamp& lamp) {
  if (view_->Sees({lamp.Position - lamp.Range, lamp.Position + lamp.Range})) lamps_.push_back(lamp);
}

// Changes only the queue's copy of the lighting, which the next Begin replaces, so a flash must be
// added anew for every frame it lasts.
void DrawQueue::AddFlash(Color light) {
  lighting_.SkyLight = Brightened(lighting_.SkyLight, light, 1);
  lighting_.GroundLight = Brightened(lighting_.GroundLight, light, 0.5f);
  for (Color* sky : {&lighting_.Zenith, &lighting_.Horizon, &lighting_.SunwardHorizon}) {
    *sky = Brightened(*sky, light, 0.6f);
  }
}

// The order matters. Sky and glows come first, because adding items can move `seen_` and leave the
// pointers gathered below dangling. The lamps are cut before batching, because BatchOf tests each
// item against those that remain.
void DrawQueue::Finish() {
  if (!view_->Optics.Background) AddSky();
  AddGlowQuads();
  KeepNearestLamps();

  std::vector<const Item*> solids, see_throughs, casters;
  for (const Item& item : seen_) {
    if (!item.Shape && item.QuadCount == 0) continue;
    (item.Surface->IsSeeThrough() ? see_throughs : solids).push_back(&item);
  }
  for (const Item& item : casters_) casters.push_back(&item);

  // Runs of quads keep the order in which they came, so that they can be joined.
  std::stable_sort(solids.begin(), solids.end(), [](const Item* a, const Item* b) {
    // Within an Order, higher decal levels come first, then meshes before quads, and meshes from
    // near to far, so that near ones hide what is behind them.
    const auto rank = [](const Item& item) {
      return std::tuple(item.Surface->Order, -item.Surface->DecalLevel, !item.Shape,
                        item.Shape ? item.Distance : 0);
    };
    return rank(*a) < rank(*b);
  });
  // Decals lie on solid things, so whatever else is see-through is in front of them.
  std::stable_sort(see_throughs.begin(), see_throughs.end(), [](const Item* a, const Item* b) {
    // False sorts before true, so decals come first, from the lowest level up, and the rest follow
    // from far to near.
    const auto rank = [](const Item& item) {
      const int level = item.Surface->DecalLevel;
      return std::tuple(level <= 0, level, -item.Distance);
    };
    return rank(*a) < rank(*b);
  });
  // See-through items are left out, since moving copies together would upset their order from far
  // to near.
  GroupCopies(solids);
  GroupCopies(casters);

  Batch(casters, caster_batches_);
  Batch(solids, solid_batches_);
  Batch(see_throughs, see_through_batches_);
}

void DrawQueue::AddSky() {
  static const auto gradient = std::make_shared<Effect>(Effect{kGradientSource});
  sky_.Custom = lighting_.Sky ? lighting_.Sky : gradient;

  const float depth = (view_->Optics.NearClip + view_->Optics.FarClip) / 2;
  // Half the picture would be 0.5; the rest makes the quad reach slightly past every edge. Midway
  // between the planes, neither clips it.
  const Vec2 half = Vec2(view_->Size) * (view_->PixelSizeAt(depth) * 0.51f);
  BeginQuads(sky_, {view_->Eye, view_->Eye});
  AddSprite(view_->Eye + view_->Forward * depth, view_->Right * half.x, view_->Up * half.y, kUp,
            {});
}

void DrawQueue::AddGlowQuads() {
  // All glows form one run, whose bounds are a point at the eye, so its rank among see-through
  // things does not depend on where the lamps are.
  BeginQuads(GlowSurface(), {view_->Eye, view_->Eye});
  for (const Glow& glow : glows_) {
    AddSprite(glow.Position, view_->Right * glow.Radius, view_->Up * glow.Radius, kUp, glow.Tint);
  }
}

void DrawQueue::KeepNearestLamps() {
  std::stable_sort(lamps_.begin(), lamps_.end(), [this](const Lamp& a, const Lamp& b) {
    // Compares how near the light reaches, not the lamp: one at 30 m with a range of 20 goes
    // before one at 15 m with a range of 2.
    return Distance(a.Position, view_->Eye) - a.Range < Distance(b.Position, view_->Eye) - b.Range;
  });
  lamps_.resize(std::min<size_t>(lamps_.size(), quality_.MaxLamps));
}

// Moves every copy of a mesh and material up to the first one.
void DrawQueue::GroupCopies(std::vector<const Item*>& items) {
  // Pairs each item's index with that of the first of its kind, then sorts the pairs. Kinds A B A
  // C B give (0,0) (1,1) (0,2) (3,3) (1,4), and so A A B B C. A kind has one material, so sorted
  // solids keep their Order and decal levels, and only the sorting by distance is loosened.
  std::map<std::tuple<const Mesh*, const Material*, bool>, size_t> first_of_kind;
  std::vector<std::pair<size_t, size_t>> order;
  order.reserve(items.size());
  for (const Item* item : items) {
    const std::tuple kind(item->Shape ? item->Shape->get() : nullptr, item->Surface,
                          item->Mirrored);
    order.emplace_back(first_of_kind.try_emplace(kind, order.size()).first->second, order.size());
  }
  std::sort(order.begin(), order.end());
  const std::vector<const Item*> ungrouped = items;
  for (size_t i = 0; i < items.size(); ++i) items[i] = ungrouped[order[i].second];
}

DrawBatch DrawQueue::BatchOf(const Item& item) const {
  const Material& surface = *item.Surface;
  const auto lights = [&](const Lamp& lamp) { return Lights(lamp, item.Extent); };
  return {.Shape = item.Shape,
          .Surface = &surface,
          .FirstPlacement = static_cast<uint32_t>(placements_.size()),
          .PlacementCount = 1,
          .FirstQuad = item.FirstQuad,
          .QuadCount = item.QuadCount,
          .Mirrored = item.Mirrored,
          .Shadowed =
              surface.Lit && !surface.IsSeeThrough() && shadows_ && shadows_->Touches(item.Extent),
          .Lamplit = surface.Lit && std::any_of(lamps_.begin(), lamps_.end(), lights)};
}

void DrawQueue::Batch(const std::vector<const Item*>& items, std::vector<DrawBatch>& batches) {
  batches.clear();
  for (const Item* item : items) {
    const DrawBatch batch = BatchOf(*item);
    const bool joined = !batches.empty() && Join(batches.back(), batch);
    if (!joined) batches.push_back(batch);
    // Each copy of a mesh needs its own placement, next to the others of its batch. Joined quads
    // share the first run's, as BeginQuads gives all runs the same one.
    if (!joined || batch.Shape) placements_.push_back(item->Place);
  }
}

size_t DrawQueue::TriangleCount() const {
  size_t count = 0;
  for (const auto* batches : {&caster_batches_, &solid_batches_, &see_through_batches_}) {
    for (const DrawBatch& batch : *batches) count += batch.TriangleCount();
  }
  return count;
}

}  // namespace vandrel
