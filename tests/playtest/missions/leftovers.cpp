/*
 * Reads the state of the world into named lines of text, and compares two such readings.
 * MissionRun::Begin takes one reading on foot and one just after the mission starts, keeps the
 * pair from its first call and holds the pair of each later call against it. An entry for a tank,
 * a magnet or the vehicle is written only while that object exists, so a missing entry tells as
 * much as a changed one. Values are compared as text, after rounding.
 */
#include "playtest/missions/leftovers.h"

#include <algorithm>

#include <fmt/format.h>

#include "missions/actors/aimant.h"
#include "missions/actors/bucket.h"
#include "missions/actors/bucket_aircraft.h"
#include "missions/actors/towed_banner.h"
#include "missions/vandrel.h"
#include "platform/sky/weather_system.h"
#include "player/control_manager.h"
#include "playtest/runner.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/turbulence.h"
#include "world/weather_change.h"

namespace vandrel {
namespace {

// Two decimals set how fine the comparison is: fills of 0.501 and 0.504 both read "0.50" and count
// as equal, while 0.50 and 0.52 differ.
std::string TankState(const WaterLoad& tank) {
  return fmt::format("fill {:.2f} in water {} dropping {}", tank.FillwaterCL, tank.isInWater,
                     tank.isEjectWater);
}

// Walks the map in the order of its names, so the same set of shown objects gives the same text
// however the caller lists them. A null reference counts as not shown, and nothing shown gives an
// empty string.
std::string ShownNames(const std::map<std::string, Ref<Object>>& named) {
  std::string shown;
  for (const auto& [name, object] : named) {
    if (object && object->IsActiveSelf()) shown += name + " ";
  }
  return shown;
}

/// The top speed that the player's vehicle is held to now, in its own unit.
std::string Cap(const VehiclePhysics& vehicle) {
  if (const auto* plane = dynamic_cast<const AircraftPhysics*>(&vehicle)) {
    return fmt::format("{:.1f}", plane->THRUST_MAXSPEED_REALMAX);
  }
  if (const auto* heli = dynamic_cast<const HelicopterPhysics*>(&vehicle)) {
    return fmt::format("{:.1f}", heli->FORWARD_MAXSPEED_CURRENT);
  }
  if (const auto* boat = dynamic_cast<const BoatPhysics*>(&vehicle)) {
    return fmt::format("{:.1f}", boat->currentMaxVelocity);
  }
  // The cast to a reference throws std::bad_cast for a vehicle that is none of the four kinds, so
  // a new kind needs its own branch above.
  return fmt::format("{:.1f}", dynamic_cast<const CarPhysics&>(vehicle).goalMaxSpeed);
}

}  // namespace

Leftovers TakeLeftovers() {
  Leftovers state;
  state["tools"] = fmt::format("{} on ropes, {} aircraft tanks, {} banners",
                               Object::FindAll<SlungTool>(Object::Search::All).size(),
                               Object::FindAll<BucketAircraft>(Object::Search::All).size(),
                               Object::FindAll<TowedBanner>(Object::Search::All).size());
  for (const Bucket* bucket : Object::FindAll<Bucket>(Object::Search::All)) {
    // Appends, so several buckets run together in one entry in the order that FindAll gives them.
    // With no bucket the loop never creates the entry.
    state["bucket"] += TankState(*bucket);
  }
  for (const BucketAircraft* tank : Object::FindAll<BucketAircraft>(Object::Search::All)) {
    state["aircraft tank"] += TankState(*tank);
  }
  for (const Aimant* magnet : Object::FindAll<Aimant>(Object::Search::All)) {
    state["magnet"] += fmt::format("holds {} ", magnet->AttachedObj.size());
  }

  const WeatherChange& weather = *Config::MyVandrel->myWeather;
  state["weather"] = fmt::format("changing {} clock running {}",
                                 weather.IsInvoking(&WeatherChange::ChangeWeatherAuto),
                                 !weather.myWeatherSystem->TimeStopped);

  const Vandrel& world = *Config::MyVandrel;
  state["open water"] = fmt::format(
      "{}",
      std::ranges::count_if(world.AllWater, [](const auto& water) { return water->IsTrigger(); }));

  const ControlManager& controls = *Config::MyControl;
  state["vehicle slots"] = fmt::format(
      "aeroplane {} car {} helicopter {} boat {} driven {}", bool(controls.MyAircraft),
      bool(controls.MyCar), bool(controls.MyHeli), bool(controls.MyBoat), bool(controls.MyVehicle));
  // Written on foot as well as in a vehicle, so a hint that stays up after a try shows in the next
  // reading on foot.
  state["hints"] = ShownNames({{"start", controls.TutoStart},
                               {"throttle", controls.TutoGaz},
                               {"landing throttle", controls.TutoGazLand},
                               {"stick", controls.TutoPad},
                               {"brake", controls.TutoBrake},
                               {"map", controls.TutoGPS},
                               {"gear", controls.TutoGears},
                               {"helicopter start", controls.TutoStartHeli},
                               {"helicopter action", controls.TutoActionHeli},
                               {"rockets", controls.TutoActionHeliFire},
                               {"helicopter throttle", controls.TutoGazHeli},
                               {"helicopter stick", controls.TutoPadHeli},
                               {"paraglider", controls.TutoParaglider},
                               {"above the fire", controls.TutoAboveFire},
                               {"fill water", controls.TutoFillWater},
                               {"drop water", controls.TutoDropWaterAircraft}});

  // The vehicle's panel sets its buttons afresh whenever it is boarded.
  if (const Ref<VehiclePhysics>& vehicle = controls.MyVehicle) {
    // These entries exist only while a vehicle is held. A vehicle still held on foot at a retry
    // therefore adds "buttons" and "cap", which the first reading on foot lacked if nothing was
    // held then.
    state["buttons"] = ShownNames({{"aircraft action", controls.goActionAircraft},
                                   {"helicopter action", controls.goActionHeli},
                                   {"rockets", controls.goActionHeliFire},
                                   {"boost", controls.goNosButton}});
    state["cap"] = Cap(*vehicle);
    if (const auto* rough = vehicle->Owner().Get<Turbulence>()) {
      state["turbulence"] = fmt::format("{:.2f}", rough->turbulenceForce);
    }
  }
  return state;
}

// Needs both directions: the first loop finds entries that changed or vanished, the second those
// that only the retry has. The maps are sorted, so the entry reported is the first by name within
// its loop, not the first to have gone wrong.
void ExpectClean(const Leftovers& first, const Leftovers& retry, const std::string& when) {
  for (const auto& [what, was] : first) {
    const auto now = retry.find(what);
    const std::string seen = now == retry.end() ? "nothing" : now->second;
    if (seen != was) {
      throw CaseFailure(fmt::format("the retry {} had {} \"{}\" where the first try had \"{}\"",
                                    when, what, seen, was));
    }
  }
  // Entries in both maps were already found equal above, so only the names need checking here. For
  // example, a "magnet" entry in the retry alone passes the first loop and is caught by this one.
  for (const auto& [what, seen] : retry) {
    if (!first.contains(what)) {
      throw CaseFailure(fmt::format("the retry {} had {} \"{}\" left over", when, what, seen));
    }
  }
}

}  // namespace vandrel
