/*
 * Draws three buttons that flip looks of the scene. Each press flips its flag even if the object
 * it controls is missing.
 */
#include "ui/dev/debug_material.h"

#include <cmath>

#include "core/config.h"
#include "platform/application.h"
#include "platform/dev_gui.h"

namespace vandrel {

Vec2 DebugMaterial::Corner(int index) {
  const float ratio = Config::WidthRatio;
  const float middle = Application::Get().ScreenSize.x / 2.0f;
  // Four places, 110 apart and 100 wide, are centred as a row. At ratio 1 on a 1920 pixel window,
  // index 0 starts at 745 and index 3 ends at 1175.
  return {std::floor(middle + (110 * (static_cast<float>(index) - 2) + 5) * ratio), 156 * ratio};
}

Vec2 DebugMaterial::Size() { return Vec2(100, 44) * Config::WidthRatio; }

void DebugMaterial::OnFrame() {
  if (DevGui::Button("Terrain", Corner(0), Size())) {
    low_t = !low_t;
    if (t) t->Glossy = low_t;
  }
  if (DevGui::Button("Water", Corner(1), Size())) {
    low_water = !low_water;
    if (water) water->SetActive(low_water);
  }
  // The houses' switch has always read "Water" too; testers know it as the third button.
  if (DevGui::Button("Water", Corner(2), Size())) {
    low_building = !low_building;
    if (building) building->Shine = low_building ? kBuildingShine : 0;
  }
}

void DebugSmoke::OnFrame() {
  if (DevGui::Button("smoke", {Application::Get().ScreenSize.x / 2, 0}, {200, 100})) smoke = !smoke;
}

}  // namespace vandrel
