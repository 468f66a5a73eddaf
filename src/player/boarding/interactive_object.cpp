/*
 * Carries out what a boarding point does at each stage: it attaches the character to the vehicle,
 * switches the controls and starts the get-out. Cars attach it at the door instead of the seat and
 * swing that door as well.
 */
#include "player/boarding/interactive_object.h"

#include "platform/animation.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

void VehicleSeat::ReachInteraction(Character& character) {
  character.originalParent->SetParent(FinalSitPos.Get());
}

void VehicleSeat::StartInteraction(Character&) {
  Config::MyControl->ChangeControl(mode_, Config::isRestarting, thisVehicle.Get());
}

void VehicleSeat::InterruptInteraction(Character& character) {
  character.animator->SetTrigger(animatorTriggerInterrupt);
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, false);
}

void InteractionCar::ReachInteraction(Character& character) {
  SwingDoor("DoorIn");
  character.originalParent->SetParent(&interactionStartCollider->Owner());
}

void InteractionCar::StartInteraction(Character&) {
  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Car, false, thisVehicle.Get());
}

void InteractionCar::InterruptInteraction(Character& character) {
  SwingDoor("DoorOut");
  VehicleSeat::InterruptInteraction(character);
}

void InteractionCar::SwingDoor(std::string_view clip) const {
  // A destroyed door is left alone. The cast to a reference throws for a vehicle that is not a
  // CarPhysics, so this point belongs on cars.
  if (!dynamic_cast<CarPhysics&>(*thisVehicle).isDoorLeftDestroyed()) frontLeftDoor->Play(clip);
}

}  // namespace vandrel
