/*
 * Builds an Outfit from one table row: the build and colours first, then a hat if the row names
 * one, then a set of extras, with words turned into enumerators by lists that stand in the
 * enumerators' own order.
 */
#include "content/player/figure/outfit.h"

#include "content/kit/table.h"

namespace vandrel {

Outfit ReadOutfit(const Table& row) {
  Outfit outfit{
      .Girth = row.Has("girth") ? row["girth"].Float(0.8f, 1.4f) : 1,
      .Skin = row["skin"].As<Color>(),
      .Hair = row["hair"].As<Color>(),
      .Top = row["top"].As<Color>(),
      .Bottom = row["bottom"].As<Color>(),
      .Shoes = row["shoes"].As<Color>(),
      .Accent = row["accent"].As<Color>(),
      .Haircut = row["hairstyle"].Choice<Hairstyle>({"short", "spiky", "ponytail", "buns"})};
  // A row without a hat needs no hat_color either, and keeps Hat::None.
  if (row.Has("hat")) {
    outfit.Headgear =
        row["hat"].Choice<Hat>({"none", "flying_cap", "headset", "peaked_cap", "headband",
                                "fire_helmet", "crash_helmet", "space_helmet"});
    outfit.HatColor = row["hat_color"].As<Color>();
  }
  // Extras is a set, so a word given twice counts once.
  for (const Table& extra : row["extras"].Rows()) {
    outfit.Extras.insert(extra.Choice<Extra>(
        {"moustache", "beard", "sunglasses", "jacket", "tie", "dungarees", "racing_stripe",
         "flowers", "bands", "scarf", "belt", "air_tank", "life_support", "short_sleeves", "cuffs",
         "gloves", "pads", "shorts", "boots"}));
  }
  return outfit;
}

}  // namespace vandrel
