#pragma once

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/terrain.h"

namespace vandrel {

/// Three buttons down the left edge that switch the land, the water and the houses between
/// their plain and their costly looks, to see what each costs.
class DebugMaterial : public Component {
 public:
  Ref<Terrain> t;
  bool low_t = false;  ///< true: the ground shines
  Ref<Object> water;
  bool low_water = false;  ///< true: the water is shown
  SharedMaterial building;
  bool low_building = false;  ///< true: the walls take highlights

  static constexpr float kBuildingShine = 0.4f;  ///< as painted walls

  /// The upper left corner of a button, in window pixels from the top, the first on the left. The
  /// row stands in the middle under the radio's messages, where it hides none of the HUD's panels.
  static Vec2 Corner(int index);
  static Vec2 Size();

  void OnFrame() override;
};

/// A button at the top of the screen that flips `smoke`.
class DebugSmoke : public Component {
 public:
  bool smoke = false;

  void OnFrame() override;
};

}  // namespace vandrel
