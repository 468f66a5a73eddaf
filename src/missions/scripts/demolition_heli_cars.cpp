/*
 * Stages a hunt for cars that wait with their engines running until the helicopter moves. From
 * then on the clock runs, and each car destroyed reports through an event that updates the count
 * and points the map at another. When the count reaches the number of drivers, the base class
 * opens the helipad and the rules wait for the landing.
 */
#include "missions/scripts/demolition_heli_cars.h"

#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/vandrel.h"
#include "platform/car_controller.h"
#include "player/camera/camera_move.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"

namespace vandrel {

DemolitionHeliCars::DemolitionHeliCars() {
  msgOK = "Great, all Gangsters are <color=red>stopped</color> ! Go <color=lime>landing.</color>";
}

void DemolitionHeliCars::StartMission() {
  GatherTargets(AllDestroyObject);
  ShowStopped();
  ShowTime();
  ArmRockets(true);
  Config::MyCamera->ChangeCameraAngle(22);
  // The cars are held from the start and let go by ApplyRules, so none leaves before the player.
  HoldCars(true);
  for (const Ref<WaypointDriver>& driver : AllIA)
    driver->Owner().Need<CarController>().StartEngine();
  if (audioAlert) audioAlert->Play();
}

Routine DemolitionHeliCars::MessageInstruction() {
  Say(msg1);
  co_await Seconds(7);
  Say(msg2);
  co_await Seconds(7);
  if (audioAlert) audioAlert->Stop();
  Say(msg3, 7);
}

void DemolitionHeliCars::ApplyRules() {
  if (isMissionOK) {
    // Stars follow the cars destroyed, not the misses: 1 gives 1, 2 gives 2, and 3 or more give 3.
    if (HasLanded()) Win(DestroyObjects, DestroyObjects >= 3 ? 3 : DestroyObjects == 2 ? 2 : 1);
    return;
  }
  if (stepFollowing == 0) {
    if (!HasMoved()) return;
    // Marks the release as done, so the later calls go on to the clock.
    stepFollowing = 1;
    return HoldCars(false);
  }
  Timeleft -= Time::Delta();
  ShowTime();
  if (Timeleft <= 0) MissionFAILED("You took too much time...");
}

void DemolitionHeliCars::EventDestroyObject() {
  World().audioLink->Play();
  ++DestroyObjects;
  ShowStopped();
  // The goal is the number of drivers, while the loop below searches the targets, so the two lists
  // have to describe the same cars.
  if (DestroyObjects >= static_cast<int>(AllIA.size())) return SendToHelipad();
  for (const Ref<DemolitionHeliCarsOne>& car : AllDestroyObject) {
    // Takes the first living car in list order, not the nearest. The car just hit must already be
    // marked dead, or the map could point at it again.
    if (car && !car->isDead) return Map().SetDesitination(car->Owner());
  }
}

void DemolitionHeliCars::HoldCars(bool held) const {
  for (const Ref<WaypointDriver>& driver : AllIA) {
    if (driver) driver->Owner().Need<CarController>().DriveEnabled = !held;
  }
}

void DemolitionHeliCars::ShowStopped() const {
  Hud().SetScore(
      fmt::format("Gangster Stop : <color=lime>{}/{}</color>", DestroyObjects, AllIA.size()));
}

// The base class writes the missed rockets on this same line of the display; ShowMisses is empty
// in this class, so the clock keeps it.
void DemolitionHeliCars::ShowTime() const {
  Hud().SetScore2(fmt::format("Timeleft : <color=orange>{} sec</color>", std::lround(Timeleft)));
}

}  // namespace vandrel
