/*
 * On a button press, casts one ray for each grass cell and saves the results as a picture. OnFrame
 * starts DrawGrid, which does the whole grid in that one frame.
 */
#include "ui/dev/grass_creator_debug.h"

#include <cmath>

#include "core/config.h"
#include "platform/dev_gui.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/storage.h"
#include "ui/dev/debug_material.h"

namespace vandrel {
namespace {

constexpr float kRise = 100;       // metres above the ground that each ray starts
constexpr float kRayLength = 200;  // metres
const Color kMet{0.2f, 0.85f, 0.2f, 1};

}  // namespace

float GrassCreatorDebug::CellOffset(int i, float d) {
  // With cells 2.5 metres apart, cell 1 moves from 2.5 to 2 and cell 3 from 7.5 to 8.
  return std::nearbyint(d * static_cast<float>(i));  // halves to even, the default rounding
}

void GrassCreatorDebug::DrawGrid() {
  if (!terrain) return;
  const int n = terrain->GrassResolution();
  const float s = std::floor(terrain->Size());
  const float d = s / static_cast<float>(n);
  const Vec3 corner = terrain->Owner().Position();
  grid = Picture(n, n);
  int met = 0;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const Vec3 flat = corner + Vec3(CellOffset(i, d), 0, CellOffset(j, d));
      const Vec3 ground{flat.x, terrain->HeightAt(flat), flat.z};
      // The ray starts 100 metres above the terrain's height and reaches 100 below it, so it can
      // still meet ground that lies a little off that height. Another object met first leaves the
      // cell clear.
      const auto hit = Physics::Raycast(ground + kUp * kRise, -kUp, kRayLength);
      const bool on_ground = hit && hit->Other && hit->Other->Owner().Tag() == "Terrain";
      grid.At(i, j) = on_ground ? kMet : kClear;
      met += on_ground ? 1 : 0;
    }
  }
  if (DataFolder::Write("GrassGrid.png", grid.EncodePng()))
    Log::Info("Saved GrassGrid.png: {} of {} cells on the ground", met, n * n);
}

void GrassCreatorDebug::OnFrame() {
  // Under the look switches, in their column.
  if (DevGui::Button("Grass grid", DebugMaterial::Corner(3), DebugMaterial::Size())) DrawGrid();
}

}  // namespace vandrel
