/*
 * Has the player clear a road with rockets, without a time limit. Each obstacle destroyed reports
 * through an event that counts it and turns the map to the nearest one left, and the last one
 * opens the helipad through the base class. The rules then only wait for the landing, where the
 * misses decide the stars.
 */
#include "missions/scripts/demolition_heli_object.h"

#include "core/utils.h"
#include "missions/actors/demolition_heli_object_one.h"
#include "missions/vandrel.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

DemolitionHeliObject::DemolitionHeliObject() {
  msgOK = "Great, the road is <color=red>cleared</color> ! Go <color=lime>landing.</color>";
}

void DemolitionHeliObject::StartMission() {
  GatherTargets(AllDestroyObject);
  ShowCleared();
  ShowMisses();
  // The fire button shows at once, as nothing here makes the player wait for the order.
  ArmRockets(true);
}

Routine DemolitionHeliObject::MessageInstruction() {
  Say(msg1);
  co_await Seconds(7);
  Say(msg2);
  co_await Seconds(7);
  Say(msg3, 7);
}

void DemolitionHeliObject::ApplyRules() {
  if (isMissionOK && HasLanded()) Win(RocketMissed, StarsForMisses());
}

void DemolitionHeliObject::EventDestroyObject() {
  World().audioLink->Play();
  ++DestroyObjects;
  ShowCleared();
  if (DestroyObjects >= static_cast<int>(AllDestroyObject.size())) return SendToHelipad();

  // The nearest that stands, over the ground; the first of the list when none is near.
  const Vec3 here = Heli().Owner().Position();
  Object* nearest = nullptr;
  float best = 100000;
  for (const Ref<DemolitionHeliObjectOne>& each : AllDestroyObject) {
    // The obstacle that raised the event must be marked dead before the call, or it would probably
    // be the nearest again.
    if (each->isDead) continue;
    const float distance = Utils::DistanceFast(each->Owner().Position(), here);
    // Equal distances keep the earlier one. With 300, 120 and a dead one at 50, the choice is 120.
    if (distance >= best) continue;
    best = distance;
    nearest = &each->Owner();
  }
  // The list cannot be empty here, because with a size of 0 the test above has already returned.
  Map().SetDesitination(nearest ? *nearest : AllDestroyObject.front()->Owner());
}

void DemolitionHeliObject::ShowCleared() const {
  Hud().SetScore(fmt::format("Road Cleared : <color=orange>{} / {}</color>", DestroyObjects,
                             AllDestroyObject.size()));
}

}  // namespace vandrel
