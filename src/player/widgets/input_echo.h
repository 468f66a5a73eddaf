#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

namespace vandrel {

class Element;
class Image;
class Label;

// Parts of the on-screen controls that only show what the player is doing.

/// Moves the face of a knob with the keys, on top of where a finger has put the knob.
class KnobEcho : public Component {
 public:
  /// `reach` is in design units, for a full deflection.
  KnobEcho(std::function<Vec2()> keys, Vec2 reach) : keys_(std::move(keys)), reach_(reach) {}
  void OnFrame() override;

 private:
  std::function<Vec2()> keys_;
  Vec2 reach_;
};

/// Fades its element in as a level rises from 0 to 1.
class LampEcho : public Component {
 public:
  explicit LampEcho(std::function<float()> level) : level_(std::move(level)) {}
  void OnWake() override;
  void OnAfterFrame() override;

 private:
  std::function<float()> level_;
  Ref<Element> lamp_;
};

/// Fills its image as a level rises from 0 to 1.
class FillEcho : public Component {
 public:
  explicit FillEcho(std::function<float()> level) : level_(std::move(level)) {}
  void OnWake() override;
  void OnAfterFrame() override;

 private:
  std::function<float()> level_;
  Ref<Image> fill_;
};

struct DeviceWording {
  std::string Touch, Keyboard, Gamepad;
};

/// Words its label for the device in the player's hands.
class DeviceText : public Component {
 public:
  explicit DeviceText(DeviceWording wording) : wording_(std::move(wording)) {}
  void OnWake() override;
  void OnAfterFrame() override;

 private:
  DeviceWording wording_;
  Ref<Label> label_;
};

}  // namespace vandrel
