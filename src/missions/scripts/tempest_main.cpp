/*
 * Runs a stormy flight that is won through the end-zone event, not the regular rules. The start
 * fixes the weather and sets up one of two turbulence sources: a component added to the
 * helicopter, or the aeroplane's own with its strength changed. Whichever reference was filled
 * tells the later hooks which craft is flown.
 */
#include "missions/scripts/tempest_main.h"

#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/mission_gui.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/helicopter/turbulence_heli.h"
#include "vehicles/turbulence.h"
#include "world/blinkers.h"
#include "world/weather_change.h"

namespace vandrel {

bool TempestMain::IsHelicopter() const {
  return Config::PlayerControl != Config::PlayerControlEnum::Airplane;
}

void TempestMain::StartMission() {
  if (myHelipadWarn) myHelipadWarn->startClignote(true);

  WeatherChange& weather = *World().myWeather;
  weather.StartStopWeatherAuto(false);
  weather.SetSpecificWeather(Config::WeatherEnum::LightRain);
  if (IsHelicopter()) {
    myTurbulenceHeli = Controls().MyHeli->Owner().Add<TurbulenceHeli>();
    myTurbulenceHeli->turbulenceForce = 0.4f;
  } else {
    myTurbulence = Controls().MyAircraft->Owner().Get<Turbulence>();
    // Must be read before the next line overwrites it, since OnFinished puts this value back on a
    // win.
    initTurbulence = myTurbulence->turbulenceForce;
    myTurbulence->turbulenceForce = MaxTurbulence;
  }
  weather.SetSpecificTime(0.84f);
  TempestFX->SetActive(true);
}

Routine TempestMain::MessageInstruction() {
  Say(msgGoal);
  co_await Seconds(8);
  // The helicopter starts at 0.4 and meets the full strength only after these 8 seconds.
  if (myTurbulenceHeli) myTurbulenceHeli->turbulenceForce = 1;
  Say(msgWarning, 12);
}

void TempestMain::ApplyRules() {
  // The reference is empty in an aeroplane, so only a helicopter is eased here. Flying away again
  // does not bring the strength back up.
  if (myTurbulenceHeli && ReduceTurbulenceRunway && Map().DestinationDist < 150) {
    myTurbulenceHeli->turbulenceForce = 0.8f;
  }
}

// Unlike the other hooks it does not wait for play: the zone itself is the goal.
void TempestMain::EventEndMission(bool yes) {
  IsInEndTrigger = yes;
  // Leaving the zone only clears the flag, and entering it after a win or a loss must not score.
  if (!yes || isFinnished || Config::Step == StepLost) return;
  if (LandWater) World().MissionMustRepawn = true;
  MissionOK(msgOK, StarsForBoth(), 3);
}

void TempestMain::ShowStars() {
  Hud().SetScore(fmt::format("Star Collected : <color={}>{} / {}</color>",
                             NbStars > 0 ? "lime" : "orange", NbStars, TotalStars));
}

void TempestMain::OnFinished(bool won) {
  if (myHelipadWarn) myHelipadWarn->startClignote(false);
  if (!won) return;
  if (myTurbulence) myTurbulence->turbulenceForce = initTurbulence;
  if (myTurbulenceHeli) myTurbulenceHeli->SetEnabled(false);
}

// The storm does not follow the helicopter into free flight.
void TempestMain::OnDestroy() {
  if (myTurbulenceHeli) myTurbulenceHeli->Remove();
}

}  // namespace vandrel
