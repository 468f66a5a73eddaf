/*
 * Draws a row of buttons and acts on their presses in the same call, every frame that the player
 * is on foot.
 */
#include "core/debug_mission.h"

#include <algorithm>

#include "core/config.h"
#include "missions/manage_mission.h"
#include "missions/vandrel.h"
#include "platform/application.h"
#include "platform/dev_gui.h"
#include "platform/storage.h"

namespace vandrel {

void DebugMission::OnFrame() {
  if (Config::PlayerControl != Config::PlayerControlEnum::Character) return;
  const Vec2 screen = Application::Get().ScreenSize;
  // Everything scales with a tenth of the width: at 1280, columns are 128 apart, buttons are about
  // 115 by 51, and column 1 starts at 256.
  const float a = screen.x * 0.1f;
  const Vec2 size{a * 0.9f, a * 0.4f};
  // One column further right than the first tools had it, clear of the walking pad.
  const auto at = [&](int column) { return Vec2(a * (column + 1), screen.y - a * 0.4f); };

  if (DevGui::Button("MISSION -", at(1), size)) --nbmission;
  if (DevGui::Button("MISSION +", at(2), size)) ++nbmission;
  DevGui::Label(std::to_string(nbmission), at(3), size);
  if (DevGui::Button("SPAWN", at(4), size) && Config::MyVandrel && Config::myMissionManager) {
    const auto& missions = Config::MyVandrel->AllMissions;
    const int count = std::min<int>(30, std::ssize(missions));
    // With no missions the clamp below would have its upper bound under its lower one, which
    // std::clamp does not allow.
    if (count > 0) {
      // The buttons let the number run past either end, and it is brought back only here: -2
      // becomes 1, the first entry.
      nbmission = std::clamp(nbmission, 1, count);
      Config::MyVandrel->CurrentMission = missions[static_cast<size_t>(nbmission - 1)];
      Config::myMissionManager->Respawn(RespawnAt::Retry);
    }
  }
  if (DevGui::Button("RESET", at(5), size)) {
    Preferences::DeleteAll();
    Preferences::Save();
  }
  if (DevGui::Button("STAR+10", at(6), size)) Config::STARS += 10;
}

}  // namespace vandrel
