/*
 * Describes the open world as a recipe with two stages. Prepare does the heavy work on models and
 * island ahead of time, and Build then puts the scene together from its parts. The parts depend on
 * each other: the weather, the island and the screens are created first, and their objects are
 * handed to the quality settings, the world and the developer tools. The order of calls in Build
 * follows from this.
 */
#include <future>

#include "content/island/island.h"
#include "content/kit/table.h"
#include "content/missions/hidden_star_field.h"
#include "content/missions/mission_list.h"
#include "content/missions/mission_sign.h"
#include "content/missions/spawns.h"
#include "content/nature/weather_scene.h"
#include "content/player/characters.h"
#include "content/player/player_rig.h"
#include "content/scenes/scenes.h"
#include "content/screens/cues.h"
#include "content/screens/game_screens.h"
#include "content/screens/notices.h"
#include "content/screens/symbols.h"
#include "content/traffic/traffic.h"
#include "content/traffic/traffic_car.h"
#include "content/vehicles/catalogue.h"
#include "core/active_in_debug.h"
#include "core/debug_mission.h"
#include "core/manage_object.h"
#include "core/manage_quality.h"
#include "core/start_up.h"
#include "core/take_screenshot.h"
#include "missions/hidden_stars.h"
#include "missions/manage_mission.h"
#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "platform/terrain.h"
#include "player/camera/camera_move.h"
#include "ui/dev/debug_material.h"
#include "ui/dev/generate_map.h"
#include "ui/dev/grass_creator_debug.h"
#include "world/weather_change.h"

namespace vandrel {
namespace {

void AddQuality(Object& scene, const IslandObjects& island, WeatherChange& weather) {
  Object& object = scene.AddChild("Quality");
  auto& quality = object.Add<ManageQuality>();
  quality.mainTerrain = island.Land;
  // Needs the chase camera in the scene, so the player's rig must have been added before.
  quality.allCamera = {scene.NeedBelow<CameraMove>().Owner().Need<Camera>()};
  quality.HideObjects = {island.Details};
  quality.WeatherDome = weather.Owner().FindChild("Dome");
  // The traffic is created here, as a side effect of setting up quality, because the quality
  // settings hold on to it.
  quality.myFTS = AddTraffic(scene);
  object.Add<ManageObject>();
}

void AddSharedSounds(Vandrel& world) {
  // The sources all sit on the world's own object, one for each cue, so one cue can sound while
  // another is playing.
  Object& speakers = world.Owner();
  const CueSet& cues = Cues();
  world.audioOK = AddCue(speakers, cues.Good);
  world.audioKO = AddCue(speakers, cues.Bad);
  world.audioLink = AddCue(speakers, cues.PickUp);
  world.audioHit = AddCue(speakers, cues.Hit);
  world.audioHitWood = AddCue(speakers, cues.Knock);
  world.audioOn = AddCue(speakers, cues.On);
  world.audioOff = AddCue(speakers, cues.Off);
  world.audioSea = AddCue(speakers, cues.Sea);
  world.audioSea->Loop = true;
}

Vandrel& AddOpenWorld(Object& scene, const IslandObjects& island, WeatherChange& weather) {
  Object& root = scene.AddChild("Vandrel");
  root.Add<ManageMission>();
  auto& world = root.Add<Vandrel>();
  world.myWeather = weather;
  world.WaterContainer = island.Waters;
  // This container and the one for spawns start empty; Build fills them once the world is
  // returned.
  world.MissionContainer = root.AddChild("Missions");
  world.SpawnContainer = root.AddChild("Spawns");
  world.DetachedVehicleContainer = root.AddChild("Taken vehicles");
  world.HiddenStars = AddHiddenStars(root);
  world.StarOn = StarSurface(true);
  world.StarOff = StarSurface(false);
  world.sStarOn = StarSprite(true);
  world.sStarOff = StarSprite(false);
  AddSharedSounds(world);
  return world;
}

/// Only in developer mode: the on-foot mission jumper, the map picture, the switches of the land's,
/// water's and houses' looks, the grass grid's check, and screenshots.
void AddDeveloperTools(Object& scene, const Vandrel& world, const IslandObjects& island) {
  // The tools get references to the world's containers and the island's parts, so they come after
  // both.
  Object& tools = scene.AddChild("Developer");
  tools.Add<ActiveInDebug>();
  tools.Add<DebugMission>();
  tools.Add<TakeScreenshot>();
  tools.Add<GenerateMap>().AllMissions = world.MissionContainer;
  auto& looks = tools.Add<DebugMaterial>();
  looks.t = island.Land;
  looks.water = island.Waters;
  looks.building = island.Houses;
  tools.Add<GrassCreatorDebug>().terrain = island.Land;
}

void Build(Object& scene, int start_mission) {
  scene.AddChild("StartUp").Add<StartUp>();
  AddPlayerRig(scene);
  AddVehicleCatalogue(scene);
  AddToasts(scene);
  WeatherChange& weather = AddWeather(scene);
  const IslandObjects island = BuildIsland(scene);
  // Looks up the camera from AddPlayerRig and the dome below the weather, so it must follow both.
  AddQuality(scene, island, weather);

  const GameScreens screens = AddGameScreens(scene);
  // The weather exists before the screens do, so its clock can only be connected here.
  weather.ClockTime = screens.Clock;

  Vandrel& world = AddOpenWorld(scene, island, weather);
  // The same icons go to the world and to AddMissions, so both work on one set.
  world.AllMissionMapUI = screens.MapIcons;
  const std::vector<MissionOne*> missions = AddMissions(*world.MissionContainer, screens.MapIcons);
  AddFreeSpawns(*world.SpawnContainer);
  // Missions are numbered from 1, and 0 means none: mission 1 is at index 0. A number outside the
  // list makes at() throw instead of starting a wrong mission.
  if (start_mission != 0) world.DEBUGMission = missions.at(start_mission - 1);
  AddDeveloperTools(scene, world, island);
  // Every table of the world has been read by now, unless it is not drawn: then no model is made.
  if (Graphics::Get().Draws()) Table::RefuseUnasked();
}

}  // namespace

SceneRecipe FreeFlightScene(int start_mission) {
  // Asked once, as the recipe is made, so that Prepare uses one answer throughout.
  const bool drawn = Graphics::Get().Draws();
  // The mission's number is kept inside the Build function, which takes it out and leaves 0.
  // FreeFlightScene(3) therefore builds with mission 3 the first time and with none after that, as
  // long as the same recipe is used.
  return {
      // Only the first visit is the developer's start: the menu's Play then works as usual.
      .Build =
          [start_mission](Object& scene) mutable { Build(scene, std::exchange(start_mission, 0)); },
      .Prepare =
          [drawn] {
            // The models are sculpted on every core while the island is laid out.
            auto models = std::async(drawn ? std::launch::async : std::launch::deferred, [] {
              // These three run one after another on a second thread while PrepareIsland runs on
              // this one, so they must not change anything that the island's preparation also
              // uses.
              PrepareFigures();
              PrepareVehicles();
              PrepareTrafficCars();
            });
            PrepareIsland(drawn);
            // Waits for the models and passes on an exception thrown while making them. When
            // nothing is drawn the task is deferred and never asked for, so it does not run at all
            // and no models are made.
            if (drawn) models.get();
          },
  };
}

}  // namespace vandrel
