#include "playtest/monkey.h"

#include <fstream>
#include <random>
#include <set>

#include <unistd.h>

#include "missions/spawn_one.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "playtest/playthrough.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {
namespace {

/// How long a screen may ignore every input before it counts as stuck, in game seconds.
constexpr float kStuckSeconds = 180;
/// Memory is first measured after this, once the island and its vehicles are loaded.
constexpr float kWarmUpSeconds = 300;
/// What the resident memory of the last third may exceed that of the first by, in MiB.
constexpr double kGrowthMib = 48;

double ResidentMib() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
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

/// The buttons that lead from the main menu to a seat.
constexpr std::array<std::string_view, 4> kWayOn{"PLAY", "GO", "MISSION", "FREE\nFLIGHT"};

class Monkey {
 public:
  Monkey(const PlaySettings& settings, uint64_t seed)
      : settings_(settings), random_(seed), frame_seconds_(1.0f / settings.Fps) {
    settings_.Seed = seed;
  }

  void Play(float minutes, Figures& figures) {
    char pattern[] = "/tmp/vandrel-monkey-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw CaseFailure("no folder for the save");
    folder_ = pattern;
    Start();
    // Half the players have bought everything, so that any vehicle may be boarded.
    if (random_() % 2 == 0) SaveEveryVehicleOwned();

    std::string last_print;
    float unchanged = 0;
    std::vector<double> memory;
    for (; clock_ < minutes * 60; clock_ += frame_seconds_) {
      Act();
      play_->Frame();
      CheckBodies();
      if (Application::Get().IsQuitRequested()) Restart();

      std::string print = Fingerprint();
      unchanged = print == last_print ? unchanged + frame_seconds_ : 0;
      if (unchanged > kStuckSeconds) throw CaseFailure("stuck on " + print.substr(0, 200));
      last_print = std::move(print);

      if (clock_ >= kWarmUpSeconds && std::fmod(clock_, 60) < frame_seconds_) {
        memory.push_back(ResidentMib());
      }
      scenes_.insert(Scenes::Current() + "/" + std::to_string(Config::Step));
      if (Scenes::Current() == "FreeFlight") in_world_ += frame_seconds_;
      if (Config::MyControl && Config::MyControl->MyVehicle) {
        boarded_.insert(Config::MyControl->MyVehicle->Id);
      }
    }
    play_.reset();
    std::filesystem::remove_all(folder_);

    figures["seconds"] = std::lround(clock_);
    figures["restarts"] = restarts_;
    figures["screens"] = scenes_;
    figures["world_s"] = std::lround(in_world_);
    figures["boarded"] = boarded_;
    if (!memory.empty()) figures["peak_mib"] = std::lround(std::ranges::max(memory));
    CheckMemory(memory);
  }

 private:
  void Start() {
    play_.emplace(settings_, Opening{.DataFolder = folder_});
    Input::Post(PadConnectionEvent{0, true});
  }

  /// The player quit, and starts the game again on the same save.
  void Restart() {
    play_.reset();
    ++restarts_;
    Start();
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
    if (seeking_until_ > clock_) SeekVehicle();
    if (Uniform(0, 1) > frame_seconds_ / 0.2f) return;  // five times a second, on the average

    const float choice = Uniform(0, 1);
    if (choice < 0.35f) {
      PressButton();
    } else if (choice < 0.45f) {
      PressAt({Uniform(0, 1), Uniform(0, 1)});
    } else if (choice < 0.65f) {
      HoldKey(static_cast<Key>(Below(static_cast<int>(Key::Count))));
    } else if (choice < 0.88f) {
      const auto axis = static_cast<PadAxis>(Below(static_cast<int>(PadAxis::Count)));
      const bool trigger = axis >= PadAxis::LeftTrigger;
      Input::Post(PadAxisEvent{axis, Uniform(trigger ? 0.0f : -1.0f, 1)});
    } else if (choice < 0.92f) {
      Input::Post(WheelEvent{Uniform(-3, 3)});
    } else if (choice < 0.95f) {
      if (Input::CurrentTextEntry()) Input::Post(TextEvent{"Ab9 é"});
      HoldKey(Below(2) == 0 ? Key::Enter : Key::Escape);
    } else if (choice < 0.99f) {
      // Off to the nearest vehicle for a while, as a player who wants to fly.
      if (Config::PlayerControl == Config::PlayerControlEnum::Character) {
        seeking_until_ = clock_ + Uniform(5, 40);
      }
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
      std::vector<Button*> way_on = buttons;
      std::erase_if(way_on, [](const Button* each) {
        return std::ranges::find(kWayOn, each->Owner().Name()) == kWayOn.end();
      });
      if (!way_on.empty()) buttons = way_on;
    }
    if (buttons.empty()) return PressAt({Uniform(0, 1), Uniform(0, 1)});
    PressPixel(buttons[Below(static_cast<int>(buttons.size()))]
                   ->Owner()
                   .Get<Element>()
                   ->ScreenRect()
                   .Center());
  }

  /// Holds the stick towards the nearest parked vehicle, as seen from the camera.
  void SeekVehicle() {
    if (Config::PlayerControl != Config::PlayerControlEnum::Character || !Config::MyCamera ||
        !Config::MyCharacter) {
      seeking_until_ = 0;
      return;
    }
    const Vec3 feet = Config::MyCharacter->Owner().Position();
    Vec3 nearest{};
    float best = std::numeric_limits<float>::max();
    for (const SpawnOne* spawn : Object::FindAll<SpawnOne>()) {
      const VehiclePhysics* parked = spawn->ParkedVehicle();
      if (parked == nullptr) continue;
      const Vec3 at = parked->Owner().Position();
      if (Distance(at, feet) < best) best = Distance(at, feet), nearest = at;
    }
    if (best == std::numeric_limits<float>::max()) return;
    const Vec3 way = nearest - feet;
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
  int restarts_ = 0;
  std::map<Key, float> held_;  ///< until when
  std::optional<float> pointer_up_;
  Vec2 pointer_at_;
  float seeking_until_ = 0;
  std::set<std::string> scenes_;
  float in_world_ = 0;
  std::set<int> boarded_;
};

}  // namespace

std::vector<Case> MonkeyTrials(const PlaySettings& settings, int seeds, float minutes) {
  std::vector<Case> cases;
  for (int i = 0; i < seeds; ++i) {
    const uint64_t seed = settings.Seed + static_cast<uint64_t>(i);
    cases.push_back({fmt::format("monkey seed {}", seed), [=](Figures& figures) {
                       figures["seed"] = seed;
                       Monkey(settings, seed).Play(minutes, figures);
                     }});
  }
  return cases;
}

}  // namespace vandrel
