/*
 * Shows one character at a time and lets the player turn it by dragging. SwitchChar does the work
 * for opening, clicks and reselection: it creates the model if needed, asks Present about the
 * lock, and stores the choice if it is usable.
 */
#include "ui/pickers/character_ui.h"

#include "platform/storage.h"
#include "player/widgets/pads.h"

namespace vandrel {

UnlockRule CharacterUI::RuleOf(int id) const {
  return {fmt::format("character-{}", id), AllChars[id].UnlockType, AllChars[id].UnlockValue};
}

void CharacterUI::OnEnable() {
  Header.Show(Config::COINS);
  SwitchChar(Config::CHARACTER);
}

void CharacterUI::OnClickVignette(int i) {
  PlayClick();
  SwitchChar(i);
}

void CharacterUI::SwitchChar(int sel) {
  const int count = static_cast<int>(AllChars.size());
  goalRotateView = currentRotateView = 0;
  // Clamping keeps a stored number beyond the end of the list from indexing outside it. The list
  // must not be empty.
  thisChar = std::clamp(sel, 0, count - 1);
  if (Ref<Object>& model = AllChars[thisChar].Model; !model) {
    model = Instantiate(Resources::Get(fmt::format("charmodel/Character{}", thisChar)),
                        modelParent.Get());
  }
  // Switching off and on again restarts the effect when it is already active.
  TransitionEffect->SetActive(false);
  TransitionEffect->SetActive(true);

  // A locked character is still displayed, but the player's stored one stays as it was.
  if (Present(RuleOf(thisChar))) {
    Config::CHARACTER = thisChar;
    RuleOf(thisChar).Keep();
    Preferences::SetInt("character", thisChar);
    Preferences::Save();
  }

  for (int id = 0; id < count; ++id) {
    const CharacterUIOne& each = AllChars[id];
    each.Vignette->Source = id == thisChar ? imgActiveSel : imgDesactiveSel;
    if (each.Model) each.Model->SetActive(id == thisChar);
    each.Lock->SetActive(!RuleOf(id).IsOwned());
  }
}

void CharacterUI::OnFrame() {
  CtrlCenterPad& pad = *ctrlCenterPad;
  if (pad.status == CtrlCenterPad::PadStatusUp) pad.Reset();
  // A previous y of 0 stands for no earlier position, so a drag does not begin with a jump.
  if (pad.status == CtrlCenterPad::PadStatusDrag && previous_.y != 0) {
    RotateView((pad.position.x - previous_.x) * TOUCH_SCALE_FACTOR);
  }
  previous_ = pad.position;

  currentRotateView = Lerp(currentRotateView, goalRotateView, 3.8f * Time::Delta());
  AllChars[thisChar].Model->SetLocalEuler({0, -currentRotateView, 0});
  Picker::OnFrame();
}

}  // namespace vandrel
