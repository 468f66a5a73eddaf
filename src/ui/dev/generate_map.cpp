#include "ui/dev/generate_map.h"

#include <cmath>

#include "missions/mission_one.h"
#include "platform/application.h"
#include "platform/dev_gui.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

constexpr float kWorldSide = 10500;  ///< metres, from -5250 to 5250
constexpr Color kCross{1, 0, 0, 1};

}  // namespace

void GenerateMap::OnStart() {
  allLevelPositions.clear();
  if (AllMissions) {
    for (MissionOne* mission : AllMissions->GetAllBelow<MissionOne>())
      allLevelPositions.emplace_back(mission);
  }
  ratioMap2D3D = sizePNG / kWorldSide;
  myMiniMap = Picture(sizePNG, sizePNG, Color{0, 0, 0, 0});
}

void GenerateMap::OnFrame() {
  // Below the map's corner, where the game shows nothing.
  const Vec2 size{150, 44};
  if (DevGui::Button("Generate Map", {Application::Get().ScreenSize.x - size.x - 20, 270}, size))
    Generate();
}

Int2 GenerateMap::Project(Vec3 position) const {
  // Halves go to the even neighbour, as the map's icons are placed.
  const auto project = [this](float v) {
    return static_cast<int>(std::nearbyint(sizePNG * 0.5f + ratioMap2D3D * v));
  };
  return {project(position.x), project(position.z)};
}

void GenerateMap::DrawCross(Int2 centre) {
  // Every pixel is tested on both axes, so that a mission off the island draws only what is on it.
  const auto plot = [this](Int2 pixel) {
    if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < myMiniMap.Width() && pixel.y < myMiniMap.Height())
      myMiniMap.At(pixel.x, pixel.y) = kCross;
  };
  if (centre.x < 0 || centre.y < 0 || centre.x >= sizePNG || centre.y >= sizePNG) return;
  for (const Int2 step : {Int2(0, 0), Int2(-1, 0), Int2(1, 0), Int2(0, -1), Int2(0, 1)})
    plot(centre + step);
}

void GenerateMap::Generate() {
  for (const Ref<MissionOne>& mission : allLevelPositions) {
    if (mission) DrawCross(Project(mission->Owner().Position()));
  }
  if (DataFolder::Write("Minimap.png", myMiniMap.EncodePng())) Log::Info("Saved Minimap.png");
}

}  // namespace vandrel
