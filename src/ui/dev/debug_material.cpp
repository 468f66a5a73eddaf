#include "ui/dev/debug_material.h"

#include <cmath>

#include "core/config.h"
#include "platform/application.h"
#include "platform/dev_gui.h"

namespace vandrel {

void DebugMaterial::OnFrame() {
  const float ratio = Config::WidthRatio;
  const float left = std::floor(Application::Get().ScreenSize.x / 2);
  const Vec2 size{100 * ratio, 70 * ratio};

  if (DevGui::Button("Terrain", {left, 0}, size)) {
    low_t = !low_t;
    if (t) t->Glossy = low_t;
  }
  if (DevGui::Button("Water", {left, 70 * ratio}, size)) {
    low_water = !low_water;
    if (water) water->SetActive(low_water);
  }
  if (DevGui::Button("Building", {left, 140 * ratio}, size)) {
    low_building = !low_building;
    if (building) building->Shine = low_building ? kBuildingShine : 0;
  }
}

void DebugSmoke::OnFrame() {
  if (DevGui::Button("smoke", {Application::Get().ScreenSize.x / 2, 0}, {200, 100})) smoke = !smoke;
}

}  // namespace vandrel
