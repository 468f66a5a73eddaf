/*
 * Photographs the player's controls, flight and figures on an offscreen stage, writing each
 * picture as a PNG into one folder. The case builds a single studio and passes it through the
 * scenes in turn, so what one scene leaves switched on or off carries over to the next. The
 * controls come first and end with their groups hidden, the paraglider scene shows the walking
 * group again, and the whole canvas is hidden before the line-ups.
 */
#include "playtest/player_shots.h"

#include "content/nature/climate.h"
#include "content/player/characters.h"
#include "platform/animation.h"
#include "platform/sky.h"
#include "platform/storage.h"
#include "platform/window.h"
#include "playtest/save_shot.h"
#include "support/player_stage.h"

namespace vandrel {

namespace {

class Studio {
 public:
  explicit Studio(std::filesystem::path folder) : folder_(std::move(folder)) {
    Runtime::Install<Window>(WindowSettings{.Offscreen = true});
    Runtime::Install<Graphics>(MakeGlRenderer());
    BuildPlayerStage();
    Instantiate({"Sky", [](Object& sky) { sky.Add<WeatherSystem>(LoadClimate()); }});
    Wait(1);
  }

  // Runs whole steps, so a wait shorter than one step still runs a frame.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += Time::kStep) runtime_.Frame();
  }

  // Runs no frame of its own: the picture shows whatever the last wait left, so changes need a
  // wait first.
  void Shoot(std::string_view name) {
    runtime_.Draw();
    const auto file = folder_ / fmt::format("{}.png", name);
    SaveShot(Graphics::Get().ReadScreen(), file);
  }

 private:
  // Members are built in this order and destroyed in reverse, so the storage outlives the runtime.
  std::filesystem::path folder_;
  Storage storage_;
  Runtime runtime_;
};

void ShootControls(Studio& studio) {
  const ControlManager& control = *Config::MyControl;
  control.CanvasCharacterControl->SetActive(false);
  for (const Ref<Object>& hint :
       {control.TutoStart, control.TutoGaz, control.TutoPad, control.TutoStartHeli,
        control.TutoGazHeli, control.TutoActionHeliFire}) {
    hint->SetActive(true);
  }
  Config::MyControl->SetActionAircraftBT(false);
  Config::MyControl->SetActionHeliBT(ControlManager::HeliButtons::Rockets);

  for (const auto& [name, group] : {std::pair{"on-foot", control.CanvasCharacterControl},
                                    {"aeroplane", control.CanvasAirplaneControl},
                                    {"helicopter", control.CanvasHeliControl},
                                    {"car", control.CanvasCarControl},
                                    {"boat", control.CanvasBoatControl}}) {
    group->SetActive(true);
    // A press from each device goes in before its picture, so that the controls are seen just
    // after that device was used. Down and up are posted together, which leaves no key held.
    for (const auto& [device, key] :
         {std::pair{"keyboard", Key::Z}, {"gamepad", Key::PadLeftStickClick}}) {
      Input::Post(KeyEvent{key, true});
      Input::Post(KeyEvent{key, false});
      studio.Wait(0.1f);
      studio.Shoot(fmt::format("controls-{}-{}", name, device));
    }
    group->SetActive(false);
  }
}

void ShootParaglider(Studio& studio) {
  Config::MyControl->CanvasCharacterControl->SetActive(true);
  // Starts 120 above the origin, high enough to be still falling after 3.5 seconds and then to
  // glide for another 3.
  Config::MyCharacter->ForcePositionRotation(kUp * 120.0f, kForward);
  studio.Wait(3.5f);
  studio.Shoot("character-falling");
  Config::MyCharacter->InputParaglider(true);
  studio.Wait(3);
  studio.Shoot("character-gliding");
}

/// Every character in a row, each in the next of `states`.
void ShootLineUp(Studio& studio, std::string_view name, float heading,
                 const std::vector<const char*>& states) {
  Object& line =
      Instantiate({"Line-up", [&](Object& root) {
                     Object& camera = root.AddChild("Camera", {0, 1.7f, -11});
                     camera.LookAt(kUp);
                     camera.Add<Camera>(Lens{.FieldOfView = 24});
                     for (const CharacterRow& row : CharacterRows()) {
                       // One unit apart and centred for ids 0 to 7, which stand from -3.5 to 3.5.
                       // States repeat by id, so a single state serves everybody and the list must
                       // not be empty.
                       Object& model = root.AddChild(row.Name, kRight * (row.Id - 3.5f),
                                                     AngleAxis(heading, kUp));
                       MakeCharacterFigure(model, row.Id).Play(states[row.Id % states.size()]);
                     }
                   }});
  studio.Wait(0.3f);
  studio.Shoot(name);
  // Takes the camera with it, being its child, so the next line-up starts without these figures.
  line.DestroyNow();
}

}  // namespace

Case PlayerShots(const std::filesystem::path& folder) {
  return {"player", [folder](Figures&) {
            Studio studio(folder);
            ShootControls(studio);
            ShootParaglider(studio);
            Config::MyControl->CanvasAllControl->SetActive(false);
            ShootLineUp(studio, "characters", 170, {"Idle"});
            ShootLineUp(studio, "characters-behind", 15, {"Walk"});
            ShootLineUp(studio, "characters-moving", 115,
                        {"Walk", "Run", "Jump", "Land", "Glide", "Seated", "Riding", "Driving"});
          }};
}

}  // namespace vandrel
