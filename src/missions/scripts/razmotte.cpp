/*
 * Runs a low-level flight in two stages kept in stepMission. In stage 0 the rules smooth the
 * height above ground into currentAlt, show it on the gauge and hold it against two limits; coming
 * within 200 of the first destination swaps the goals and ends that watch. The message routine
 * waits on the same stage before it speaks of landing.
 */
#include "missions/scripts/razmotte.h"

#include "missions/mission_one.h"
#include "ui/hud/map_gui.h"
#include "world/weather_change.h"

namespace vandrel {

void Razmotte::StartMission() {
  DestinationPos1->SetActive(true);
  DestinationPos2->SetActive(false);
  MaxDistance = 30;
  NearGround = true;
  Hud().SetProgressBarLabel(MissionGui::Gauge::NearGround);
  Hud().SetProgressBar(1);
  stepMission = 0;
  // Nothing to hide behind up there.
  World().myWeather->CloudsContainer->SetActive(false);
}

Routine Razmotte::MessageInstruction() {
  Say(msgGoal);
  co_await Seconds(8);
  Say(msgWarning);
  co_await Seconds(8);
  Say(msgWarning2, 12);
  co_await Until([this] { return stepMission == 1; });
  Say(msgOK2);
  co_await Until(IsOnGround);
  co_await Seconds(1);
  Say(msg8);
}

void Razmotte::ApplyRules() {
  if (HasArrived()) {
    // The bools add as 0 or 1: staying low with two stars collected gives 1 + 1 + 1 = 3.
    MissionOK(msgOK, 1 + NearGround + (NbStars > 0), 4);
    World().winProgressbar = NearGround;
    return;
  }
  if (stepMission == 0 && Map().DestinationDist < 200) EndMission();
  if (stepMission == 0) WatchRadar();
}

void Razmotte::EndMission() {
  DestinationPos2->SetActive(true);
  Map().SetDesitination(*DestinationPos2);
  DestinationPos1->SetActive(false);
  stepMission = 1;
}

void Razmotte::WatchRadar() {
  const float height = Clamp(Aircraft().GroundHit.Distance - 1, 0, 9999);
  // Closes part of the gap: going from 10 towards 60 in a 0.02 s frame adds 1. The clamp stops a
  // frame longer than a second from overshooting.
  currentAlt += (height - currentAlt) * Clamp01(Time::Delta());
  Hud().SetProgressBar(1 - currentAlt / MaxDistance);
  if (currentAlt > MaxDistance) return MissionFAILED("You have been detected by the Radar...");

  // The exchange runs only above the limit and clears the flag, so the sound plays once and flying
  // low again does not win the star back.
  if (currentAlt > World().CurrentMission->Palier3Stars && std::exchange(NearGround, false)) {
    Hud().SetProgressBarLabel(MissionGui::Gauge::PasNearGround);
    World().audioKO->Play();
  }
}

void Razmotte::ShowStars() { Hud().SetScore2(StarsCollectedLine(NbStars, 1)); }

}  // namespace vandrel
