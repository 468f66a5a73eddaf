#pragma once

#include <set>

#include "platform/math.h"

namespace vandrel {

class Table;

enum class Hairstyle { Short, Spiky, Ponytail, Buns };

// clang-format off
enum class Hat { None, FlyingCap, Headset, PeakedCap, Headband, FireHelmet, CrashHelmet, SpaceHelmet };

enum class Extra {
  Moustache, Beard, Sunglasses,
  Jacket, Tie, Dungarees, RacingStripe, Flowers, Bands, Scarf, Belt, AirTank, LifeSupport,
  ShortSleeves, Cuffs, Gloves, Pads, Shorts, Boots,
};
// clang-format on

/// What one figure looks like. All have the same bones, so that all share their clips.
struct Outfit {
  float Girth = 1;  ///< widens the body and the limbs
  Color Skin, Hair, Top, Bottom, Shoes, Accent, HatColor;
  Hairstyle Haircut = Hairstyle::Short;
  Hat Headgear = Hat::None;
  std::set<Extra> Extras;

  bool Has(Extra extra) const { return Extras.contains(extra); }
};

Outfit ReadOutfit(const Table& row);

}  // namespace vandrel
