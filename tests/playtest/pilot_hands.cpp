#include "playtest/pilot_hands.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "content/player/player_rig.h"
#include "platform/scene/time.h"
#include "playtest/runner.h"

namespace vandrel {
namespace {

constexpr double kReaction = 0.25;  ///< seconds from a want to the keys that carry it out
constexpr double kDecision = 0.1;   ///< seconds between decisions, and the shortest press
constexpr double kSoonest = kDecision - 1e-6;  ///< the same, allowing for rounding
constexpr float kMostOwed = 0.04f;  ///< axis-seconds that a key still owes or has given too much
constexpr float kLook = 0.01f;      ///< seconds, the step at which a decision looks ahead

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

/// What the pilot wanted in one frame.
struct Wants {
  std::array<float, static_cast<std::size_t>(PadAxis::Count)> Axes{};
  Keys Held;
  Keys Pressed;  ///< went down in this frame
};

/// An axis worked by its pair of keys: the game moves it towards the held one at one rate and
/// back to rest at another, and it is worked on and off so that it gives what was asked on average.
struct KeyAxis {
  AxisBinding Binding;
  float Wanted = 0;
  int Goal = 0;     ///< -1, 0 or 1: the key held
  float Level = 0;  ///< where the game has the axis
  float Owed = 0;   ///< axis-seconds that were asked for and not yet given

  static float Step(const AxisBinding& binding, float level, int goal, float seconds) {
    if (goal * level < 0) level = 0;
    const float rate = goal == 0 ? binding.KeyFall : binding.KeyRise;
    return MoveTowards(level, static_cast<float>(goal), rate * seconds);
  }

  void Advance(float seconds) {
    Level = Step(Binding, Level, Goal, seconds);
    Owed = Clamp(Owed + (Wanted - Level) * seconds, -kMostOwed, kMostOwed);
  }

  /// The key to hold until the next decision: the one that leaves the least owed.
  void Decide(float wanted) {
    Wanted = wanted;
    if (wanted == 0) {
      Goal = 0;
      Owed = 0;
      return;
    }
    float least = kInfinity;
    for (const int goal : {0, -1, 1}) {
      float level = Level, owed = Owed;
      for (float passed = 0; passed < kDecision; passed += kLook) {
        level = Step(Binding, level, goal, kLook);
        owed += (wanted - level) * kLook;
      }
      if (std::abs(owed) < least) {
        least = std::abs(owed);
        Goal = goal;
      }
    }
  }

  std::optional<Key> HeldKey() const {
    if (Goal == 0) return std::nullopt;
    return Goal > 0 ? Binding.Positive.front() : Binding.Negative.front();
  }
};

class Keyboard {
 public:
  Keyboard() {
    for (AxisBinding& binding : ControlBindings().Axes) {
      if (!binding.Pad.empty() && !binding.Positive.empty() && !binding.Negative.empty()) {
        axes_.push_back({std::move(binding)});
      }
    }
  }

  Wants Now;

  void Frame() {
    const double now = Time::RealNow();
    const auto seconds = static_cast<float>(last_ ? now - *last_ : 0);
    last_ = now;
    for (KeyAxis& axis : axes_) axis.Advance(seconds);
    seen_.emplace_back(now, Now);
    Now.Pressed.reset();
    if (now < next_decision_ || seen_.front().first > now - kReaction) return;
    next_decision_ = now + kSoonest;

    // Everything wanted since the last decision that is old enough to act on.
    Keys held, pressed;
    Wants latest;
    while (!seen_.empty() && seen_.front().first <= now - kReaction) {
      latest = seen_.front().second;
      held |= latest.Held;
      pressed |= latest.Pressed;
      seen_.pop_front();
    }
    Keys goal;
    for (std::size_t key = 0; key < goal.size(); ++key) {
      // A key pressed again while it is down is let go first, and pressed at the next decision.
      if (down_[key]) {
        goal[key] = held[key] && !pressed[key] && !pending_[key];
      } else {
        goal[key] = held[key] || pending_[key];
      }
      pending_[key] = down_[key] && pressed[key];
    }
    for (KeyAxis& axis : axes_) {
      float wanted = 0;
      for (const PadAxisBinding& pad : axis.Binding.Pad) {
        wanted += latest.Axes.at(static_cast<std::size_t>(pad.Source)) * pad.Scale;
      }
      axis.Decide(Clamp(wanted, -1, 1));
      if (const auto key = axis.HeldKey()) goal.set(Bit(*key));
    }
    for (std::size_t key = 0; key < goal.size(); ++key) {
      if (goal[key] != down_[key]) Input::Post(KeyEvent{static_cast<Key>(key), goal[key]});
    }
    down_ = goal;
  }

  bool IsDown(Key key) const { return down_[Bit(key)]; }

  float Level(const AxisBinding& binding) const {
    for (const KeyAxis& axis : axes_) {
      if (axis.Binding.Name == binding.Name) return axis.Level;
    }
    return 0;
  }

 private:
  std::vector<KeyAxis> axes_;
  std::deque<std::pair<double, Wants>> seen_;
  std::optional<double> last_;
  double next_decision_ = 0;
  Keys down_, pending_;
};

/// The keyboard's keys as the game saw them.
struct Witness {
  std::array<double, static_cast<std::size_t>(Key::Count)> DownSince{};
  double LastChange = -kInfinity;
  int Presses = 0;

  void See(const KeyEvent& key, double now) {
    if (IsPadKey(key.Which)) throw CaseFailure("a gamepad button at the keyboard");
    if (key.Down) {
      DownSince.at(Bit(key.Which)) = now;
      ++Presses;
    } else if (now - DownSince.at(Bit(key.Which)) < kSoonest) {
      throw CaseFailure(
          fmt::format("a key let go after {:.3f} s", now - DownSince.at(Bit(key.Which))));
    }
    if (now != LastChange && now - LastChange < kSoonest) {
      throw CaseFailure(fmt::format("two decisions {:.3f} s apart", now - LastChange));
    }
    LastChange = now;
  }
};

Witness& TheWitness() {
  static Witness witness;
  return witness;
}

std::optional<Keyboard>& TheKeyboard() {
  static std::optional<Keyboard> keyboard;
  return keyboard;
}

/// Where each stick and trigger was last held, as the game reads it, with a gamepad.
std::array<float, static_cast<std::size_t>(PadAxis::Count)>& Sticks() {
  static std::array<float, static_cast<std::size_t>(PadAxis::Count)> sticks{};
  return sticks;
}

}  // namespace

void PlayAtKeyboard(bool on) {
  TheWitness() = {};  // each game's clock starts again
  Sticks() = {};
  if (on) {
    TheKeyboard().emplace();
  } else {
    TheKeyboard().reset();
  }
}

bool PlaysAtKeyboard() { return TheKeyboard().has_value(); }

float HandsLag() { return PlaysAtKeyboard() ? static_cast<float>(kReaction) : 0; }

void Deflect(PadAxis axis, float value) {
  if (auto& keyboard = TheKeyboard()) {
    keyboard->Now.Axes.at(static_cast<std::size_t>(axis)) = value;
    return;
  }
  Sticks().at(static_cast<std::size_t>(axis)) = value;
  const float travel = Lerp(AxisBinding{}.DeadZone, 1, std::abs(value));
  Input::Post(PadAxisEvent{axis, value == 0 ? 0 : Sign(value) * travel});
}

float HandsOn(PadAxis axis) {
  for (const AxisBinding& binding : ControlBindings().Axes) {
    if (std::ranges::none_of(binding.Pad, [&](const auto& pad) { return pad.Source == axis; })) {
      continue;
    }
    if (const auto& keyboard = TheKeyboard()) return keyboard->Level(binding);
    float level = 0;
    for (const PadAxisBinding& pad : binding.Pad) {
      level += Sticks().at(static_cast<std::size_t>(pad.Source)) * pad.Scale;
    }
    return Clamp(level, -1, 1);
  }
  return 0;
}

void Hold(const KeyPair& button, bool down) {
  auto& keyboard = TheKeyboard();
  if (!keyboard) {
    if (down != Input::Held(button.Pad)) Input::Post(KeyEvent{button.Pad, down});
    return;
  }
  Wants& wants = keyboard->Now;
  if (down && !wants.Held[Bit(button.Board)]) wants.Pressed.set(Bit(button.Board));
  wants.Held[Bit(button.Board)] = down;
}

void Tap(const KeyPair& button, const std::function<void()>& next_frame) {
  auto& keyboard = TheKeyboard();
  if (!keyboard) {
    for (const bool down : {true, false}) {
      Input::Post(KeyEvent{button.Pad, down});
      next_frame();
    }
    return;
  }
  constexpr double kLongest = 2;  // seconds: far more than a decision and a reaction take
  for (const bool down : {true, false}) {
    Hold(button, down);
    const double deadline = Time::RealNow() + kLongest;
    while (keyboard->IsDown(button.Board) != down) {
      if (Time::RealNow() > deadline) throw CaseFailure("a key press never came through");
      next_frame();
    }
  }
}

void MoveHands() {
  if (auto& keyboard = TheKeyboard()) keyboard->Frame();
}

void WatchHands() {
  if (!TheKeyboard()) return;
  if (Input::HasGamepad()) throw CaseFailure("a gamepad at the keyboard");
  for (const InputEvent& event : Input::Events()) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) TheWitness().See(*key, Time::RealNow());
  }
}

int KeyPresses() { return TheWitness().Presses; }

}  // namespace vandrel
