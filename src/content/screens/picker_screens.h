#pragma once

#include "platform/scene.h"

namespace vandrel {

class CharacterUI;
class ManageDialog;

void AddVehiclePicker(ManageDialog& hub);

/// The caller gives it the place for its models, and its transition effect.
CharacterUI& AddCharacterPicker(Object& scene);

}  // namespace vandrel
