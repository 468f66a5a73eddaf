/*
 * Folds a frame's queued events into held, pressed and released switches, pointer and wheel
 * travel, and named axis values. Dispatch first wipes what belongs to the last frame, then applies
 * events in the order posted, and lastly advances the axes from the result. Each gamepad keeps its
 * own keys, which merge into one shared set, and changes in that set are listed among the frame's
 * events.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vandrel {
namespace {

/// A stick or trigger that also counts as a key once it is pushed far enough.
struct AxisKey {
  PadAxis Source;
  float Sign;
  Key Stands;
};
constexpr AxisKey kAxisKeys[] = {
    {PadAxis::LeftX, -1, Key::PadStickLeft},
    {PadAxis::LeftX, 1, Key::PadStickRight},
    {PadAxis::LeftY, -1, Key::PadStickDown},
    {PadAxis::LeftY, 1, Key::PadStickUp},
    {PadAxis::LeftTrigger, 1, Key::PadLeftTrigger},
    {PadAxis::RightTrigger, 1, Key::PadRightTrigger},
};
// Two thresholds, so that a trembling thumb does not chatter.
constexpr float kAxisKeyDown = 0.6f;
// A stick at 0.5 does not yet press its key; once past 0.6 it keeps the key down at 0.5 and
// releases it at 0.3.
constexpr float kAxisKeyUp = 0.4f;

// Relies on the enumerators running from 0 without gaps, with Count last.
template <typename Enum>
constexpr auto Every() {
  std::array<Enum, static_cast<std::size_t>(Enum::Count)> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Enum>(i);
  return all;
}

bool Lists(const std::vector<Key>& keys, Key key) { return std::ranges::count(keys, key) > 0; }

// Removes bytes up to and including the lead byte, as a UTF-8 character may span several: for C3
// A9, the continuation byte A9 goes first, then C3 ends the loop.
void EraseLastCharacter(std::string& utf8) {
  while (!utf8.empty()) {
    const bool continuation = (utf8.back() & 0xC0) == 0x80;
    utf8.pop_back();
    if (!continuation) return;
  }
}

}  // namespace

void InputState::Dispatch() {
  keys_.BeginFrame();
  buttons_.BeginFrame();
  pointer_travel_ = Vec2(0);
  wheel_travel_ = 0;
  frame_events_.clear();

  // A press and release posted within one frame leave the key not held, yet both Pressed and
  // Released report it.
  for (const InputEvent& posted : posted_) {
    std::visit([this](const auto& event) { Apply(event); }, posted);
  }
  posted_.clear();

  // Runs after all events, so that axes see the frame's final keys and its whole travel.
  for (std::size_t i = 0; i < axes_.size(); ++i) Advance(bindings_.Axes[i], axes_[i]);
}

void InputState::Apply(const KeyEvent& event) {
  const bool on_pad = IsPadKey(event.Which);
  if (event.Down) {
    // A phone's back key says nothing about how the player steers.
    if (event.Which != Key::Back) {
      last_device_ = on_pad ? InputDevice::Gamepad : InputDevice::Keyboard;
    }
    // Only presses are diverted to the entry. Releases go on below, so a key that was held when
    // the entry opened does not stay stuck.
    if (const auto entry = OpenEntry()) return Type(*entry, event.Which);
    if (Lists(bindings_.Ignored, event.Which)) return;
  }
  if (on_pad) {
    SetPadKey(event.Pad, event.Which, event.Down);
  } else {
    SetKey(event.Which, event.Down);
  }
}

void InputState::Apply(const PadAxisEvent& event) {
  Gamepad& pad = pads_[event.Pad];
  pad.Axes[static_cast<std::size_t>(event.Which)] = std::clamp(event.Value, -1.f, 1.f);
  if (std::abs(event.Value) > kAxisKeyUp) last_device_ = InputDevice::Gamepad;

  for (const AxisKey& key : kAxisKeys) {
    if (key.Source != event.Which) continue;
    // The threshold depends on this pad's own key, not on the merged one, so another pad cannot
    // lower it.
    const float threshold = pad.Keys.Held(key.Stands) ? kAxisKeyUp : kAxisKeyDown;
    SetPadKey(event.Pad, key.Stands, event.Value * key.Sign > threshold);
  }
}

void InputState::Apply(const PadConnectionEvent& event) {
  if (event.Connected) {
    pads_.try_emplace(event.Pad);
    return;
  }
  // Keys must be let go before the pad is erased; otherwise the merged set would keep them held
  // with no pad left to release them.
  for (const Key key : Every<Key>()) {
    if (IsPadKey(key)) SetPadKey(event.Pad, key, false);
  }
  pads_.erase(event.Pad);
  if (pads_.empty() && last_device_ == InputDevice::Gamepad) last_device_ = InputDevice::Keyboard;
}

void InputState::Apply(const PointerEvent& event) {
  const bool down = event.Phase == PointerPhase::Down;
  if (event.Id == kMousePointer) {
    if (down) last_device_ = InputDevice::Mouse;
    FollowPrimaryPointer(event);
  } else {
    if (down) last_device_ = InputDevice::Touch;
    // Tested before this finger is added below. With fingers 0 and 1 down, lifting 0 does not
    // promote 1, and a new finger leads only after all have lifted.
    if (down && fingers_.empty()) first_finger_ = event.Id;
    if (first_finger_ == event.Id) FollowPrimaryPointer(event);

    if (event.Phase == PointerPhase::Up) {
      fingers_.erase(event.Id);
      // Comes after FollowPrimaryPointer, which needs the match to release the button.
      if (first_finger_ == event.Id) first_finger_.reset();
    } else if (down || fingers_.contains(event.Id)) {
      fingers_[event.Id] = event.Position;
    }
  }
  frame_events_.emplace_back(event);
}

void InputState::Apply(const WheelEvent& event) {
  wheel_travel_ += event.Notches;
  frame_events_.emplace_back(event);
}

void InputState::Apply(const TiltEvent& event) { acceleration_ = event.Acceleration; }

void InputState::Apply(const TextEvent& event) {
  if (const auto entry = OpenEntry()) entry->Text += event.Text;
}

void InputState::Apply(const ReleaseAllEvent& event) {
  // Listed ahead of the releases, so that none of them is taken for a click.
  frame_events_.emplace_back(event);
  // Pads are reset but stay listed, so they still count as connected. Were their keys kept, the
  // next SetPadKey could find them held and press the merged key again.
  for (auto& [id, pad] : pads_) pad = {};
  for (const Key key : Every<Key>()) SetKey(key, false);
  for (const PointerButton button : Every<PointerButton>()) buttons_.Set(button, false);
  fingers_.clear();
  first_finger_.reset();
}

void InputState::SetKey(Key key, bool down) {
  // Set is false when nothing changed, which keeps key repeats out of the frame's events.
  if (keys_.Set(key, down)) frame_events_.emplace_back(KeyEvent{key, down});
}

void InputState::SetPadKey(int pad, Key key, bool down) {
  pads_[pad].Keys.Set(key, down);
  // The merged key stays down while any pad holds it: if two pads hold PadA and one lets go, no
  // release is reported.
  SetKey(key, std::ranges::any_of(pads_, [key](auto& any) { return any.second.Keys.Held(key); }));
}

void InputState::FollowPrimaryPointer(const PointerEvent& event) {
  if (event.Phase == PointerPhase::Move) {
    // Only moves add travel. With the pointer at x = 100, a finger landing at 400 adds nothing,
    // and its move to 410 adds 10, so a new touch causes no jump.
    pointer_travel_ += event.Position - pointer_;
  } else {
    buttons_.Set(event.Button, event.Phase == PointerPhase::Down);
  }
  pointer_ = event.Position;
}

// Handles the editing keys alone; characters arrive separately as TextEvent.
void InputState::Type(TextEntry& entry, Key key) const {
  if (key == Key::Backspace) {
    EraseLastCharacter(entry.Text);
  } else if (key == Key::Enter || key == Key::PadA) {
    entry.Status = TextEntry::State::Done;
  } else if (key == Key::Escape || Lists(bindings_.Back, key)) {
    entry.Status = TextEntry::State::Cancelled;
  }
}

// Null once the caller has dropped the entry, or once it is done or cancelled.
std::shared_ptr<TextEntry> InputState::OpenEntry() const {
  auto entry = entry_.lock();
  return entry && entry->Status == TextEntry::State::Open ? entry : nullptr;
}

void InputState::Advance(const AxisBinding& binding, Axis& axis) const {
  const auto any_held = [this](const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [this](Key key) { return keys_.Held(key); }) ? 1.f : 0.f;
  };
  // Gives -1, 0 or 1; holding both directions cancels out.
  const float goal = any_held(binding.Positive) - any_held(binding.Negative);
  // Reversing starts from rest instead of first sliding back through the old direction.
  if (goal * axis.FromKeys < 0) axis.FromKeys = 0;
  const float step = (goal == 0 ? binding.KeyFall : binding.KeyRise) * Time::RealDelta();
  axis.FromKeys = MoveTowards(axis.FromKeys, goal, step);
  axis.Value = std::clamp(axis.FromKeys + PadValue(binding), -1.f, 1.f);

  // Indexed by PointerMotion, so the order must match None, X, Y, Wheel. Travel is added after the
  // clamp and may exceed 1: 20 pixels at a scale of 0.1 add 2.
  const float travel[] = {0, pointer_travel_.x, pointer_travel_.y, wheel_travel_};
  axis.Value += travel[static_cast<std::size_t>(binding.Motion)] * binding.MotionScale;
}

float InputState::PadValue(const AxisBinding& binding) const {
  float sum = 0;
  for (const auto& [id, pad] : pads_) {
    for (const PadAxisBinding& bound : binding.Pad) {
      const float raw = pad.Axes[static_cast<std::size_t>(bound.Source)];
      // Rescaled so that output starts from 0 at the edge of the dead zone. With 0.18, a raw -0.59
      // gives 0.41 / 0.82 = 0.5, and copysign makes it -0.5. DeadZone must stay below 1.
      const float live = std::max(std::abs(raw) - binding.DeadZone, 0.f) / (1 - binding.DeadZone);
      sum += std::copysign(live, raw) * bound.Scale;
    }
  }
  return sum;
}

}  // namespace vandrel
