#include "content/island/onlookers.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sound.h"
#include "content/kit/theme.h"
#include "content/missions/banner.h"
#include "content/missions/props.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/nature/weather_scene.h"
#include "content/screens/cues.h"
#include "missions/blocks/checklist.h"
#include "missions/blocks/zones.h"
#include "missions/scripts/basejump_chekpoint.h"
#include "missions/scripts/emergency_engine.h"
#include "missions/scripts/emergency_landing.h"
#include "missions/scripts/pub_main.h"
#include "missions/scripts/razmotte.h"
#include "missions/scripts/tempest_main.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "world/billboards.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

/// A two-tone cockpit alarm, as a loop.
AudioClip AlarmClip() {
  return Synthesise(1.1f, [] {
    const auto pitch = [](float t) { return std::fmod(t, 0.5f) < 0.25f ? 880.0f : 660.0f; };
    return Sound::Tone(Wave::Square, pitch, 1.1f).LowPass(2400).Normalise(0.45f).Loop(1);
  });
}

/// Metal that tears loose with a thud.
AudioClip WrenchClip() {
  return Synthesise(0.7f, [] {
    Sound clang = Sound::Harmonics({1, 0.6f, 0.4f, 0.3f}, {{0, 310}, {0.7f, 240}}, 0.7f);
    clang.Decay(0.09f);
    return Sound::Noise(NoiseColor::Brown, 0.7f, 7)
        .LowPass({{0, 2600}, {0.7f, 180}})
        .Decay(0.12f)
        .Mix(clang, 0.6f)
        .Overdrive(2)
        .Fade(0.002f, 0.2f)
        .Normalise(0.8f);
  });
}

/// Dark smoke that hangs in the air where the aeroplane has been.
Object& AddSmokeTrail(Object& root) {
  Object& trail = root.AddChild("Smoke trail");
  trail.Add<ParticleSystem>(
      ParticleSettings{.MaxParticles = 600,
                       .EmissionRate = 70,
                       .Shape = {.Radius = 0.6f, .Angle = 10},
                       .StartLifetime = {6, 8},
                       .StartSpeed = {0.5f, 2},
                       .StartSize = {2.5f, 3.5f},
                       .StartColor = {Color::Hex(0x2e2b2a, 0.75f), Color::Hex(0x55504c, 0.6f)},
                       .Spin = {-20, 20},
                       .Acceleration = kUp * 0.6f,
                       .Drag = 0.4f,
                       .SizeOverLife = {{0, 0.7f}, {1, 5}},
                       .AlphaOverLife = {{0, 0.8f}, {0.05f, 1}, {1, 0}}});
  trail.SetActive(false);
  return trail;
}

/// A pin over a spot of the table, for the map to point at.
Object& AddMarker(MissionScript& script, const Table& spot, const char* name, Color color) {
  Object& marker = script.Owner().AddChild(name, ReadSpot(spot).Position);
  AddPin(marker, color, 12);
  return marker;
}

/// "planned": where the flight was meant to go, and maybe "checklist": true.
template <class Script>
Script& AddEmergency(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  if (!script.Star1Pos) mission.Refuse("an entry \"stars\"");
  if (mission.Or("checklist", false)) script.myCheckList = root.Add<ChecklistInstruction>();
  script.DestinationPos1 = AddMarker(script, mission["planned"], "Planned", theme::kLeaf);
  script.DestinationPos = script.DestinationPos1;
  script.audioWarning = AddCue(root, AlarmClip(), 0.35f);
  script.audioWarning->Loop = true;
  script.audioDetach = AddCue(root, WrenchClip(), 0.8f);
  script.SmokeEffect = AddSmokeTrail(root);
  return script;
}

/// {"at": spot on the water, "radius": metres}: a ring of light floating where it must come down.
void BuildEmergencyLanding(Object& root, const Table& mission) {
  auto& script = AddEmergency<EmergencyLanding>(root, mission);
  const Table& ditch = mission["ditch"];
  const float radius = ditch["radius"].Float(20, 400);
  Object& water = AddMarker(script, ditch["at"], "Ditch", theme::kAmber);
  auto& ring = water.AddChild("Ring", kUp * 0.4f)
                   .Add<MeshRenderer>(
                       Share(MeshBuilder().Torus(kZero, kUp, radius, 0.03f * radius, 40).Build()),
                       MakeMaterial({.Tint = theme::kAmber, .Lit = false}));
  ring.CastsShadow = false;
  script.DestinationPos2 = water;
}

/// Rain at dusk, lightning, and wind that shakes the aeroplane or the helicopter on the way to the
/// end zone. It may also have "water": true and "turbulence": the aeroplane's strength.
void BuildStormFlight(Object& root, const Table& mission) {
  auto& script = AddScript<TempestMain>(root, mission);
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  if (!script.Star1Pos) mission.Refuse("an entry \"stars\"");
  script.DestinationPos->Need<EndMission>().SetEvent.Subscribe(script,
                                                               &TempestMain::EventEndMission);
  script.TotalStars = script.Star2Pos ? 2 : 1;
  script.LandWater = mission.Or("water", false);
  script.MaxTurbulence = mission.Or("turbulence", script.MaxTurbulence);
  if (mission.Or("checklist", false)) script.myCheckList = root.Add<ChecklistInstructionHeli>();

  Object& storm = root.AddChild("Storm");
  StormEffects().Build(storm);
  storm.SetActive(false);
  script.TempestFX = storm;
}

/// From the spawn's spot, on foot, through the rings to the end zone, whose pad blinks once they
/// are all passed.
void BuildBaseJump(Object& root, const Table& mission) {
  auto& script = AddScript<BasejumpChekpoint>(root, mission);
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  if (!script.Star2Pos) mission["stars"].Refuse("two stars");
  const Pose start = ReadSpot(mission["spawn"]["at"]);
  script.StartPos = root.AddChild("Jump off", start.Position, start.Rotation);
  const Vec2 pad = mission["finish"]["size"].As<Vec2>();
  script.myHelipadWarn = AddPadMarker(*script.DestinationPos, std::min(pad.x, pad.y) / 3);
}

/// The pin over an end zone, which a script may hide until the landing is asked for.
Object& PinOf(const Object& zone) { return zone.NeedBelow<BillBoardTarget>().Owner(); }

/// Low over the ground to the "plant", and then down in the end zone. "three_stars" is the height
/// in metres that costs a star.
void BuildLowLevel(Object& root, const Table& mission) {
  auto& script = AddScript<Razmotte>(root, mission);
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  if (!script.Star1Pos) mission.Refuse("an entry \"stars\"");
  if (mission["three_stars"].Float(1, 29) >= script.MaxDistance) mission.Refuse("a height");
  script.DestinationPos2 = PinOf(*script.DestinationPos);
  script.DestinationPos1 = AddMarker(script, mission["plant"], "Plant", theme::kAmber);
  script.DestinationPos = script.DestinationPos1;
}

/// {"at": spot, "size": [across, along], "height": metres}: where the player's vehicle is reported
/// in and out of, with a pin at its foot.
Object& AddViewingZone(MissionScript& script, const Table& zone) {
  const Pose at = ReadSpot(zone["at"]);
  const auto size = zone["size"].As<Vec2>();
  const float height = zone["height"].Float(10, 1000);
  Object& object = script.Owner().AddChild("Viewing zone", at.Position, at.Rotation);
  auto& trigger = object.Add<BoxCollider>();
  trigger.Size = {size.x, height, size.y};
  trigger.Center = kUp * (height / 2);
  trigger.SetTrigger(true);
  AddPin(object, theme::kSun, 14);
  return object;
}

/// Tows the words of "banner" to and fro over the "tourists" (spots) in the "viewing" zone, then
/// comes down on "landing", on water.
void BuildBannerTow(Object& root, const Table& mission) {
  auto& script = AddScript<PubMain>(root, mission);
  if (!script.Star2Pos) mission["stars"].Refuse("two stars");
  if (!mission["spawn"].Or("water", false)) mission["spawn"].Refuse("a seaplane's spawn");
  script.DestinationPos = AddMarker(script, mission["landing"], "Landing", theme::kLeaf);

  Object& beach = AddViewingZone(script, mission["viewing"]);
  beach.Add<FlyingZone>().SetEvent.Subscribe(script, &PubMain::EventFlyingZone);
  script.DestinationPosTourist = beach;
  int variety = 0;
  for (const Table& spot : mission["tourists"].Rows()) {
    const Pose at = ReadSpot(spot);
    MakeOnlooker(root.AddChild("Tourist", at.Position, at.Rotation), variety++);
  }
  script.Pub = AddTowedBanner(root, mission["banner"].As<std::string>());
}

/// A glide down to the runway of "finish" once the engines have died, or with "anywhere": true to
/// any field; "failure_seconds" after the take-off.
void BuildEngineFailure(Object& root, const Table& mission) {
  auto& script = AddEmergency<EmergencyEngine>(root, mission);
  script.TimeleftFailure = mission.Or("failure_seconds", script.TimeleftFailure);
  if (mission.Or("anywhere", false)) {
    script.LandSpecificRunway = false;
    script.msgWarning2 = "It doesn't work. Land on the first <color=orange>field</color> you see";
    return;
  }
  const auto* zone = root.GetBelow<EndMission>();
  if (!zone) mission.Refuse("an entry \"finish\"");
  script.DestinationPos2 = PinOf(zone->Owner());
}

}  // namespace

StageBuilders AirMissionStages() {
  return {
      {"EmergencyLanding", BuildEmergencyLanding},
      {"TempestMain", BuildStormFlight},
      {"BasejumpChekpoint", BuildBaseJump},
      {"Razmotte", BuildLowLevel},
      {"PubMain", BuildBannerTow},
      {"EmergencyEngine", BuildEngineFailure},
  };
}

}  // namespace vandrel
