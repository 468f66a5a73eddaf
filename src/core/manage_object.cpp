/*
 * Lists the runways once at the start, then shows or hides each by its distance from the camera,
 * on a pulse that Config shares with other code. BillboardOne swaps an object between its mesh and
 * its billboard.
 */
#include "core/manage_object.h"

#include "core/config.h"
#include "core/utils.h"
#include "player/camera/camera_move.h"

namespace vandrel {

void ManageObject::OnStart() {
  player = Config::MyCamera->Owner();
  for (DistanceRunway* runway : Object::FindAll<DistanceRunway>()) allRunway.emplace_back(runway);
  // What an earlier scene left of the wait would hold back this one's first pulse.
  Config::refreshObjectQualityCount = 0;
}

void ManageObject::OnFrame() {
  Config::refreshObjectQualityCount -= Time::Delta();
  Config::refreshObjectQuality = Config::refreshObjectQualityCount <= 0;
  if (!Config::refreshObjectQuality) return;

  Config::refreshObjectQualityCount = refreshObjectQualityHZ;
  for (const Ref<DistanceRunway>& runway : allRunway) {
    if (!runway) continue;
    const float distance = Utils::DistanceFast(runway->Owner().Position(), player->Position());
    // The list still holds a hidden runway, so a later pulse can bring it back.
    runway->Owner().SetActive(distance <= Config::RunwayDistance);
  }
}

void BillboardOne::Show(State state) {
  // A repeated state leaves both objects untouched.
  if (std::exchange(currentState, state) == state) return;
  theMesh->SetActive(state == State::Mesh);
  theBB->SetActive(state == State::Billboard);
}

}  // namespace vandrel
