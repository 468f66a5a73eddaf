#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "content/kit/outline.h"
#include "content/kit/sections.h"
#include "platform/geometry.h"

namespace vandrel {

/// The plane that a flat outline is drawn in. Its depth runs along the remaining axis.
enum class DrawnFrom {
  Front,  ///< (x, y)
  Side,   ///< (z, y)
  Above,  ///< (x, z)
};

/// One four-cornered panel of a loft.
struct LoftPanel {
  int Band;     ///< it lies between this section and the next
  int Side;     ///< and between this point of each and the next
  Vec3 Center;  ///< in the sections' own space
};

struct LoftOptions {
  bool Capped = true;
  /// A panel's own colour, or nothing for the present paint.
  std::function<std::optional<Color>(const LoftPanel&)> Paint;
};

/// Models a mesh from shapes. Each takes the paint, shading and placement in force when it is
/// added, and every solid comes out closed and facing outward, whichever way its points run.
///
///     MeshBuilder plane;
///     plane.Paint(white).Loft(Smoothed(BodySections(fuselage), 3));
///     plane.Paint(glass).Stencil(DrawnFrom::Side, Rounded(Rectangle({0, 0.2f}, {1, 0.6f}), 0.1f));
///     plane.BothSides([&] { plane.Paint(red).Loft(WingSections(right_wing)); });
class MeshBuilder {
 public:
  // Style and placement.

  MeshBuilder& Paint(Color color);
  /// Faces of one shape that meet at less than this angle shade as one. It starts at 50.
  MeshBuilder& Smooth(float crease_degrees);
  MeshBuilder& Flat() { return Smooth(0); }

  /// Each acts inside those before it, as a child does inside its parent.
  MeshBuilder& Move(Vec3 offset);
  MeshBuilder& Turn(Vec3 euler_degrees);
  MeshBuilder& Scale(Vec3 factors);

  /// `Pop` brings back the style and placement of the matching `Push`.
  MeshBuilder& Push();
  MeshBuilder& Pop();
  /// Runs `add` twice, the second time mirrored in x.
  MeshBuilder& BothSides(const std::function<void()>& add);

  // Solids.

  MeshBuilder& Box(Vec3 center, Vec3 size);
  MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
  MeshBuilder& Cone(Vec3 base, Vec3 tip, float base_radius, float tip_radius = 0, int sides = 12);
  MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12);
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
  /// `from` and `to` are the centres of its round ends. Two radii make a limb.
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides = 12);
  MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float tube_radius, int sides = 24,
                     int tube_sides = 8);
  /// Turns a profile of (radius, distance along `axis`) points. One that ends where it began makes
  /// a ring, such as a tyre.
  MeshBuilder& Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides = 16);
  MeshBuilder& Extrude(DrawnFrom view, const Outline& outline, float from_depth, float to_depth);
  MeshBuilder& Tube(const Path& path, float radius, int sides = 8);
  /// Skins the sections. When the last equals the first they form a ring, with no caps.
  MeshBuilder& Loft(const Sections& sections, const LoftOptions& options = {});

  // Sheets, seen from one side only.

  /// Flat, concave or not, and seen from where its corners run clockwise. The texture coordinates
  /// of a four-cornered one run (0,0) (0,1) (1,1) (1,0).
  MeshBuilder& Polygon(const Path& corners);
  /// A road or a marking that faces `up`. Texture u runs 0..1 across, and v along it in widths.
  MeshBuilder& Ribbon(const Path& path, float width, Vec3 up = {0, 1, 0});

  /// Adds finished work at the present placement, in its own colours.
  MeshBuilder& Append(const MeshBuilder& other);
  MeshBuilder& Append(const Mesh& mesh);

  // Changes to all that has been added so far.

  /// Sprays the present paint through an outline, cutting faces so that its edge is crisp: windows,
  /// stripes, doors. Without depths it goes right through and marks both sides.
  MeshBuilder& Stencil(DrawnFrom view, const Outline& outline, float from_depth = -1e6f,
                       float to_depth = 1e6f);
  /// Recolours each vertex: gradients, weathering, shade near the ground.
  MeshBuilder& Tint(const std::function<Color(Vec3 position, Vec3 normal, Color color)>& tint);

  std::size_t TriangleCount() const { return triangles_.size(); }
  Mesh Build() const;

 private:
  using Triangle = std::array<Vertex, 3>;
  struct Shape;
  struct Style {
    Mat4 Placement{1};
    Color Paint = kWhite;
    float CreaseDegrees = 50;
  };

  static Vec3 InSpace(DrawnFrom view, Vec2 point, float depth);
  MeshBuilder& Add(const Shape& shape);
  MeshBuilder& Place(std::vector<Triangle> triangles);

  Style style_;
  std::vector<Style> pushed_;
  std::vector<Triangle> triangles_;
};

}  // namespace vandrel
