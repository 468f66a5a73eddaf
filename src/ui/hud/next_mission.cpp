/*
 * Looks up the first mission not yet won, names it, and turns an arrow towards it each frame. The
 * arrow stays still until RefreshMission has found a mission.
 */
#include "ui/hud/next_mission.h"

#include "core/progress.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "player/camera/camera_move.h"
#include "ui/feedback.h"

namespace vandrel {

void NextMission::RefreshMission() {
  const auto& missions = Config::MyVandrel->AllMissions;
  const std::optional<int> id = FirstMissionNotWon();
  // Ids count from 1, so mission 1 is missions[0]; an id past the end of the list also hides the
  // pointer.
  if (!id || *id > std::ssize(missions)) return Owner().SetActive(false);
  currentMission = missions[*id - 1]->Owner();
  txtMission->Text = fmt::format("Mission <color=orange>#{:02}</color>", *id);
}

void NextMission::OnFrame() {
  if (!currentMission) return;
  const Vec3 from = Config::MyCamera->Owner().Position();
  imgFleche->SetLocalEuler({0, 0, ArrowAngle(from, currentMission->Position())});
}

}  // namespace vandrel
