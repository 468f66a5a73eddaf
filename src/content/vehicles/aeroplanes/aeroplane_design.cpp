/*
 * Reads aeroplane designs from a table and turns the handling that a row asks for into the numbers
 * that the flight model works with at each step. Each row gives its shapes, engines and
 * undercarriage first, since the handling is worked out from the gear. Values outside their range,
 * or parts that do not make up an aeroplane, are refused while reading.
 */
#include "content/vehicles/aeroplanes/aeroplane_design.h"

#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

Powerplant ReadPowerplant(const Table& row, const PaintScheme& palette) {
  using enum Powerplant::Kind;
  Powerplant engine{
      .Type = row["kind"].Choice<Powerplant::Kind>({"propeller", "pusher", "fan", "nozzle"}),
      .At = row["at"].As<Vec3>(),
      .Radius = row["radius"].Float(0.1f, 5),
      .Paint = palette.Of(row)};
  // Blades are read just for the two propeller kinds, and a length and pylon just for a fan, so
  // other rows need not give them.
  if (engine.Type == Propeller || engine.Type == Pusher) engine.Blades = row["blades"].Int(2, 8);
  if (engine.Type == Fan) {
    engine.Length = row["length"].Float(0.5f, 10);
    engine.Pylon = row["pylon"].As<Vec3>();
  }
  return engine;
}

Undercarriage ReadUndercarriage(const Table& entry, const PaintScheme& palette) {
  const auto read_leg = [&](const Table& row) { return ReadGearLeg(row, palette); };
  Undercarriage gear{.Type = entry["kind"].Choice<Undercarriage::Kind>(
                         {"fixed", "retracting", "tailwheel", "floats"}),
                     .Ground = entry["ground"].Float(-10, 0),
                     .Legs = ReadEach(entry, "legs", read_leg),
                     .NoseZ = entry["nose"].Float(0.5f, 30),
                     .Main = entry["main"].As<Vec2>()};
  // Spray rises from the main gear's point unless the row names another.
  gear.Spray = entry.Or("spray", gear.Main);
  // Main.y is a distance along z. With the nose at 0.5 or more, this keeps the wheelbase above
  // zero for the steering angle in ReadHandling.
  if (gear.Main.y >= 0) entry["main"].Refuse("a point behind the centre of mass");
  if (gear.Type != Undercarriage::Kind::Floats && gear.Legs.size() < 2) {
    entry.Refuse("a nose or tail leg and a main leg");
  }
  return gear;
}

/// Turns what a designer asks for (degrees, seconds) into the flight model's steps and forces.
AircraftTuning ReadHandling(const Table& entry, const Table& curves, const Undercarriage& gear) {
  AircraftTuning tuning{
      .EasyPitch = !entry.Or("aerobatic", false),
      .InitEngineOn = false,
      .hasAnimGear = gear.Type == Undercarriage::Kind::Retracting,
      .hasWaterLanding = gear.Type == Undercarriage::Kind::Floats,
      .THRUST_MAXSPEED = entry["top_speed"].Float(20, 200),
      .SPEEDPOURCENT_ASCENSION = 0.15f,
      .THRUST_DECROCHE_CURVE = curves["stall"].As<Curve>(),
      .ALLCONTROL_SPEED_CURVE = curves["authority"].As<Curve>(),
      .GROUND_THRUST_CURVE = curves["ground_thrust"].As<Curve>(),
      .COEF_ASCENSION_CURVE = curves["climb"].As<Curve>(),
      .GROUND_TURN_CURVE = curves["ground_turn"].As<Curve>(),
      .PITCH_HD_BYSPEED_CURVE = curves["aerobatic_pitch"].As<Curve>(),
  };
  // The share of full thrust gained in a step: a spool time of 4 s with steps of 0.02 s would give
  // 0.005, or 200 steps.
  tuning.THRUST_GOAL_ACC = Time::kStep / entry["spool_seconds"].Float(0.5f, 10);
  // The steering angle whose tangent is wheelbase over turning radius: a nose at 3, a main gear at
  // -1 and a radius of 4 give 45 degrees.
  tuning.GROUND_TURN_MAX =
      Degrees(std::atan((gear.NoseZ - gear.Main.y) / entry["taxi_radius"].Float(2, 100)));

  const float turn_rate = entry["turn_rate"].Float(5, 90);
  // Aerobatic aeroplanes take plain rates, made into degrees a step, and return here with the EZ
  // values left at their defaults.
  if (!tuning.EasyPitch) {
    tuning.PITCH_HD_SPEED = entry["pitch_rate"].Float(10, 180) * Time::kStep;
    tuning.ROLL_HD_SPEED = entry["roll_rate"].Float(10, 360) * Time::kStep;
    tuning.TURN_HD_SPEED = turn_rate * Time::kStep;
    tuning.TURN_HD_FORCE_DECROCHE = 0.15f;
    return tuning;
  }

  const float response = entry["response_seconds"].Float(0.1f, 3);
  // The response time counted in steps: 0.5 s would be 25 steps of 0.02 s.
  tuning.PITCH_EZ_SPEED = tuning.ROLL_EZ_SPEED = response / Time::kStep;
  tuning.PITCH_EZ_MAX = entry["pitch"].Float(5, 60);
  tuning.ROLL_EZ_MAX = entry["bank"].Float(5, 70);
  // Enough to roll from full bank on one side to full bank on the other in the response time: 45
  // degrees over 25 steps gives 3.6 a step.
  tuning.ROLL_EZ_ATT = 2 * tuning.ROLL_EZ_MAX / tuning.ROLL_EZ_SPEED;

  // It turns about its own banked axis, which carries the nose down as well as round. The nose is
  // raised by just as much, so that a full turn holds its height.
  const float bank = Radians(tuning.ROLL_EZ_MAX);
  // Only the cosine of the bank goes into the heading, so 20 degrees a second at a bank of 60
  // needs a yaw of 40. The limit of 70 on the bank keeps the divisor well above zero.
  const float yaw_rate = turn_rate / std::cos(bank);
  // The push that holds a steady spin when drag is taken after it in each step: w = (w + F * step)
  // * (1 - drag * step), solved for F. Drag times step must stay below 1.
  tuning.TURN_EZ_FORCE =
      Radians(yaw_rate) * kAeroplaneAngularDrag / (1 - kAeroplaneAngularDrag * Time::kStep);
  constexpr float kSpinLag = 0.965f;  // its spin trails its axis, and drops the nose a little less
  // The sine gives the rate at which the nose drops, and the response time turns that into an
  // angle: a yaw of 40 at a bank of 60 with 0.5 s gives about 16.7 degrees.
  tuning.TURN_DECROCHE = kSpinLag * yaw_rate * std::sin(bank) * response;
  return tuning;
}

AeroplaneDesign ReadAeroplane(const Table& row, const Table& curves, int id) {
  const PaintScheme palette(row["paints"]);
  const auto body = [&](const Table& entry) { return ReadBodyShape(entry, palette); };
  const auto surface = [&](const Table& entry) { return ReadLiftingSurface(entry, palette); };
  const auto engine = [&](const Table& entry) { return ReadPowerplant(entry, palette); };
  const auto strut = [&](const Table& entry) { return ReadStrut(entry, palette); };

  AeroplaneDesign design{
      .Listing = ReadCatalogueRow(row, id, id),
      .Sounds = ReadEngineSounds(row["sound"]),
      .DisplaySmoke = row.Or("display_smoke", false),
      .Fuselage = body(row["fuselage"]),
      .Canopy = row.Has("canopy") ? std::optional(body(row["canopy"])) : std::nullopt,
      .Bodies = ReadEach(row, "bodies", body),
      .Wings = ReadEach(row, "wings", surface),
      .Tailplane = surface(row["tailplane"]),
      .Fins = ReadEach(row, "fins", surface),
      .Strakes = ReadEach(row, "strakes", surface),
      .Struts = ReadEach(row, "struts", strut),
      .Engines = ReadEach(row, "engines", engine),
      .Gear = ReadUndercarriage(row["gear"], palette),
      .Seat = row["seat"].As<Vec3>(),
      .Eye = row["eye"].As<Vec3>()};
  if (design.Wings.empty() || design.Fins.empty() || design.Engines.empty()) {
    row.Refuse("a wing, a fin and an engine");
  }
  // Has to follow the initialiser, as it reads the finished gear.
  design.Tuning = ReadHandling(row["handling"], curves, design.Gear);
  return design;
}

}  // namespace

// Half the widest station of the fuselage, which must have at least one.
float AeroplaneDesign::HalfWidth() const {
  return std::ranges::max(Fuselage.Stations, {}, &BodyStation::Width).Width / 2;
}

// One set of curves serves every aeroplane in the table.
std::vector<AeroplaneDesign> ReadAeroplanes(const Table& table) {
  const Table& curves = table["curves"];
  return ReadRows(table["aeroplanes"], 1,
                  [&](const Table& row, int id) { return ReadAeroplane(row, curves, id); });
}

}  // namespace vandrel
