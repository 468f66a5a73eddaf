#include "playtest/traffic_shots.h"

#include "content/island/island.h"
#include "content/traffic/traffic_design.h"
#include "content/vehicles/vehicle_portrait.h"
#include "platform/render.h"
#include "playtest/contact_sheet.h"
#include "playtest/island_stage.h"
#include "playtest/save_shot.h"
#include "world/ts_simple_car.h"
#include "world/weather_change.h"

namespace vandrel {
namespace {

constexpr float kTrafficGathersSeconds = 40;

/// From beside a road, a little above it, looking along it.
struct RoadView {
  const char* Name;
  const char* Road;
  float Along;  ///< of its points, from 0 to 1
  float Aside;  ///< metres to the right of its middle
  float Height;
};

constexpr RoadView kViews[] = {
    {"highway", "desert.highway", 0.5f, 14, 6},
    {"suburb", "city.east_road", 0.6f, 10, 4},
    {"village", "church.high_street", 0.5f, 8, 4},
    {"bridge", "port.bridge_road", 0.5f, 12, 8},
};

void LookAlong(IslandStage& stage, const RoadView& view) {
  const Road& road = Island().RoadNamed(view.Road);
  const size_t at = static_cast<size_t>(view.Along * static_cast<float>(road.Line.size() - 1));
  const Vec3 middle = road.Line[at];
  const Vec3 along = Normalized(road.Line[std::min(at + 1, road.Line.size() - 1)] - middle);
  const Vec3 aside = Cross(kUp, along) * view.Aside;
  stage.Look(middle + aside + kUp * view.Height, road.Line[std::min(at + 8, road.Line.size() - 1)]);
}

constexpr int kCloseShots = 5;

/// From behind and above one of the cars nearest to the camera, which is then within its closer
/// range: the nearest for `rank` 0, the next for 1.
void LookAtCar(IslandStage& stage, Vec3 from, int rank) {
  std::vector<TSSimpleCar*> cars = Object::FindAll<TSSimpleCar>();
  if (std::ssize(cars) <= rank) throw CaseFailure("too little traffic on the road");
  const auto distance = [&](TSSimpleCar* car) { return Distance(car->Owner().Position(), from); };
  std::ranges::nth_element(cars, cars.begin() + rank, {}, distance);
  const Object& car = cars[rank]->Owner();
  const float side = rank % 2 == 0 ? -4.0f : 4.0f;
  stage.Look(car.PointToWorld({side, 3, -8}), car.PointToWorld({0, 0.8f, 1}));
}

/// Each kind alone in its first livery, as "traffic-kind-<name>.png". "traffic-kinds.png" has them
/// all as they are drawn near, and below them as they are drawn far off. Returns the pictures
/// saved.
size_t ShootKinds(const std::filesystem::path& folder) {
  const std::vector<TrafficCarDesign> designs =
      ReadTrafficCars(Table::Load("vehicles/traffic.json"));
  std::vector<Picture> near, far;
  for (const TrafficCarDesign& design : designs) {
    const VehicleModel detailed = DetailedTrafficModel(design, design.Liveries.front());
    const VehicleModel imposter = ImposterTrafficModel(design, design.Liveries.front());
    near.push_back(PhotographVehicle([&](Object& root) { detailed.AddTo(root); }));
    far.push_back(PhotographVehicle([&](Object& root) { imposter.AddTo(root); }));
    SaveShot(near.back(), folder / fmt::format("traffic-kind-{}.png", design.Name));
  }
  std::vector<Picture> sheet;
  for (const auto* row : {&near, &far}) {
    for (size_t i = 0; i < 4 * ((row->size() + 3) / 4); ++i) {
      sheet.push_back(i < row->size() ? (*row)[i] : Picture(near[0].Size().x, near[0].Size().y));
    }
  }
  SaveShot(ContactSheet(sheet, 4), folder / "traffic-kinds.png");
  return near.size() + 1;
}

}  // namespace

Case TrafficShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"traffic", [folder, settings](Figures& figures) {
            IslandStage stage(settings);
            const size_t kinds = ShootKinds(folder);
            stage.Load();
            stage.SetQuality(QualityHigh);
            stage.Weather().StartStopTimeAuto(false);
            stage.Weather().SetSpecificTime(11.0f / 24);
            for (const RoadView& view : kViews) {
              LookAlong(stage, view);
              stage.RunFor(kTrafficGathersSeconds);
              SaveShot(stage.Shoot(), folder / fmt::format("traffic-{}.png", view.Name));
            }
            const Vec3 last = Camera::Main()->Owner().Position();
            for (int rank = 0; rank < kCloseShots; ++rank) {
              LookAtCar(stage, last, rank);
              stage.RunFor(0.2f);
              SaveShot(stage.Shoot(), folder / fmt::format("traffic-close-{}.png", rank + 1));
            }
            figures["pictures"] = kinds + std::size(kViews) + kCloseShots;
          }};
}

}  // namespace vandrel
