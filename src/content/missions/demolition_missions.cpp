#include "content/kit/theme.h"
#include "content/missions/props.h"
#include "content/missions/rocket_pod.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/vehicles/cars/car.h"
#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/scripts/demolition_heli_cars.h"
#include "platform/car_controller.h"
#include "vehicles/weapons/rocket.h"
#include "vehicles/weapons/weapon_system.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

/// Every one of these ends on a helipad inside the end zone, and fires the pod.
template <class Script>
Script& AddDemolition(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  script.myHelipadWarn = AddPadMarker(*script.DestinationPos, 9);
  script.myRockets = AddRocketPod(root);
  script.myRockets->SetEventRocketMissed.Subscribe(script, &Script::EventRocketsMissed);
  return script;
}

/// A rocket that strikes anything else has missed.
void MarkForDemolition(Object& target) {
  for (Collider* collider : target.GetAllBelow<Collider>())
    collider->Owner().SetTag(kDemolitionTag);
}

std::vector<Ref<Object>> AddWaypoints(Object& root, const Table& path) {
  Object& holder = root.AddChild("Waypoints");
  std::vector<Ref<Object>> waypoints;
  for (const Table& spot : path.Rows()) {
    const Pose at = ReadSpot(spot);
    waypoints.emplace_back(holder.AddChild("Waypoint", at.Position, at.Rotation));
  }
  if (waypoints.size() < 2) path.Refuse("at least two waypoints");
  return waypoints;
}

void BuildGangsters(Object& root, const Table& mission) {
  auto& script = AddDemolition<DemolitionHeliCars>(root, mission);
  script.Timeleft = mission["seconds"].Float(10, 600);
  script.audioAlert = AddAlarm(root);

  const Table& gang = mission["gangsters"];
  const std::vector<Ref<Object>> path = AddWaypoints(root, gang["path"]);
  const float speed = gang["speed"].Float(20, 200);
  for (const Table& row : gang["cars"].Rows()) {
    const auto id = static_cast<Config::CarEnum>(row["car"].Int(101, 109));
    Object& car = root.AddChild("Gangster car");
    WaypointDriver& driver = BuildRoadCar(car, id);
    const Pose at = ReadSpot(row["at"]);
    Object& body = driver.Owner();
    body.SetPose({at.Position + kUp * (0.15f - DesignOf(id).Ground), at.Rotation});
    driver.Waypoints = path;
    driver.CruiseSpeed = speed;
    driver.CornerSpeed = std::min(speed, driver.CornerSpeed);
    body.Get<CarController>()->DriveEnabled = false;
    MarkForDemolition(body);

    auto& target = body.Add<DemolitionHeliCarsOne>();
    target.Aim = body.AddChild("Aim", kUp * (DesignOf(id).Ground + 0.8f));
    target.Carcass = car;
    target.Car = body.Get<CarController>();
    target.BigExplosion = BigBlast(4);
    target.SetEventDestroy.Subscribe(script, &DemolitionHeliCars::EventDestroyObject);
    AddPin(body, theme::kBrick, 3);
    script.AllIA.emplace_back(driver);
    script.myRockets->Targets.emplace_back(target);
  }
  if (script.AllIA.empty()) gang["cars"].Refuse("at least one car");
}

}  // namespace

StageBuilders DemolitionStages() {
  return {
      {"DemolitionHeliCars", BuildGangsters},
  };
}

}  // namespace vandrel
