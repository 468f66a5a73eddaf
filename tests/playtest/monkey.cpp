#include "playtest/monkey.h"

#include <fstream>
#include <random>
#include <set>

#include <unistd.h>

#include "content/missions/mission_list.h"
#include "content/missions/spots.h"
#include "core/progress.h"
#include "missions/spawn_one.h"
#include "missions/vandrel.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "player/boarding/interactive_object.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "playtest/playthrough.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/selection_ui.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

/// How long a screen may ignore every input before it counts as stuck, in game seconds.
constexpr float kStuckSeconds = 180;
/// Memory is first measured after this, once the island and its vehicles are loaded.
constexpr float kWarmUpSeconds = 300;
/// What the memory held in the last third may exceed that of the first by, in MiB.
constexpr double kGrowthMib = 48;
/// How far from a spawn the player quit, along each axis of the ground, in metres.
constexpr float kQuitOff = 5;
/// How long the player plays before quitting to come back elsewhere, in game minutes.
constexpr std::pair kStayMinutes{0.5f, 2.5f};

#ifdef __SANITIZE_ADDRESS__
// In the address sanitizer's runtime, though this compiler ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the game holds, in MiB. The address sanitizer sets up to 256 MiB of freed blocks aside to
/// catch late uses of them, so the resident size of a sanitized game grows all through a long run
/// (by 64 MiB in half an hour): there, what is allocated and not freed is counted instead.
double HeldMib() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
#endif
}

bool IsFinite(Vec3 value) { return std::isfinite(value.x + value.y + value.z); }

void CheckBodies() {
  for (const VehiclePhysics* vehicle : Object::FindAll<VehiclePhysics>()) {
    const Object& body = vehicle->Owner();
    if (!IsFinite(body.Position()) || !IsFinite(body.Euler())) {
      throw CaseFailure(fmt::format("vehicle {} is not at a number", vehicle->Id));
    }
  }
  if (Config::MyCharacter && !IsFinite(Config::MyCharacter->Owner().Position())) {
    throw CaseFailure("the character is not at a number");
  }
}

/// What the player sees change when the game takes notice of them.
std::string Fingerprint() {
  std::string print =
      fmt::format("{}|{}|{}|{}", Scenes::Current(), static_cast<int>(Config::Step),
                  static_cast<int>(Config::PlayerControl), fmt::ptr(Canvas::Focused()));
  if (Config::MyCamera) {
    const Vec3 at = Config::MyCamera->Owner().Position();
    print += fmt::format("|{:.0f},{:.0f},{:.0f}", at.x, at.y, at.z);
  }
  for (const Button* button : Object::FindAll<Button>()) print += "|" + button->Owner().Name();
  return print;
}

/// Where a returning player may have quit the game: by each spawn of the island, for a free flight
/// or a mission, named by its place or its mission.
struct Place {
  std::string Name;
  Vec3 At;
};

std::vector<Place> SpawnPlaces() {
  std::vector<Place> places;
  for (const Table& row : Table::Load("spawns.json").Rows()) {
    places.push_back({row["at"].As<std::string>(), ReadSpot(row["at"]).Position});
  }
  const std::vector<Table> missions = MissionTables();
  for (int id = 1; id <= Config::NbMission; ++id) {
    const Table& mission = missions.at(id - 1);
    places.push_back({fmt::format("mission {}", id), ReadSpot(mission["spawn"]["at"]).Position});
  }
  return places;
}

/// The buttons that lead from the main menu to a seat.
constexpr std::array<std::string_view, 4> kWayOn{"PLAY", "GO", "MISSION", "FREE\nFLIGHT"};

class Monkey {
 public:
  Monkey(const PlaySettings& settings, uint64_t seed)
      : settings_(settings), random_(seed), frame_seconds_(1.0f / settings.Fps) {
    settings_.Seed = seed;
  }

  /// The vehicles boarded and the missions under way so far.
  Figures Entered() const { return {{"boarded", boarded_}, {"missions", missions_}}; }

  void Play(float minutes, Figures& figures) {
    char pattern[] = "/tmp/vandrel-monkey-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw CaseFailure("no folder for the save");
    folder_ = pattern;
    // Two players in three have bought everything, so that any vehicle may be boarded, and two in
    // three have won about half of the missions, which opens those that wait on wins in their
    // zone.
    owns_everything_ = Below(3) != 0;
    if (Below(3) != 0) {
      for (int id = 1; id <= Config::NbMission; ++id) {
        if (Below(2) == 0) wins_[id] = 1 + Below(3);
      }
    }
    StartElsewhere();

    std::string last_print;
    float unchanged = 0;
    std::vector<double> memory;
    for (; clock_ < minutes * 60; clock_ += frame_seconds_) {
      Act();
      play_->Frame();
      CheckBodies();
      if (Application::Get().IsQuitRequested()) {
        ++restarts_;
        Start({});
      } else if (clock_ >= move_at_) {
        StartElsewhere();
      }

      std::string print = Fingerprint();
      unchanged = print == last_print ? unchanged + frame_seconds_ : 0;
      if (unchanged > kStuckSeconds) throw CaseFailure("stuck on " + print.substr(0, 200));
      last_print = std::move(print);

      if (clock_ >= kWarmUpSeconds && std::fmod(clock_, 60) < frame_seconds_) {
        memory.push_back(HeldMib());
      }
      Count();
    }
    play_.reset();
    std::filesystem::remove_all(folder_);

    figures["seconds"] = std::lround(clock_);
    figures["restarts"] = restarts_;
    figures["started_at"] = started_at_;
    figures["screens"] = scenes_;
    figures["world_s"] = std::lround(in_world_);
    figures["keen_s"] = std::lround(keen_);
    figures.update(Entered());
    if (!memory.empty()) figures["peak_mib"] = std::lround(std::ranges::max(memory));
    CheckMemory(memory);
  }

 private:
  /// Starts the game on the save as it stands, and after `save` has written to it.
  void Start(const std::function<void()>& save) {
    play_.reset();
    play_.emplace(settings_, Opening{.DataFolder = folder_, .Save = save});
    Input::Post(PadConnectionEvent{0, true});
  }

  /// The player quits, and comes back as one who last played by another spawn: the game places
  /// them at the spawn nearest to where the save says they were.
  void StartElsewhere() {
    if (places_.empty()) {
      places_ = SpawnPlaces();
      std::ranges::shuffle(places_, random_);
    }
    const Place place = places_.back();
    places_.pop_back();
    started_at_.push_back(place.Name);
    const Vec3 quit_at =
        place.At + Vec3(Uniform(-kQuitOff, kQuitOff), 0, Uniform(-kQuitOff, kQuitOff));
    Start([this, quit_at] {
      if (owns_everything_) SaveEveryVehicleOwned();
      for (const auto& [id, stars] : wins_) RecordWin(id, stars);
      SaveLastPosition(quit_at);
    });
    move_at_ = clock_ + Uniform(kStayMinutes.first, kStayMinutes.second) * 60;
  }

  /// What the player has been on and in.
  void Count() {
    scenes_.insert(Scenes::Current() + "/" + std::to_string(Config::Step));
    if (Scenes::Current() == "FreeFlight") in_world_ += frame_seconds_;
    if (keen_until_ > clock_) keen_ += frame_seconds_;
    if (Config::MyControl && Config::MyControl->MyVehicle) {
      boarded_.insert(Config::MyControl->MyVehicle->Id);
    }
    if (Config::MissionStep == MissionRunning && Config::MyVandrel &&
        Config::MyVandrel->CurrentMission) {
      missions_.insert(Config::MyVandrel->CurrentMission->Id);
    }
  }

  static void CheckMemory(const std::vector<double>& memory) {
    const std::size_t third = memory.size() / 3;
    if (third < 2) return;
    const double early = *std::ranges::max_element(memory.begin(), memory.begin() + third);
    const double late = *std::ranges::min_element(memory.end() - third, memory.end());
    if (late > early + kGrowthMib) {
      throw CaseFailure(fmt::format("memory grew from {:.0f} to {:.0f} MiB", early, late));
    }
  }

  float Uniform(float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

  void Act() {
    std::erase_if(held_, [&](const auto& key) {
      if (key.second > clock_) return false;
      Input::Post(KeyEvent{key.first, false});
      return true;
    });
    if (pointer_up_ && *pointer_up_ <= clock_) {
      Input::Post(PointerEvent{PointerPhase::Up, pointer_at_});
      pointer_up_.reset();
    }
    if (keen_until_ > clock_) SeekVehicle();
    if (Uniform(0, 1) > frame_seconds_ / 0.2f) return;  // five times a second, on the average
    if (keen_until_ > clock_) return ActKeenly();

    const float choice = Uniform(0, 1);
    if (choice < 0.35f) {
      PressButton();
    } else if (choice < 0.45f) {
      PressAt({Uniform(0, 1), Uniform(0, 1)});
    } else if (choice < 0.65f) {
      HoldKey(static_cast<Key>(Below(static_cast<int>(Key::Count))));
    } else if (choice < 0.88f) {
      MoveStick();
    } else if (choice < 0.92f) {
      Input::Post(WheelEvent{Uniform(-3, 3)});
    } else if (choice < 0.95f) {
      if (Input::CurrentTextEntry()) Input::Post(TextEvent{"Ab9 é"});
      HoldKey(Below(2) == 0 ? Key::Enter : Key::Escape);
    } else if (choice < 0.97f) {
      // Keen for a while, as a player who wants to fly: off to the nearest vehicle, into it and
      // away, pressing only what leads on.
      keen_until_ = clock_ + Uniform(15, 90);
    } else {
      for (int axis = 0; axis < static_cast<int>(PadAxis::Count); ++axis) {
        Input::Post(PadAxisEvent{static_cast<PadAxis>(axis), 0});
      }
      if (Below(4) == 0) Input::Post(ReleaseAllEvent{});
      if (Below(8) == 0) {
        Input::Post(PadConnectionEvent{0, false});
        Input::Post(PadConnectionEvent{0, true});
      }
    }
  }

  /// Presses what leads on, and meanwhile plays the vehicle with the gamepad's sticks and keys,
  /// all but those that pause or go back.
  void ActKeenly() {
    const float choice = Uniform(0, 1);
    if (choice < 0.5f) return MoveStick();
    if (choice < 0.7f) {
      const auto key =
          static_cast<Key>(Below(static_cast<int>(Key::Count) - static_cast<int>(Key::PadA)) +
                           static_cast<int>(Key::PadA));
      if (key != Key::PadB && key != Key::PadStart && key != Key::PadSelect) HoldKey(key);
      return;
    }
    // Browsing the strip for a while before GO.
    if (Config::Step == StepSelection && Config::MyManageDialog && Below(10) != 0) {
      return PickVehicle();
    }
    if (const std::vector<Button*> buttons = WayOn(); !buttons.empty()) PressOne(buttons);
  }

  /// In the picker: presses a tile in sight, or scrolls on to more of them.
  void PickVehicle() {
    std::vector<Button*> tiles, in_sight;
    for (const auto& tile : Config::MyManageDialog->mySelection->Tiles) {
      if (tile->Owner().IsActive()) tiles.push_back(tile->Owner().GetBelow<Button>());
    }
    if (tiles.empty()) return;
    std::ranges::copy_if(tiles, std::back_inserter(in_sight), [](const Button* tile) {
      const Object* hit = Canvas::ObjectAt(tile->Owner().Get<Element>()->ScreenRect().Center());
      return hit && hit->IsWithin(tile->Owner());
    });
    if (!in_sight.empty() && Below(2) == 0) return PressOne(in_sight);
    if (const auto* list = tiles.front()->Owner().GetAbove<ScrollView>()) {
      Input::Post(
          PointerEvent{PointerPhase::Move, list->Owner().Get<Element>()->ScreenRect().Center()});
      Input::Post(WheelEvent{Uniform(-8, 2)});  // mostly on along the strip
    }
  }

  void MoveStick() {
    const auto axis = static_cast<PadAxis>(Below(static_cast<int>(PadAxis::Count)));
    const bool trigger = axis >= PadAxis::LeftTrigger;
    Input::Post(PadAxisEvent{axis, Uniform(trigger ? 0.0f : -1.0f, 1)});
  }

  void HoldKey(Key key) {
    if (held_.contains(key)) return;
    Input::Post(KeyEvent{key, true});
    held_[key] = clock_ + (Below(4) == 0 ? Uniform(0.3f, 3) : Uniform(0.02f, 0.2f));
  }

  /// `place` is a fraction of the screen.
  void PressAt(Vec2 place) {
    const Int2 size = Application::Get().ScreenSize;
    PressPixel({place.x * static_cast<float>(size.x), place.y * static_cast<float>(size.y)});
  }

  void PressPixel(Vec2 pixel) {
    if (pointer_up_) return;
    pointer_at_ = pixel;
    Input::Post(PointerEvent{PointerPhase::Down, pixel});
    pointer_up_ = clock_ + Uniform(0.02f, 0.5f);
  }

  /// Mostly at random, and else on the way into the world and into a vehicle, as a player who
  /// came to fly. The game is rarely quit.
  void PressButton() {
    std::vector<Button*> buttons = Object::FindAll<Button>();
    if (Below(8) != 0) {
      std::erase_if(buttons, [](const Button* each) { return each->Owner().Name() == "YES"; });
    }
    if (Below(3) == 0) {
      if (std::vector<Button*> way_on = WayOn(); !way_on.empty()) buttons = way_on;
    }
    if (buttons.empty()) return PressAt({Uniform(0, 1), Uniform(0, 1)});
    PressOne(buttons);
  }

  static std::vector<Button*> WayOn() {
    std::vector<Button*> buttons = Object::FindAll<Button>();
    std::erase_if(buttons, [](const Button* each) {
      return std::ranges::find(kWayOn, each->Owner().Name()) == kWayOn.end();
    });
    return buttons;
  }

  void PressOne(const std::vector<Button*>& buttons) {
    PressPixel(buttons[Below(static_cast<int>(buttons.size()))]
                   ->Owner()
                   .Get<Element>()
                   ->ScreenRect()
                   .Center());
  }

  /// Holds the stick towards the nearest parked vehicle or place to jump off, as seen from the
  /// camera.
  void SeekVehicle() {
    if (Config::PlayerControl != Config::PlayerControlEnum::Character || !Config::MyCamera ||
        !Config::MyCharacter) {
      return;
    }
    const Vec3 feet = Config::MyCharacter->Owner().Position();
    std::vector<Vec3> goals;
    for (const SpawnOne* spawn : Object::FindAll<SpawnOne>()) {
      if (const VehiclePhysics* parked = spawn->ParkedVehicle()) {
        goals.push_back(parked->Owner().Position());
      }
    }
    for (const InteractionBasejump* jump : Object::FindAll<InteractionBasejump>()) {
      goals.push_back(jump->Owner().Position());
    }
    if (goals.empty()) return;
    const Vec3 way =
        std::ranges::min(goals, {}, [&](Vec3 goal) { return Distance(goal, feet); }) - feet;
    const float off_view = DeltaAngle(Config::MyCamera->Owner().Euler().y, Heading(way));
    const Vec3 stick = HeadingDirection(off_view);
    Input::Post(PadAxisEvent{PadAxis::LeftX, stick.x});
    Input::Post(PadAxisEvent{PadAxis::LeftY, stick.z});
  }

  PlaySettings settings_;
  std::mt19937_64 random_;
  float frame_seconds_;
  std::filesystem::path folder_;
  std::optional<Playthrough> play_;
  float clock_ = 0;
  int restarts_ = 0;  ///< after quitting by the game's own buttons
  bool owns_everything_ = false;
  std::map<int, int> wins_;    ///< stars by mission
  std::vector<Place> places_;  ///< those still to start by, in the order drawn
  std::vector<std::string> started_at_;
  float move_at_ = 0;
  std::map<Key, float> held_;  ///< until when
  std::optional<float> pointer_up_;
  Vec2 pointer_at_;
  float keen_until_ = 0;
  float keen_ = 0;
  std::set<std::string> scenes_;
  float in_world_ = 0;
  std::set<int> boarded_;
  std::set<int> missions_;  ///< that got under way
};

}  // namespace

std::vector<Case> MonkeyTrials(const PlaySettings& settings, int seeds, float minutes,
                               const std::filesystem::path& tally) {
  std::vector<Case> cases;
  for (int i = 0; i < seeds; ++i) {
    const uint64_t seed = settings.Seed + static_cast<uint64_t>(i);
    cases.push_back({fmt::format("monkey seed {}", seed), [=](Figures& figures) {
                       figures["seed"] = seed;
                       Monkey monkey(settings, seed);
                       const auto keep_tally = [&] {
                         std::ofstream(tally / fmt::format("{}.json", seed))
                             << monkey.Entered().dump();
                       };
                       try {
                         monkey.Play(minutes, figures);
                       } catch (const std::exception&) {
                         keep_tally();
                         throw;
                       }
                       keep_tally();
                     }});
  }
  return cases;
}

void PrintMonkeyTally(const std::filesystem::path& tally) {
  std::set<int> boarded, missions;
  for (const auto& file : std::filesystem::directory_iterator(tally)) {
    const Figures entered = Figures::parse(std::ifstream(file.path()));
    for (const int id : entered["boarded"]) boarded.insert(id);
    for (const int id : entered["missions"]) missions.insert(id);
  }
  std::vector<int> never_boarded, never_entered;
  const auto add = [&](auto first, auto last) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
      if (!boarded.contains(id)) never_boarded.push_back(id);
    }
  };
  add(Config::AircraftEnum::Cesna, Config::AircraftEnum::F14);
  add(Config::CarEnum::Zubra, Config::CarEnum::L12);
  add(Config::HeliEnum::Ecureuil, Config::HeliEnum::V22Osprey);
  add(Config::BoatEnum::JetskiSeadoo, Config::BoatEnum::OffshorePro);
  for (int id = 1; id <= Config::NbMission; ++id) {
    if (!missions.contains(id)) never_entered.push_back(id);
  }
  const Figures line{{"monkeys", "all seeds"},
                     {"vehicles_boarded", boarded.size()},
                     {"missions_entered", missions.size()},
                     {"never_boarded", never_boarded},
                     {"never_entered", never_entered}};
  fmt::print("{}\n", line.dump());
}

}  // namespace vandrel
