/*
 * Plays vehicles from end to end through the game's own controls: board at a base, travel a
 * course, come back or reach the next base, and step out. Each trial saves a position beside its
 * base before the world is entered, picks the vehicle at the nearest spawn, and hands the frames
 * to a pilot whose callback advances the game. Checks along the way throw CaseFailure, which ends
 * the trial, while measurements go into the figures. The id alone decides the base, so a vehicle
 * starts from the same place in each run, and HomeOf gives that place by the same rules.
 */
#include "playtest/vehicle_trials.h"

#include "content/island/island.h"
#include "content/kit/table.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/cars/car_design.h"
#include "core/particle_system_extension.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "player/character/character.h"
#include "playtest/aeroplane_pilot.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/boat_pilot.h"
#include "playtest/car_pilot.h"
#include "playtest/helicopter_pilot.h"
#include "playtest/helicopter_stick.h"
#include "playtest/playthrough.h"
#include "playtest/road_route.h"
#include "ui/manage_dialog.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/boat/boat_physics.h"
#include "vehicles/car/car_physics.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

/// In the order of the tour, which crosses the mountains and the sea.
constexpr std::array kAirfields{"middle", "japan",  "nuclear",  "lake",  "church",
                                "city",   "island", "campaign", "desert"};

/// Those that have a helicopter in free flight, round the island.
constexpr std::array kHelipads{"middle.helipad.1", "japan.helipad.1",  "nuclear.helipad.2",
                               "lake.helipad.1",   "church.helipad.1", "city.helipad.2",
                               "island.helipad.1", "port.helipad.1",   "campaign.helipad.1",
                               "desert.helipad.2", "track.helipad.1"};

/// The zones whose car parks the cars set out from, by id. Between them they cross every bridge.
constexpr std::array kCarParks{"island", "city",    "church", "track", "lake",
                               "port",   "nuclear", "desert", "japan"};

/// Where an aeroplane is boarded, and the strip that it flies from.
struct Base {
  Vec3 Stand;
  // For a seaplane this is a water lane, so that the flying code need not tell the two apart.
  Runway Strip;
};

Base Airfield(const std::string& zone) {
  return {Island().Place(zone + ".apron.1").Position, Island().RunwayNamed(zone)};
}

/// Between them, the aeroplanes use every base.
Base BaseOf(int id) {
  // Land aeroplanes take the airfields in turn: id 1 gets "middle", 9 gets "desert" and 10
  // "middle" again. Seaplanes have two waters, even ids at the port and odd ones at the lake.
  if (!DesignOf(static_cast<Config::AircraftEnum>(id)).IsSeaplane()) {
    return Airfield(kAirfields[(id - 1) % kAirfields.size()]);
  }
  const std::string zone = id % 2 == 0 ? "port" : "lake";
  return {Island().BerthNamed(zone + ".seaplane_jetty.head").Boat.Position,
          Island().WaterLaneNamed(zone)};
}

// The place is captured by value because the callback outlives this call.
Opening OwningAllAt(Vec3 place) {
  return {.Save = [place] {
    SaveEveryVehicleOwned();
    SaveLastPosition(place);
  }};
}

// Boards by way of the spawn nearest to `stand`, so the stand has to lie closer to the wanted
// spawn than to others. The world must hold at least one spawn, since the minimum of an empty list
// is undefined.
void BoardAt(Playthrough& play, Vec3 stand, int id) {
  play.EnterWorld();
  const auto distance = [&](SpawnOne* spawn) { return Distance(spawn->Owner().Position(), stand); };
  play.OpenPicker(*std::ranges::min(Object::FindAll<SpawnOne>(), {}, distance), false);
  play.Board(id);
}

void GetOut(Playthrough& play) {
  play.Click(Config::MyManageDialog->GetOutCar->GetBelow<Button>()->Owner());
  play.Wait(3);
  // Both must hold: control has gone back to the character, and the character stands on the ground
  // rather than being still on the way out.
  if (Config::PlayerControl != Config::PlayerControlEnum::Character ||
      Character::CurrentStatus() != Character::StatusEnum::Ground) {
    throw CaseFailure("the player is not back on foot");
  }
}

void LandOn(AeroplanePilot& pilot, const Runway& strip) {
  const Object& body = FlownAeroplane().Owner();
  const Runway used = FromNearerEnd(strip, body.Position());
  pilot.Land(used);
  pilot.Stop();
  // The resting place in the strip's own frame: x is the distance from the centre line and z the
  // distance from the threshold in use. On a strip 40 wide and 1500 long, x may be -20 to 20 and z
  // 0 to 1500.
  const Vec3 at = Inverse(used.Threshold.Rotation) * (body.Position() - used.Threshold.Position);
  if (std::abs(at.x) > used.Width / 2 || at.z < 0 || at.z > used.Length) {
    throw CaseFailure("it stopped off the strip at " + strip.Name);
  }
}

void FlyCircuit(const PlaySettings& settings, int id, Figures& figures) {
  const Base base = BaseOf(id);
  Playthrough play(settings, OwningAllAt(base.Stand));
  BoardAt(play, base.Stand, id);
  figures["vehicle"] = FlownAeroplane().Name;
  figures["base"] = base.Strip.Name;

  AeroplanePilot pilot([&] { play.Frame(); });
  pilot.TakeOff(base.Strip);
  const Pose climbing = FlownAeroplane().Owner().WorldPose();
  // A level frame 150 m above the climbing aeroplane. Only its heading is kept, since with its
  // pitch the points ahead would rise and those behind would sink. In this frame the circuit goes
  // 700 m ahead, then 700 m to the left and back until 900 m behind, which leaves room to turn in
  // for the landing.
  const Pose upwind{climbing.Position + kUp * 150.0f,
                    AngleAxis(Heading(climbing.Rotation * kForward), kUp)};
  pilot.FlyTo(upwind.Point({0, 0, 700}));
  pilot.FlyAlong(upwind.Point({-700, 0, 700}), upwind.Point({-700, 0, -900}), {.Throttle = 0.8f});
  LandOn(pilot, base.Strip);
  figures["touchdown_sink"] = std::round(10.0 * FlownAeroplane().colisionSpeedDown) / 10;
  pilot.StopAt(base.Strip.Along(base.Strip.Length / 2));
  GetOut(play);
  figures["seconds"] = std::lround(Time::Now());
}

/// The least agile aeroplane visits every airfield.
void FlyTour(const PlaySettings& settings, Figures& figures) {
  const Base home = Airfield(kAirfields.front());
  Playthrough play(settings, OwningAllAt(home.Stand));
  BoardAt(play, home.Stand, static_cast<int>(Config::AircraftEnum::A380));

  AeroplanePilot pilot([&] { play.Frame(); });
  for (size_t leg = 0; leg < kAirfields.size(); ++leg) {
    pilot.TakeOff(Airfield(kAirfields[leg]).Strip);
    // The next leg takes off from the strip landed on here, so the legs must stay in order. The
    // remainder brings the last one, from "desert", home to "middle".
    LandOn(pilot, Airfield(kAirfields[(leg + 1) % kAirfields.size()]).Strip);
  }
  GetOut(play);
  figures["seconds"] = std::lround(Time::Now());
}

/// From the helipad of one spawn to that of the next, with a hover and a leg along a line between.
const Helipad& PadOf(size_t index) {
  // Any index will do, as it wraps round the 11 pads: 22 gives the first and 23 the second. The
  // pad that one id flies to is therefore the one that the next id starts from.
  return Island().HelipadNamed(kHelipads[index % kHelipads.size()]);
}

void FlyHop(const PlaySettings& settings, int id, Figures& figures) {
  const Helipad from = PadOf(id), to = PadOf(id + 1);
  Playthrough play(settings, OwningAllAt(from.At.Position));
  BoardAt(play, from.At.Position, id);
  const HelicopterPhysics& heli = FlownHelicopter();
  figures["vehicle"] = heli.Name;
  figures["base"] = from.Name;

  HelicopterPilot pilot([&] { play.Frame(); });
  pilot.LiftOff();
  const Vec3 spot = from.At.Point({12, 25, 6});
  pilot.HoverAt(spot, 0.5f);
  // These frames pass through the playthrough and not the pilot. The drift is taken from the spot
  // itself, so whatever offset the pilot left counts towards the 2 m allowed.
  play.Wait(10);
  const float drift = Distance(heli.Owner().Position(), spot);
  figures["drift"] = std::round(10.0 * drift) / 10;
  if (drift > 2) throw CaseFailure("it does not hover hands-off");

  pilot.FlyAlong(from.At.Point({0, 60, 50}), from.At.Point({0, 120, 500}));
  Vec3 lawn = to.At.Point({0, 0, 27});  // another helicopter stands on the pad
  // The pad's frame gives a point level with the pad, while the ground beside it may be higher or
  // lower.
  lawn.y = SkylineAt(lawn);
  figures["touchdown_sink"] = std::round(10.0 * pilot.LandAt(lawn)) / 10;
  // Height is left out: only the distance over the ground has to be within 1 m.
  if (Length(Utils::ProjectXZ(heli.Owner().Position() - lawn)) > 1) {
    throw CaseFailure("it missed its spot at " + to.Name);
  }
  GetOut(play);
  figures["seconds"] = std::lround(Time::Now());
}

/// The berth of the spawn that offers that boat.
const Berth& BerthOf(int id) {
  // The first row that names the boat wins, and rows without a vehicle are passed over.
  for (const Table& row : Table::Load("spawns.json").Rows()) {
    if (row.Has("vehicle") && row["vehicle"].As<int>() == id) {
      return Island().BerthNamed(row["at"].As<std::string>());
    }
  }
  throw CaseFailure("no spawn offers the boat");
}

/// Points round a loop of open water off the berth, the first of them nearest to it.
std::vector<Vec3> OpenWaterLoop(const Berth& berth) {
  const Vec3 line = berth.Boat.Rotation * kForward;
  // Tries the widest circle first, and for each radius straight out before swinging to either
  // side. The first that fits is returned, so the order is the order of preference.
  for (const float radius : {150.0f, 110.0f, 80.0f}) {
    for (const float swing : {0.0f, 35.0f, -35.0f, 70.0f, -70.0f}) {
      const Vec3 out = AngleAxis(swing, kUp) * line;
      // The centre lies one radius beyond the point 70 m ahead of the berth, so that point is on
      // the circle whatever the swing, and starts the loop. Straight out with radius 150, the
      // centre is 220 m off.
      const Vec3 centre = berth.Boat.Point({0, 0, 70}) + out * radius;
      std::vector<Vec3> loop;
      bool open = true;
      // Wide of the circle too, since the boat cuts across from point to point.
      for (float turned = 0; turned < 360 && open; turned += 2.5f) {
        const Vec3 spoke = AngleAxis(turned, kUp) * out;
        // Samples reach further inwards than outwards, as the short cuts run inside the circle.
        // For radius 150 they go from 110 to 162 m from the centre.
        for (float wide = -40; wide <= 15 && open; wide += 4) {
          open = IsOpenWater(centre - spoke * (radius + wide));
        }
        // A point every 30 degrees, 12 in all. The steps of 2.5 are exact in a float, and the cast
        // makes 32.5 into 32, so no point comes twice.
        if (static_cast<int>(turned) % 30 == 0) loop.push_back(centre - spoke * radius);
      }
      const Vec3 from = berth.Boat.Point({0, 0, 70}), across = Cross(kUp, line);
      for (float along = 0; along <= Distance(from, loop.front()) && open; along += 3) {
        const Vec3 point = from + Normalized(loop.front() - from) * along;
        for (float wide = -20; wide <= 20 && open; wide += 4) {
          open = IsOpenWater(point + across * wide);
        }
      }
      if (open) return loop;
    }
  }
  throw CaseFailure("there is no open water off " + berth.Name);
}

/// From a berth out to sea, round a loop at speed, and back alongside.
void SailCircuit(const PlaySettings& settings, int id, Figures& figures) {
  const Berth& berth = BerthOf(id);
  Playthrough play(settings, OwningAllAt(berth.Boat.Position));
  BoardAt(play, berth.Boat.Position, id);
  const BoatPhysics& boat = FlownBoat();
  figures["vehicle"] = boat.Name;
  figures["base"] = berth.Name;

  // Peaks over the whole trip, renewed after each frame that the pilot runs. A raised bow is a
  // negative x rotation, hence the sign; heel counts to either side.
  float fastest = 0, bow_up = 0, heel = 0, wake = 0;
  BoatPilot pilot([&] {
    play.Frame();
    fastest = std::max(fastest, boat.Speed);
    bow_up = std::max(bow_up, -boat.boatRotation.x);
    heel = std::max(heel, std::abs(boat.boatRotation.z));
    wake = std::max(wake, GetEmissionRate(*boat.waterDragEffect));
  });
  pilot.SailTo(berth.Boat.Point({0, 0, 70}), 8);
  // Asks for 95% of the top speed where the check below wants 90%: a boat with a maximum of 20 is
  // sent at 19 and has to reach 18.
  pilot.SailRound(OpenWaterLoop(berth), 0.95f * boat.maxVelocity);
  // Its own berth has a new boat by now: it comes in at the jetty's head.
  const std::string zone = berth.Name.substr(0, berth.Name.find('.'));
  // The zone is the name up to its first dot, so "port.jetty.2" would lead to "port.jetty.head".
  const Pose head = Island().BerthNamed(zone + ".jetty.head").Boat;
  pilot.SailTo(head.Point({0, 0, 70}), 0.6f * boat.maxVelocity, 15);
  pilot.SailTo(head.Point({0, 0, 35}), 6, 8);
  pilot.StopAt(head.Position);
  figures["top_speed"] = std::round(10.0 * fastest) / 10;
  figures["bow_up"] = std::round(10.0 * bow_up) / 10;
  figures["heel"] = std::round(10.0 * heel) / 10;
  if (fastest < 0.9f * boat.maxVelocity) throw CaseFailure("it never got up to speed");
  if (bow_up < 2 || heel < 2 || wake <= 0) throw CaseFailure("it neither planed nor heeled");

  GetOut(play);
  if (Config::MyVandrel->audioSea->IsPlaying()) throw CaseFailure("the sea is still heard on foot");
  const Vec3 stand = Config::MyCharacter->Owner().Position();
  const Pose& deck = Island().BerthNamed(zone + ".jetty.head").Dry;
  // Height is checked on its own, because someone in the water right beside the jetty would pass
  // the check of distance.
  if (Distance(stand, deck.Position) > 20 || std::abs(stand.y - deck.Position.y) > 0.5f) {
    throw CaseFailure(
        fmt::format("the player stepped out at ({:.0f}, {:.1f}, {:.0f}), not onto the jetty",
                    stand.x, stand.y, stand.z));
  }
}

/// A car park: its gate onto the road, and its middle, where there is room to turn round.
struct CarPark {
  Pose Gate;
  Vec3 Middle;
};

CarPark CarParkOf(const std::string& zone) {
  const Pose& gate = Island().Place(zone + ".gate");
  // The middle is 20 m behind the gate, so a gate's pose has to face out of the car park.
  return {gate, gate.Point({0, 0, -20})};
}

/// The way to the nearest other car park that lies over a bridge.
std::pair<std::string, std::vector<RoadLeg>> BridgedTrip(const std::string& home) {
  std::pair<std::string, std::vector<RoadLeg>> nearest;
  float shortest = kInfinity;
  for (const Junction& junction : Island().Junctions) {
    if (!junction.Name.ends_with(".gate") || junction.Name == home + ".gate") continue;
    std::vector<RoadLeg> route = RouteBetween(home + ".gate", junction.Name);
    // An empty route has no bridge either, so a gate that cannot be reached is passed over here
    // too.
    if (std::ranges::none_of(route, [](const RoadLeg& leg) { return IsBridged(*leg.Along); })) {
      continue;
    }
    const std::vector<Vec3> points = PointsOf(route);
    float metres = 0;
    for (size_t i = 1; i < points.size(); ++i) metres += Distance(points[i - 1], points[i]);
    // Compares the length of the drive, not the distance between the gates; of two equal routes
    // the earlier stays.
    if (metres >= shortest) continue;
    shortest = metres;
    // Drops the five characters of ".gate": "city.gate" becomes "city".
    nearest = {junction.Name.substr(0, junction.Name.size() - 5), std::move(route)};
  }
  if (nearest.first.empty()) throw CaseFailure("no bridge can be reached from " + home);
  return nearest;
}

/// Out of a car park and along the roads, over a bridge, to another car park; round in it, and
/// back the same way to where it started.
std::string CarParkZoneOf(int id) { return kCarParks.at(static_cast<size_t>(id - kFirstCar)); }

void DriveCircuit(const PlaySettings& settings, int id, Figures& figures) {
  const std::string home = CarParkZoneOf(id);
  const Pose place = Island().Place(home + ".car.1");
  Playthrough play(settings, OwningAllAt(place.Position));
  BoardAt(play, place.Position, id);
  figures["vehicle"] = DrivenCar().Name;
  figures["base"] = home;

  const auto [away, route] = BridgedTrip(home);
  std::vector<RoadLeg> back(route.rbegin(), route.rend());
  // Turning the list round is not enough: each leg must also be driven the other way, or its
  // points would run against the journey.
  for (RoadLeg& leg : back) leg.Forwards = !leg.Forwards;
  const CarPark start = CarParkOf(home), turn = CarParkOf(away);

  CarPilot pilot([&] { play.Frame(); });
  // The car goes to the middle first, since that is where it has room to turn towards the gate.
  pilot.DriveTo(start.Middle);
  pilot.TurnRound(Heading(start.Gate.Position - start.Middle));
  pilot.DriveTo(start.Gate.Position, 30);
  pilot.DriveAlong(PointsOf(route), LanesOf(route));
  pilot.DriveTo(turn.Middle);
  pilot.TurnRound(Heading(turn.Gate.Position - turn.Middle));
  pilot.DriveTo(turn.Gate.Position, 30);
  pilot.DriveAlong(PointsOf(back), LanesOf(back));
  pilot.DriveTo(start.Middle);
  // The goal is 6 m ahead of the starting place, which leaves some of the 12 m allowed below for
  // stopping.
  pilot.DriveTo(place.Point({0, 0, 6}), 20, 2);
  pilot.Stop();
  figures["away"] = away;
  std::string bridges;
  for (const RoadLeg& leg : route) {
    // Names are parted by spaces. There is at least one, as BridgedTrip returns only routes with a
    // bridge.
    if (IsBridged(*leg.Along)) bridges += (bridges.empty() ? "" : " ") + leg.Along->Name;
  }
  figures["bridges"] = bridges;
  figures["straying"] = std::round(10.0 * pilot.Straying()) / 10;
  if (Distance(DrivenCar().Owner().Position(), place.Position) > 12) {
    throw CaseFailure("it stopped away from where it set out");
  }
  GetOut(play);
  figures["seconds"] = std::lround(Time::Now());
}

}  // namespace

// Relies on the ids rising from aeroplanes through cars and helicopters to boats: each test
// assumes that the ones before it failed. What remains is taken for a boat, and BerthOf throws if
// no spawn offers it.
Vec3 HomeOf(int id) {
  if (id < kFirstCar) return BaseOf(id).Stand;
  if (id < static_cast<int>(Config::HeliEnum::Ecureuil)) {
    return Island().Place(CarParkZoneOf(id) + ".car.1").Position;
  }
  if (id < static_cast<int>(Config::BoatEnum::JetskiSeadoo)) return PadOf(id).At.Position;
  return BerthOf(id).Boat.Position;
}

// An `only_id` of 0 means every vehicle and the tour as well. Another id leaves out the tour and
// keeps the case of that vehicle, and an id that no kind has gives an empty list.
std::vector<Case> VehicleTrials(const PlaySettings& settings, int only_id) {
  std::vector<Case> cases;
  if (only_id == 0) {
    cases.push_back({"aeroplane-tour", [settings](Figures& line) { FlyTour(settings, line); }});
  }
  // Each case is named after its kind and id: "boat-301".
  const auto add = [&](const char* kind, auto first, auto last,
                       void (*trial)(const PlaySettings&, int, Figures&)) {
    // Takes each kind's ids to be without gaps, both ends included.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
      if (only_id != 0 && id != only_id) continue;
      // bind_front keeps copies of the settings and the id, so a case can run after this function
      // has returned.
      cases.push_back({fmt::format("{}-{}", kind, id), std::bind_front(trial, settings, id)});
    }
  };
  add("aeroplane", Config::AircraftEnum::Cesna, Config::AircraftEnum::F14, FlyCircuit);
  add("helicopter", Config::HeliEnum::Ecureuil, Config::HeliEnum::V22Osprey, FlyHop);
  add("boat", Config::BoatEnum::JetskiSeadoo, Config::BoatEnum::OffshorePro, SailCircuit);
  add("car", Config::CarEnum::Zubra, Config::CarEnum::L12, DriveCircuit);
  return cases;
}

}  // namespace vandrel
