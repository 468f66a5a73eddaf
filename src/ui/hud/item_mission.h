#pragma once

#include <string>

#include "platform/canvas.h"

namespace vandrel {

/// An entry for a list of missions.
class ItemMission : public Component {
 public:
  Ref<Button> bt;
  Ref<Label> DPGoal, DPTile;  ///< the points to reach, and their caption
  std::string nbDPGoal;
  Ref<Image> box;
  Ref<Object> Locked;

  /// Whether the mission can be chosen.
  void SetAvailable(bool yes) {
    bt->Interactable = yes;
    DPGoal->Text = yes ? nbDPGoal : "";
    DPTile->Text = yes ? "DriftPoint" : "";
    Locked->SetActive(!yes);
  }

  void SetCurrentMission(bool yes) { box->Tint = yes ? Color{0.4f, 1, 0.4f} : kWhite; }
};

}  // namespace vandrel
