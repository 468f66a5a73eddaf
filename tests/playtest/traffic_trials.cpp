#include "playtest/traffic_trials.h"

#include "content/island/island.h"
#include "core/config.h"
#include "missions/spawn_one.h"
#include "platform/storage.h"
#include "playtest/foot_pilot.h"
#include "playtest/helicopter_pilot.h"
#include "playtest/playthrough.h"
#include "playtest/traffic_watch.h"

namespace vandrel {
namespace {

constexpr float kMinutes = 10;
constexpr float kLowestAllowed = 0.5f;  ///< metres below the road, for a car being set down

/// Traffic is left out at low quality, which a machine without a graphics card starts at.
void SaveMediumQuality() { Preferences::SetInt("quality", QualityMedium); }

void Judge(const TrafficWatch& watch, Figures& figures) {
  watch.Report(figures);
  figures["seconds"] = std::lround(Time::Now());
  if (watch.MostCars() == 0) throw CaseFailure("no traffic came");
  if (watch.Touching() > 0) throw CaseFailure("two traffic cars ran into each other");
  if (watch.Stuck() > 0) throw CaseFailure("a traffic car stood still with the road clear");
  if (watch.Lowest() > kLowestAllowed) throw CaseFailure("a traffic car sank into the ground");
}

/// On foot from the apron to the airfield's gate, where its road ends, for ten minutes.
void WatchGate(const PlaySettings& settings, const std::string& zone, Figures& figures) {
  const Vec3 apron = Island().Place(zone + ".apron.1").Position;
  Playthrough play(settings, {.Save = [apron] {
                     SaveMediumQuality();
                     SaveLastPosition(apron);
                   }});
  play.EnterWorld();
  TrafficWatch watch;
  FootPilot walker([&] {
    play.Frame();
    watch.Look();
  });
  walker.WalkTo(Island().Place(zone + ".gate").Position, 4);
  while (Time::Now() < kMinutes * 60) {
    play.Frame();
    watch.Look();
  }
  Judge(watch, figures);
}

/// Low along the roads from the city to the church and the lake, and back, for ten minutes.
void WatchFromAbove(const PlaySettings& settings, Figures& figures) {
  const Helipad pad = Island().HelipadNamed("city.helipad.2");
  Playthrough play(settings, {.Save = [&] {
                     SaveMediumQuality();
                     SaveEveryVehicleOwned();
                     SaveLastPosition(pad.At.Position);
                   }});
  play.EnterWorld();
  const auto distance = [&](SpawnOne* spawn) {
    return Distance(spawn->Owner().Position(), pad.At.Position);
  };
  play.OpenPicker(*std::ranges::min(Object::FindAll<SpawnOne>(), {}, distance), false);
  play.Board(static_cast<int>(Config::HeliEnum::Ecureuil));

  TrafficWatch watch;
  HelicopterPilot pilot([&] {
    play.Frame();
    watch.Look();
  });
  pilot.LiftOff(30);
  const HoverStyle slow{.Speed = 25, .Clearance = 40};
  const std::array stops{"city.centre", "city.east", "church.square", "lake.turn", "city.north"};
  for (size_t leg = 0; Time::Now() < kMinutes * 60; ++leg) {
    const std::string stop = stops[leg % stops.size()];
    const auto junction = std::ranges::find(Island().Junctions, stop, &Junction::Name);
    const Vec3 point =
        junction != Island().Junctions.end() ? junction->Position : Island().Place(stop).Position;
    pilot.FlyTo(point + kUp * 60.0f, slow, 30);
  }
  Judge(watch, figures);
}

}  // namespace

std::vector<Case> TrafficTrials(const PlaySettings& settings) {
  return {{"traffic-city", [=](Figures& line) { WatchGate(settings, "city", line); }},
          {"traffic-church", [=](Figures& line) { WatchGate(settings, "church", line); }},
          {"traffic-flight", [=](Figures& line) { WatchFromAbove(settings, line); }}};
}

}  // namespace vandrel
