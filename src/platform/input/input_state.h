/*
 * Holds the input state behind the static Input calls, along with the queue that feeds it.
 * Dispatch drains the queue through one Apply overload per event type, and the remaining helpers
 * keep the merged keys, the primary pointer and the axes consistent.
 */
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"

namespace vandrel {

/// Folds the posted events into what Input reports.
class InputState : public System {
 public:
  /// After every Poll, so that what the window has just posted counts in this frame.
  void Dispatch() override;

 private:
  // Input reads and writes these members directly, including the queue and the bindings.
  friend class Input;

  // One bit per enumerator for being held, and one each for going down and going up in this frame.
  // Enum needs a Count after its last value to size the sets.
  template <typename Enum>
  class Switches {
   public:
    bool Held(Enum which) const { return held_[Index(which)]; }
    bool Pressed(Enum which) const { return pressed_[Index(which)]; }
    bool Released(Enum which) const { return released_[Index(which)]; }
    bool AnyHeld() const { return held_.any(); }

    /// False when that is how it was already.
    bool Set(Enum which, bool down) {
      if (Held(which) == down) return false;
      held_[Index(which)] = down;
      (down ? pressed_ : released_).set(Index(which));
      return true;
    }
    // Clears only the press; the key still counts as held and its release is still reported.
    void Consume(Enum which) { pressed_.reset(Index(which)); }
    void BeginFrame() { pressed_ = released_ = {}; }

   private:
    static constexpr std::size_t Index(Enum which) { return static_cast<std::size_t>(which); }
    std::bitset<static_cast<std::size_t>(Enum::Count)> held_, pressed_, released_;
  };

  // Kept per pad so that one pad's release cannot undo another's hold.
  struct Gamepad {
    Switches<Key> Keys;
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> Axes{};
  };
  struct Axis {
    // The ramp driven by keys, stored apart from Value so that stick and pointer input do not feed
    // into the next frame's ramp.
    float FromKeys = 0;
    float Value = 0;
  };

  void Apply(const KeyEvent& event);
  void Apply(const PadAxisEvent& event);
  void Apply(const PadConnectionEvent& event);
  void Apply(const PointerEvent& event);
  void Apply(const WheelEvent& event);
  void Apply(const TiltEvent& event);
  void Apply(const TextEvent& event);
  void Apply(const ReleaseAllEvent& event);

  void SetKey(Key key, bool down);
  void SetPadKey(int pad, Key key, bool down);
  void FollowPrimaryPointer(const PointerEvent& event);
  void Type(TextEntry& entry, Key key) const;
  std::shared_ptr<TextEntry> OpenEntry() const;
  void Advance(const AxisBinding& binding, Axis& axis) const;
  float PadValue(const AxisBinding& binding) const;

  InputBindings bindings_;
  std::vector<Axis> axes_;  ///< one for each of bindings_.Axes
  std::vector<InputEvent> posted_;
  std::vector<InputEvent> frame_events_;

  Switches<Key> keys_;
  std::map<int, Gamepad> pads_;

  Switches<PointerButton> buttons_;
  std::map<int, Vec2> fingers_;
  // The finger that acts as the primary pointer; empty when none does, even if others are still
  // down.
  std::optional<int> first_finger_;
  Vec2 pointer_{0};
  Vec2 pointer_travel_{0};
  float wheel_travel_ = 0;

  // Empty until the first tilt event, which is how HasAccelerometer decides.
  std::optional<Vec3> acceleration_;
  InputDevice last_device_ = InputDevice::Keyboard;
  // Weak, so that the entry closes when its caller lets go of it.
  std::weak_ptr<TextEntry> entry_;
};

}  // namespace vandrel
