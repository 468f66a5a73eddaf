/*
 * Builds the canvases that cover the game while an advert is awaited, a reward is counted down or
 * clicks are locked, and a button for privacy options. They share one pattern: the visible part
 * starts switched off, while the component that controls it sits on an object that stays active
 * and holds a reference to it. The wait screen and the click lock use the same curtain, which has
 * a turning arc, an icon and a message.
 */
#include "content/services/service_screens.h"

#include "content/kit/screen.h"
#include "services/ads/interstitial_ads.h"
#include "services/ads/reward_panel.h"
#include "services/click_lock_manager.h"
#include "services/consent/personalisation_manager.h"

namespace vandrel {
namespace {

using namespace theme;

// The higher order lies on top: the click lock covers the reward panel, which covers the wait
// screen. Keep the three distinct and in this order.
constexpr int kWaitScreenOrder = 100;
constexpr int kRewardPanelOrder = 110;
constexpr int kClickLockOrder = 120;

const std::vector<Key> kBackKeys{Key::Escape, Key::PadB, Key::Back};

class WaitSpinner : public Component {
 public:
  // Real time keeps the arc turning while the game is paused. At 300 degrees a second a full turn
  // takes 1.2 seconds.
  void OnFrame() override { Owner().Rotate({0, 0, -300 * Time::RealDelta()}); }
};

Object& AddCanvas(Object& parent, std::string name, int order) {
  Object& root = parent.AddChild(std::move(name));
  MakeCanvas(root, order);
  return root;
}

// References into the scene, good only as long as the curtain's objects exist.
struct Curtain {
  Object& Root;
  Label& Message;
};

/// It fades in, so that a wait of a frame or two is not seen.
Curtain AddCurtain(Object& canvas, const Plate& plate, std::string icon, std::string message) {
  // Reaches 2 units past each edge, so that no line of the game shows at the border.
  Object& root = AddPanel(canvas, "Curtain", Anchoring::Fill(Insets::All(-2)), plate);
  root.SetActive(false);
  root.Add<Modal>();
  root.Add<Entrance>().Duration = 0.3f;
  // No action is subscribed. The shortcut is there to take the back keys, which would otherwise be
  // free to act on a screen beneath.
  root.Add<Shortcut>().Keys = kBackKeys;

  Image& arc = AddDial(root, Anchoring::At(anchor::kCentre, {0, 56}, Vec2(116)));
  arc.FillAmount = 0.3f;
  arc.Owner().Add<WaitSpinner>();
  // Added to the arc's parent and not to the arc, or the icon would turn with it.
  AddIcon(*arc.Owner().Parent(), std::move(icon), Anchoring::Centred(Vec2(52)));
  return {root, AddLabel(root, std::move(message), kTitle,
                         Anchoring::At(anchor::kCentre, {0, -56}, {900, 56}))};
}

}  // namespace

void AddInterstitialWaitScreen(Object& parent) {
  Object& canvas = AddCanvas(parent, "AlwaysActiveCanvas", kWaitScreenOrder);
  // The handler goes on the canvas, since the curtain it is given is switched off and could not
  // wake itself.
  canvas.Add<AlwaysActiveCanvasHandler>().adLoadingContainer =
      AddCurtain(canvas, {.Fill = kNavy, .FillBelow = kNight}, "ondemand_video",
                 "A short advert follows")
          .Root;
}

void AddClickLock(Object& parent) {
  Object& canvas = AddCanvas(parent, "ClickLock", kClickLockOrder);
  // The plate is empty here and the message blank; the manager gets the background image and the
  // label, and so can set both.
  const Curtain curtain = AddCurtain(canvas, {}, "flight", "");
  Button& skip =
      AddButton(curtain.Root, {.Text = "SKIP",
                               .Icon = "skip_next",
                               .Keys = kBackKeys,
                               .Where = Anchoring::At(anchor::kCentre, {0, -150}, kButtonSize)});
  ClickLockManager& lock = canvas.Add<ClickLockManager>();
  lock.container = curtain.Root;
  lock.background = curtain.Root.Get<Image>();
  lock.centerText = curtain.Message;
  lock.skipOverlay = skip.Owner();
  skip.Clicked.Subscribe(lock, &ClickLockManager::SkipClickLock);
}

// The countdown that stands in for an advert. Title, texts and CANCEL are fixed here, while the
// dial and the seconds are handed to RewardPanel to update.
void AddRewardPanel(Object& parent) {
  Object& canvas = AddCanvas(parent, "RewardPanel", kRewardPanelOrder);
  const DialogParts dialog = AddDialog(canvas, {.Title = "REWARD", .Icon = "redeem", .Width = 560});
  dialog.Root.SetActive(false);

  RewardPanel& panel = canvas.Add<RewardPanel>();
  panel.Dialog = dialog.Root;
  AddText(dialog.Body, "There is no advert to watch", kHeading);
  Object& clock = AddArea(dialog.Body, "Clock", Anchoring::AlongTop(176));
  panel.Dial = AddDial(clock, Anchoring::Centred(Vec2(156)));
  panel.SecondsLeft = AddLabel(clock, "", kHero, Anchoring::Centred(Vec2(110)));
  AddText(dialog.Body, "The reward is yours when the count ends.", Inked(kBody, kMist));
  AddButton(dialog.Buttons, {.Text = "CANCEL", .Icon = "close", .Keys = kBackKeys})
      .Clicked.Subscribe(panel, &RewardPanel::Cancel);
}

void AddPrivacyButton(Object& column) {
  Button& button = AddButton(column, {.Text = "PRIVACY OPTIONS", .Icon = "privacy_tip"});
  button.Owner().SetActive(false);
  // On the column and not on the button, because the button starts hidden and a component on it
  // would not run to show it.
  PrivacyButton& privacy = column.Add<PrivacyButton>();
  privacy.Face = button.Owner();
  button.Clicked.Subscribe(privacy, &PrivacyButton::OnClick);
}

}  // namespace vandrel
