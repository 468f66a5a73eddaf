#include "playtest/car_shots.h"

#include "missions/spawn_one.h"
#include "player/camera/camera_move.h"
#include "playtest/car_pilot.h"
#include "playtest/playthrough.h"
#include "ui/manage_dialog.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kSettleSeconds = 1.5f;     ///< for the car to come to rest
constexpr float kDoorOpensSeconds = 0.6f;  ///< after the driver begins to get out

void ShootCar(const std::filesystem::path& folder, const PlaySettings& settings, int id) {
  Playthrough play(settings, {.Drawn = Int2(960, 540), .Save = SaveEveryVehicleOwned});
  play.EnterWorld();
  const Vec3 stand = Config::MyCharacterGO->Position();
  const auto distance = [&](CarSpawnOne* spawn) {
    return Distance(spawn->Owner().Position(), stand);
  };
  play.OpenPicker(*std::ranges::min(Object::FindAll<CarSpawnOne>(), {}, distance), false);
  play.Board(id);

  // Its chase view is in the "views-<id>" pictures.
  play.Wait(kSettleSeconds);

  // From outside the driver's door, a little above the roof, at the driver's head.
  const Object& car = DrivenCar().Owner();
  const Object& seat = *car.FindChild("Seat");
  Config::MyCamera->SetEnabled(false);
  const Vec3 head = seat.PointToWorld({0, 0.8f, 0});
  const Vec3 from = head + car.DirectionToWorld(Vec3(-2.4f, 0.5f, 0.6f));
  Camera::Main()->Owner().SetPose({from, LookRotation(head - from)});
  play.Shoot(folder / fmt::format("car-{}-driver.png", id));

  // The same, with the door swung open as the driver gets out.
  play.Click(Config::MyManageDialog->GetOutCar->GetBelow<Button>()->Owner());
  play.Wait(kDoorOpensSeconds);
  play.Shoot(folder / fmt::format("car-{}-door.png", id));
}

}  // namespace

Case CarShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"cars", [folder, settings](Figures& figures) {
            const int first = static_cast<int>(Config::CarEnum::Zubra);
            const int last = static_cast<int>(Config::CarEnum::L12);
            for (int id = first; id <= last; ++id) ShootCar(folder, settings, id);
            figures["pictures"] = 2 * (last - first + 1);
          }};
}

}  // namespace vandrel
