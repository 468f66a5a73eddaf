#pragma once

#include <vector>

#include "ui/pickers/picker.h"

namespace vandrel {

class CtrlCenterPad;

/// One character of the picker. Its place in the list is its number.
struct CharacterUIOne {
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;
  Ref<Image> Vignette;
  Ref<Object> Lock;
  Ref<Object> Model;  ///< made when it is first selected
};

/// The character picker. Selecting one that is unlocked makes it the player's at once.
class CharacterUI : public Picker {
 public:
  std::vector<CharacterUIOne> AllChars;
  Sprite imgActiveSel, imgDesactiveSel;
  Ref<Object> modelParent;
  Ref<CtrlCenterPad> ctrlCenterPad;  ///< turns the model
  Ref<Object> TransitionEffect;
  float TOUCH_SCALE_FACTOR = 0.18f;  ///< degrees for a pixel

  void SwitchChar(int sel);
  void OnClickVignette(int i);
  void RotateView(float degrees) { goalRotateView += degrees; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  UnlockRule RuleOf(int id) const;
  void Reselect() override { SwitchChar(thisChar); }
  std::string UnlockedToast() const override {
    return "Character <color=orange>unlocked</color> !";
  }

  int thisChar = 0;
  Vec2 previous_{0};
  float goalRotateView = 0, currentRotateView = 0;
};

}  // namespace vandrel
