#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "platform/render.h"

namespace vandrel {

// What all vehicles are made of besides their own paints.
inline constexpr Color kWindowGlass =
    Color::Hex(0x1f3752);  ///< faces of this colour shine as glass
inline constexpr Color kBareMetal = Color::Hex(0xb9c0c8);
inline constexpr Color kDarkMetal = Color::Hex(0x2c3038);
inline constexpr Color kRubber = Color::Hex(0x1c1d20);

enum class PartFinish {
  Paintwork,
  ClearGlass,  ///< shows who sits behind it
  Blur,        ///< of a spinning blade, as see-through as its vertices
  Flame,
};

/// A piece of a vehicle that moves, or comes off, by itself.
struct ModelPart {
  std::string Name;
  std::function<MeshBuilder()> Sculpt;  ///< in the vehicle's space; any thread may call it
  Pose Pivot;                           ///< in the vehicle's space too
  std::string Parent;                   ///< the last part before it of that name, if any
  PartFinish Surface = PartFinish::Paintwork;
  bool Hidden = false;
};

/// The parts of one kind of vehicle. Their meshes are sculpted once, and only if they are drawn.
class VehicleModel {
 public:
  /// A soft picture of the vehicle from above, and the stretch of x and z that it covers.
  struct Silhouette {
    SharedTexture Picture;
    Rect Area;
  };

  explicit VehicleModel(std::vector<ModelPart> parts) : parts_(std::move(parts)) {}

  /// Sculpts the meshes now, if that has not been done. Any thread may call it.
  void Prepare() const;

  /// Adds an object of each part's name, unturned inside a parent that stands at its pivot.
  void AddTo(Object& frame) const;

  const Silhouette& FromAbove() const;

 private:
  struct Meshes {
    SharedMesh Body;
    SharedMesh Windows;  ///< null when it has none
  };

  std::vector<ModelPart> parts_;
  mutable std::once_flag prepared_;
  mutable std::vector<Meshes> meshes_;
  mutable Silhouette silhouette_;
};

/// The objects below `frame` whose names begin so, in the order of their parts.
std::vector<Ref<Object>> PartsNamed(const Object& frame, std::string_view prefix);

/// A tyre on its dished rim, with its axle along x. A road wheel that is seen close wants more
/// `sides` than a landing wheel.
void AddWheel(MeshBuilder& mesh, Vec3 hub, float radius, float width, Color rim = kBareMetal,
              int sides = 10);

}  // namespace vandrel
