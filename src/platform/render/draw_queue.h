#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/render/environment.h"
#include "platform/render/packed_vertex.h"
#include "platform/render/render_quality.h"
#include "platform/render/shadow_box.h"

namespace vandrel {

/// A point or spot light, as it shines in one frame.
struct Lamp {
  Vec3 Position;
  Vec3 Direction;
  Color Tint;
  float Range;
  float ConeAngle;  ///< degrees across; 360 for a point
};

/// Where one copy of a mesh stands.
struct Placement {
  glm::mat4x3 ToEye;  ///< onto world axes with the eye as their origin
  PackedColor Tint;
};

/// One call to the graphics driver: copies of a mesh, or a run of the queue's quads.
struct DrawBatch {
  const SharedMesh* Shape;  ///< null for quads
  const Material* Surface;
  uint32_t FirstPlacement, PlacementCount;
  uint32_t FirstQuad, QuadCount;
  bool Mirrored;
  bool Shadowed;  ///< some of it lies in the shadow box
  bool Lamplit;   ///< some of it lies within the range of a lamp

  size_t TriangleCount() const {
    return Shape ? (*Shape)->TriangleCount() * PlacementCount : size_t{2} * QuadCount;
  }
};

/// Everything to be drawn from one view. Drawables fill it, Finish puts it in order, and a back end
/// draws it. It only points at meshes and materials, which must stay put until then.
class DrawQueue {
 public:
  /// Empties it, keeping its memory.
  void Begin(const View& view, const Environment& lighting, const Fog& fog,
             const RenderQuality& quality);

  const View& Sight() const { return *view_; }
  const Environment& Lighting() const { return lighting_; }
  const RenderQuality& Quality() const { return quality_; }
  float FogDensity() const { return fog_density_; }
  /// Null when there are no shadows.
  const ShadowBox* Shadows() const { return shadows_ ? &*shadows_ : nullptr; }

  // For drawables. Places and bounds are in the world.

  /// Keeps it only if it, or its shadow, can be seen.
  void AddMesh(const SharedMesh& shape, const Material& surface, const Mat4& to_world,
               const Bounds& bounds, bool casts_shadow, PackedColor tint = {});

  /// Opens a run of quads made for this frame alone, drawn in the order in which they are added.
  void BeginQuads(const Material& surface, const Bounds& bounds);
  /// The corners run clockwise, seen from the front.
  void AddQuad(const std::array<PackedVertex, 4>& corners);
  /// A quad that shows a whole pattern; `right` and `up` reach from its centre to its edges.
  void AddSprite(Vec3 centre, Vec3 right, Vec3 up, Vec3 normal, PackedColor tint);

  /// The glare of a lamp; the tint's alpha is its strength.
  void AddGlow(Vec3 position, float radius, Color tint);
  void AddLamp(const Lamp& lamp);
  /// Light on everything, the sky included.
  void AddFlash(Color light);

  void Finish();

  // For back ends, after Finish.

  const std::vector<DrawBatch>& Casters() const { return caster_batches_; }
  /// Near to far, more or less.
  const std::vector<DrawBatch>& Solids() const { return solid_batches_; }
  /// Far to near.
  const std::vector<DrawBatch>& SeeThroughs() const { return see_through_batches_; }
  const std::vector<Placement>& Placements() const { return placements_; }
  const std::vector<PackedVertex>& QuadCorners() const { return quad_corners_; }
  const std::vector<Lamp>& Lamps() const { return lamps_; }

  /// In all passes together.
  size_t TriangleCount() const;

 private:
  struct Item {
    const SharedMesh* Shape;
    const Material* Surface;
    Placement Place;
    Bounds Extent;
    float Distance;
    bool Mirrored = false;
    uint32_t FirstQuad = 0, QuadCount = 0;
  };

  struct Glow {
    Vec3 Position;
    float Radius;
    PackedColor Tint;
  };

  void AddSky();
  void AddGlowQuads();
  void KeepNearestLamps();
  static void GroupCopies(std::vector<const Item*>& items);
  DrawBatch BatchOf(const Item& item) const;
  void Batch(const std::vector<const Item*>& items, std::vector<DrawBatch>& batches);

  std::optional<View> view_;
  std::optional<ShadowBox> shadows_;
  Environment lighting_;
  RenderQuality quality_;
  float fog_density_ = 0;
  Material sky_{.Lit = false, .Order = kBackdropOrder};

  std::vector<Item> seen_;
  std::vector<Item> casters_;
  size_t open_quads_ = 0;  ///< the item of `seen_` that AddQuad adds to
  std::vector<Glow> glows_;
  std::vector<Lamp> lamps_;
  std::vector<PackedVertex> quad_corners_;

  std::vector<Placement> placements_;
  std::vector<DrawBatch> caster_batches_;
  std::vector<DrawBatch> solid_batches_;
  std::vector<DrawBatch> see_through_batches_;
};

}  // namespace vandrel
