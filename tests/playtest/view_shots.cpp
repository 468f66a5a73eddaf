/*
 * Turns each vehicle id in four ranges into a test case that plays the game from entering the
 * world to driving, and saves what is on the screen along the way. A case opens the picker nearest
 * the vehicle's home, boards, photographs the chase view and then steps through the other views.
 * The steps share one Playthrough, and one Album that gathers shrunken copies for the sheet
 * written at the end. A step that goes wrong throws CaseFailure, which leaves the pictures already
 * saved but no sheet.
 */
#include "playtest/view_shots.h"

#include "missions/spawn_one.h"
#include "player/camera/camera_move.h"
#include "player/control_manager.h"
#include "playtest/contact_sheet.h"
#include "playtest/playthrough.h"
#include "playtest/save_shot.h"
#include "playtest/vehicle_trials.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

constexpr Int2 kDrawn{1280, 720};
constexpr float kBoardingFrame = 0.25f;  ///< seconds between the pictures of the climb aboard
constexpr int kMostBoardingFrames = 24;

// Keeps a reference to the Playthrough, which must therefore outlive it.
class Album {
 public:
  Album(Playthrough& play, std::filesystem::path folder, int id)
      : play_(play), folder_(std::move(folder)), id_(id) {}

  void Take(const std::string& what) {
    play_.Draw();
    const Picture picture = Graphics::Get().ReadScreen();
    SaveShot(picture, folder_ / fmt::format("views-{}-{}.png", id_, what));
    Add(picture);
  }

  void Add(const Picture& picture) { sheet_.push_back(picture.Halved().Halved()); }
  void Bind() const {
    SaveShot(ContactSheet(sheet_, 4), folder_ / fmt::format("views-{}.png", id_));
  }

 private:
  Playthrough& play_;
  std::filesystem::path folder_;
  int id_;
  std::vector<Picture> sheet_;
};

void Board(Playthrough& play, Album& album, const std::filesystem::path& folder, int id) {
  play.Select(id);
  play.Wait(1);
  album.Take("picker");

  play.Press("GO");
  std::vector<Picture> frames;
  // A reference, so that each check in the loop sees the field as it is then; a copy taken here
  // would stay empty after boarding.
  const Ref<VehiclePhysics>& driven = Config::MyControl->MyVehicle;
  for (float waited = 0; !driven || waited < 1; waited += kBoardingFrame) {
    // 24 pictures at 0.25 s make 6 s. By then waited is past 1, so the loop can still be running
    // only because there is no vehicle.
    if (std::ssize(frames) == kMostBoardingFrames) throw CaseFailure("it never got aboard");
    play.Wait(kBoardingFrame);
    play.Draw();
    frames.push_back(Graphics::Get().ReadScreen());
    if (driven) waited += kBoardingFrame;
  }
  std::vector<Picture> halved;
  for (const Picture& frame : frames) {
    halved.push_back(frame.Halved());
    album.Add(frame);
  }
  SaveShot(ContactSheet(halved, 4), folder / fmt::format("views-{}-boarding.png", id));
}

/// C steps from the chase view through each of the vehicle's own, and back to the chase view.
void StepThroughViews(Playthrough& play, Album& album, Figures& figures) {
  const Object& camera = Config::MyCamera->Owner();
  const size_t views = Config::MyControl->MyVehicle->CameraPostions.size();
  figures["views"] = views;
  if (views < 2) throw CaseFailure("it has no view but the chase view");
  // The count includes the chase view: with 3 entries C is pressed 3 times, giving view-1, view-2
  // and chase-again.
  for (size_t view = 1; view <= views; ++view) {
    const Vec3 was = camera.Position();
    play.Tap(keys::kCamera);
    play.Wait(view == views ? 3 : 0.5f);
    if (Distance(camera.Position(), was) < 0.2f) {
      throw CaseFailure(fmt::format("C did not step on from view {}", view - 1));
    }
    album.Take(view == views ? "chase-again" : fmt::format("view-{}", view));
  }
}

void ShootViews(const PlaySettings& settings, const std::filesystem::path& folder, int id,
                Figures& figures) {
  const Vec3 home = HomeOf(id);
  Playthrough play(settings, {.Drawn = kDrawn, .Save = [home] {
                                SaveEveryVehicleOwned();
                                SaveLastPosition(home);
                              }});
  play.EnterWorld();
  const auto distance = [&](SpawnOne* spawn) { return Distance(spawn->Owner().Position(), home); };
  // There must be at least one SpawnOne by now, as the minimum of an empty range is undefined;
  // hence the world is entered first.
  play.OpenPicker(*std::ranges::min(Object::FindAll<SpawnOne>(), {}, distance), false);

  Album album(play, folder, id);
  Board(play, album, folder, id);
  figures["vehicle"] = Config::MyControl->MyVehicle->Name;
  play.Wait(3);
  album.Take("chase");
  StepThroughViews(play, album, figures);
  album.Bind();
}

}  // namespace

std::vector<Case> ViewShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  const auto range = [](auto first, auto last) {
    return std::pair{static_cast<int>(first), static_cast<int>(last)};
  };
  std::vector<Case> cases;
  for (const auto& [first, last] :
       {range(Config::AircraftEnum::Cesna, Config::AircraftEnum::F14),
        range(Config::CarEnum::Zubra, Config::CarEnum::L12),
        range(Config::HeliEnum::Ecureuil, Config::HeliEnum::V22Osprey),
        range(Config::BoatEnum::JetskiSeadoo, Config::BoatEnum::OffshorePro)}) {
    for (int id = first; id <= last; ++id) {
      // The case runs after this function has returned, so it captures copies of settings, folder
      // and id.
      cases.push_back({fmt::format("views-{}", id),
                       [=](Figures& figures) { ShootViews(settings, folder, id, figures); }});
    }
  }
  return cases;
}

}  // namespace vandrel
