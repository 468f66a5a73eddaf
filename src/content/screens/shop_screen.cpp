/*
 * Builds the coin shop as a closed dialog with a page and a tab for each offer that can be used.
 * The video is offered without conditions, a network only if the studio has a page there. AddPage
 * makes a page from a row of kOffers and appends it to ShopUI::Pages, and the place in that list
 * is what its tab sends back on a press.
 */
#include "content/screens/shop_screen.h"

#include "content/screens/cues.h"
#include "content/screens/notices.h"
#include "content/screens/symbols.h"
#include "core/utils.h"
#include "ui/menu/shop_ui.h"
#include "ui/services.h"

namespace vandrel {
namespace {

using namespace theme;

// A null Network marks the video, and AddPage chooses the button's text and handler by it.
struct Offer {
  const char* Tab;
  const char* Icon;
  const char* Deed;
  const char* Network = nullptr;  ///< none for the video
};

// The order here is the order of tabs and pages. The video comes first and is never left out, so
// page 0 exists whatever the settings hold.
constexpr std::array<Offer, 4> kOffers{{
    {"VIDEO", "smart_display", "Watch a video"},
    {"FACEBOOK", "thumb_up", "Follow the studio on Facebook", "facebook"},
    {"INSTAGRAM", "photo_camera", "Follow the studio on Instagram", "instagram"},
    {"YOUTUBE", "subscriptions", "Follow the studio on YouTube", "youtube"},
}};

void AddPage(ShopUI& shop, Object& tabs, Object& body, const Offer& offer) {
  // Taken before the page is appended, so it equals the page's place in the list. The tab keeps a
  // copy; pages must not be reordered later.
  const size_t index = shop.Pages.size();
  Button& tab = AddAction(tabs, {.Text = offer.Tab, .Where = Sized(160, 48)}, shop,
                          [&shop, index] { shop.OnClickPage(index); });
  tab.Look.Disabled = kWhite;  // the open tab takes no presses, but is the brightest

  Object& page = AddImage(body, offer.Tab, {.Back = kCard}, Sized(0, 230)).Owner();
  shop.Pages.push_back({page, tab});
  AddIcon(page, kCoinIcon, Anchoring::At(anchor::kLeft, {36, 0}, Vec2(170)), kSun);
  // Counted from the page's lower edge, the button takes 20 to 84, the deed 94 to 130 and this sum
  // 130 to 216 of the 230 units. VideoCoins is read now, so a later change to it does not reach
  // the label.
  AddLabel(page, "+" + Utils::FormatSpaceNumber(shop.VideoCoins), Inked(kHero, kSun),
           Anchoring::Fill({220, 130, 20, 14}));
  AddLabel(page, offer.Deed, kBody, Anchoring::Fill({220, 94, 20, 100}));

  Button& button = AddButton(page, {.Text = offer.Network ? "FOLLOW" : "WATCH",
                                    .Icon = offer.Icon,
                                    .Kind = ButtonKind::Primary,
                                    .Keys = {Key::Enter, Key::PadA},
                                    .Where = Anchoring::At(anchor::kBottom, {100, 20}, {260, 64})});
  if (!offer.Network) {
    button.Clicked.Subscribe(shop, &ShopUI::OnClick_WatchVideo);
    shop.Owner().Need<Modal>().FirstFocus = button;
    return;
  }
  button.Clicked.Subscribe(
      shop, [&shop, network = offer.Network] { shop.OnClick_SocialSuscribe(network); });
  // The button's label is kept with its network, so that the text can be changed later.
  shop.Networks.push_back({offer.Network, button.Owner().GetBelow<Label>()});
}

}  // namespace

ShopUI& AddShop(Object& canvas) {
  const DialogParts dialog = AddDialog(
      canvas,
      {.Title = "FREE COINS", .Icon = "storefront", .Width = 740, .Banner = Raised(kSun, kAmber)});
  dialog.Root.SetActive(false);
  auto& shop = dialog.Root.Add<ShopUI>();
  shop.Header = AddBalances(dialog.Root, anchor::kTopLeft);
  shop.audioCoins = AddCue(dialog.Root, Cues().Coins, 0.4f);
  shop.audioIAP = AddCue(dialog.Root, Cues().Good);
  shop.goAddCoins = FlyingCoins();

  Object& tabs = AddRow(dialog.Body, 52);
  for (const Offer& offer : kOffers) {
    // The test for null comes first, so HasStudioPage is asked about real networks only.
    if (!offer.Network || HasStudioPage(offer.Network)) AddPage(shop, tabs, dialog.Body, offer);
  }
  // A single tab offers no choice. With no studio pages the video is alone and the row is hidden;
  // with one page there are two tabs and it shows.
  tabs.SetActive(shop.Pages.size() > 1);
  AddAction(dialog.Buttons, {.Text = "CLOSE", .Icon = "close", .Keys = {Key::Escape, Key::PadB}},
            shop, &ShopUI::OnClickClose);
  return shop;
}

}  // namespace vandrel
