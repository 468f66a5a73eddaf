/*
 * Builds the menu's backdrop: a helicopter close by and an aeroplane farther off, which sway in
 * place while clouds pass at 60 m/s and so seem to fly. The station holds an aircraft's place and
 * attitude, and the looping clip moves only the child below it. Build hands the group to the
 * menu's screens as their 3D model.
 */
#include "content/scenes/scenes.h"
#include "content/scenes/stage.h"
#include "content/screens/menu_screens.h"
#include "content/screens/notices.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/helicopters/helicopter.h"
#include "platform/animation.h"
#include "ui/menu/menu46.h"
#include "ui/menu/menu_props.h"

namespace vandrel {
namespace {

/// A place in the formation, which rides the air with a rhythm of that many seconds.
Object& AddStation(Object& flight, Vec3 position, Vec3 attitude, float rhythm) {
  // Position and rotation end where they begin, so the loop has no jump. With a rhythm of 7 the
  // aircraft is highest at 2.52 s, banks furthest at 3.5 s and is lowest at 5.04 s.
  const AnimationClip sway{
      .Length = rhythm,
      .Loop = true,
      .Joints = {{.Position = {{0, kZero},
                               {0.36f * rhythm, {0, 0.3f, 0}},
                               {0.72f * rhythm, {0, -0.2f, 0}},
                               {rhythm, kZero}},
                  .Rotation = {{0, kZero}, {rhythm / 2, {-2, 3, -7}}, {rhythm, kZero}}}}};
  // Two objects are needed because the clip sets the position outright: on the station itself it
  // would pull the aircraft to the flight's origin.
  Object& aircraft = flight.AddChild("Station", position, FromEuler(attitude)).AddChild("Aircraft");
  aircraft.Add<Animator>(AnimationGraph({.States = {{"Sway", sway}}, .Entry = "Sway"}));
  return aircraft;
}

Object& AddFlyBy(Object& scene) {
  Object& flight = scene.AddChild("Fly-by");

  Object& leader = AddStation(flight, {3.6f, -2.2f, 19}, {9, 228, -6}, 7);
  const HelicopterModel helicopter = AddHelicopterModel(leader, Config::HeliEnum::Ecureuil);
  for (const Ref<Object>& blur : helicopter.Blurs) blur->SetActive(true);
  auto& rotors = leader.Add<RotateHeliMenu>();
  // front() requires that the model has at least one main rotor.
  rotors.transform1 = helicopter.Rotors.front();
  rotors.transform2 = helicopter.TailRotor;
  rotors.RotarSpeed1 = 900;
  rotors.RotarSpeed2 = 1800;

  // Rhythms of 7 and 9 seconds come back into step only every 63 seconds, so the pair does not bob
  // as one.
  Object& wingman = AddStation(flight, {13, 6, 42}, {4, 222, -12}, 9);
  for (const Ref<Object>& propeller :
       AddAeroplaneModel(wingman, Config::AircraftEnum::Cesna).Blades) {
    auto& spin = propeller->Add<RotationModel>();
    spin.direction = kForward;
    spin.speed = 1300;
  }
  return flight;
}

void Build(Object& scene) {
  AddStage(scene, {kZero, FromEuler({2, 0, 0})}, 40, 60);
  AddMenuScreens(scene).my3DModel = AddFlyBy(scene);
  AddToasts(scene);
}

}  // namespace

SceneRecipe MenuScene() { return {Build}; }

}  // namespace vandrel
