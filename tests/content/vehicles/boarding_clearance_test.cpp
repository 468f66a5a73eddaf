#include "content/vehicles/catalogue.h"
#include "player/boarding/interactive_object.h"
#include "player/player_test.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

namespace {

using State = CharacterInteraction::State;

/// A vehicle of the catalogue, and the side of it from which the character sets off.
struct Approach {
  int Id;
  float Bearing;  ///< degrees round from the vehicle's nose, towards its right
};

void PrintTo(const Approach& approach, std::ostream* out) {
  *out << "vehicle " << approach.Id << " from " << approach.Bearing << " degrees";
}

class BoardingClearanceTest : public PlayerTest, public testing::WithParamInterface<Approach> {
 protected:
  BoardingClearanceTest() { Make("Catalogue", AddVehicleCatalogue); }

  /// Whether the figure reaches into one of the vehicle's solid parts, at its shins, its waist
  /// or its head, or comes within `margin` of them.
  static bool InBody(const Object& vehicle, float margin = 0) {
    const Object& model = Player().animator->Owner();
    for (const float height : {0.3f, 0.9f, 1.7f}) {
      for (const Collider* solid : Physics::OverlapSphere(
               model.Position() + kUp * height, 0.1f + margin, kAllLayers, Triggers::Skip)) {
        if (solid->Owner().IsWithin(vehicle)) return true;
      }
    }
    return false;
  }
};

// Until it reaches the door: then a car's climbs in through it, and the others seat it at once.
TEST_P(BoardingClearanceTest, TheWalkToTheDoorGoesRoundTheBody) {
  const auto [id, bearing] = GetParam();
  Object& root = Instantiate(Config::MyVehicleManager->GetVehicleFromID(id).VehicleTemplate);
  VehiclePhysics& vehicle = *root.GetBelow<VehiclePhysics>();
  vehicle.Owner().SetPosition({0, vehicle.SpawnYOffset, 40});
  RunFor(0.5f);
  InteractiveObject& point = vehicle.BoardingPoint();
  const Object& zone = point.Owner();
  const float reach = zone.Get<SphereCollider>()->Radius;
  const Vec3 start = zone.Position() + AngleAxis(bearing, kUp) * kForward * (reach - 0.3f);
  Player().ForcePositionRotation({start.x, 0, start.z}, Normalized(zone.Position() - start));
  RunFor(0.5f);
  ASSERT_EQ(Player().interaction->currentInteractiveObject, &point);
  if (InBody(root, 0.5f)) GTEST_SKIP() << "the zone ends at the body on this side";

  Player().InputInteraction(true);
  float walked = 0;
  for (; walked < 90 && Player().interaction->GetState() == State::WalkToInteraction;
       walked += Time::kStep) {
    if (InBody(root)) {
      const Object& model = Player().animator->Owner();
      const Vec3 at =
          vehicle.Owner().DirectionToLocal(model.Position() - vehicle.Owner().Position());
      FAIL() << fmt::format("in the body at ({:.1f}, {:.1f}, {:.1f}), {:.1f} s into the walk", at.x,
                            at.y, at.z, walked);
    }
    RunFrames(1);
  }
  EXPECT_NE(Player().interaction->GetState(), State::WalkToInteraction) << "it never got there";
}

std::vector<Approach> Approaches() {
  std::vector<Approach> all;
  const auto add = [&](auto first, auto last) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
      for (const float bearing : {0.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f}) {
        all.push_back({id, bearing});
      }
    }
  };
  add(Config::AircraftEnum::Cesna, Config::AircraftEnum::F14);
  add(Config::CarEnum::Zubra, Config::CarEnum::L12);
  add(Config::HeliEnum::Ecureuil, Config::HeliEnum::V22Osprey);
  return all;
}

INSTANTIATE_TEST_SUITE_P(EachVehicle, BoardingClearanceTest, testing::ValuesIn(Approaches()),
                         [](const auto& info) {
                           return fmt::format("{}_{}", info.param.Id,
                                              static_cast<int>(info.param.Bearing));
                         });

}  // namespace

}  // namespace vandrel
