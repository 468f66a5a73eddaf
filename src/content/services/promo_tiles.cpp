/*
 * Adds a tile for another game, provided a cross-promotion server is set: a frame, a picture that
 * is also a button, and a ribbon, with an IAS_Handler on the picture to run them.
 */
#include "content/services/promo_tiles.h"

#include "content/kit/screen_parts.h"
#include "services/crosspromo/ias_handler.h"
#include "services/service_settings.h"

namespace vandrel {

using namespace theme;

bool HasPromoServer() { return !ServiceSettings::Get().CrossPromotionServer.empty(); }

void AddPromoTile(Object& parent, const Anchoring& where, IASAdSize size, int offset) {
  if (!HasPromoServer()) return;
  constexpr float kBorder = 8;  ///< design units of frame around the picture
  constexpr float kCorner = 10;

  Object& holder = AddArea(parent, "MoreGames", where);
  // The outer radius is the inner one plus the border, 10 + 8 = 18, so the two curves run
  // parallel.
  Object& frame = AddImage(holder, "Frame", {.Back = Rounded(kPanel, kCorner + kBorder)}).Owner();
  Image& picture = AddImage(holder, "Tile", {.Back = Rounded(kCard, kCorner)},
                            Anchoring::Fill(Insets::All(kBorder)));
  picture.Owner().Add<Button>().Look = LookOf(kCorner);
  Object& ribbon = AddImage(holder, "Ribbon", {.Back = Raised(kSun, kAmber, Plate::kRound)},
                            Anchoring::At(anchor::kBottom, {0, -14}, {170, 34}))
                       .Owner();
  AddLabel(ribbon, "MORE GAMES", Inked(kCaption, kNight));

  auto& tile = picture.Owner().Add<IAS_Handler>();
  tile.adSize = size;
  tile.adOffset = offset;
  tile.shownWithAdvert = {frame, ribbon};
  // Frame and ribbon start hidden and are left to the handler. The picture's object stays active
  // because it carries the handler, which would not run on a switched-off object.
  frame.SetActive(false);
  ribbon.SetActive(false);
}

}  // namespace vandrel
