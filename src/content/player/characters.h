#pragma once

#include <string>
#include <vector>

#include "content/player/figure/outfit.h"
#include "core/config.h"

namespace vandrel {

class Animator;

/// One of the people whom the player can be.
struct CharacterRow {
  int Id = 0;  ///< its place in the table, and the number that ends its resources' paths
  std::string Name;
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;  ///< stars, coins, days or videos
  bool HasLowVoice = true;
  Outfit Look;
};

/// From assets/characters.json.
const std::vector<CharacterRow>& CharacterRows();

/// Models every character and passer-by, on every core, ahead of their first figures. Any thread
/// may call it.
void PrepareFigures();

/// Makes `model` that character's figure, and no more: it stands on its origin, faces +z and idles.
/// content/player/figure/figure_motion.h tells what else the animator plays.
Animator& MakeCharacterFigure(Object& model, int id);

/// Adds the figure of a passenger or a passer-by as a child. Any `variety` from 0 up will do.
Animator& AddBystander(Object& parent, int variety);

}  // namespace vandrel
