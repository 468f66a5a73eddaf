/*
 * Builds the short notices that appear over the game: toasts, the pay for a free flight, a found
 * star, an achievement, and symbols that fly across the screen. Each is a template, a name with a
 * function that fills a root when the notice is wanted. Movement, fading and timed removal rest on
 * PlayOnce, which runs a single clip on an object. Fading only makes an object invisible;
 * RemoveAfter is what destroys it.
 */
#include "content/screens/notices.h"

#include "content/screens/cues.h"
#include "content/screens/symbols.h"
#include "missions/hidden_stars.h"
#include "platform/animation.h"
#include "ui/hud/popups.h"
#include "ui/toast.h"

namespace vandrel {
namespace {

using namespace theme;

// The open world's screens use a canvas of order 10, so notices at 40 come above them, and toasts
// at 50 above the notices.
constexpr int kNoticeOrder = 40;

/// Plays the clip once in real time, with its curve "Alpha" fading the object.
Animator& PlayOnce(Object& object, AnimationClip clip) {
  auto& animator = object.Add<Animator>(
      AnimationGraph({.States = {{"Play", std::move(clip)}}, .Entry = "Play"}));
  // Real time keeps a notice moving even while the game's own time is stopped.
  animator.UseRealTime = true;
  Element& element = ElementOf(object);
  animator.OnCurve("Alpha").Subscribe(element, [&element](float alpha) { element.Alpha = alpha; });
  return animator;
}

// With 3.5 seconds the object is full from 0.2 to 3.1 and gone at 3.5. Below 0.6 seconds the keys
// would be out of order.
void FadeInAndOut(Object& object, float seconds) {
  PlayOnce(object, {.Length = seconds,
                    .Curves = {{"Alpha", {{0, 0}, {0.2f, 1}, {seconds - 0.4f, 1}, {seconds, 0}}}}});
}

// The clip moves nothing and serves as a timer: its one event, at its very end, destroys the
// object.
void RemoveAfter(Object& object, float seconds) {
  PlayOnce(object, {.Length = seconds, .Events = {{seconds, "Done"}}})
      .OnEvent("Done")
      .Subscribe(object, &Object::Destroy);
}

Object& AddGlassCard(Object& parent, Vec2 point, Vec2 offset, Vec2 size) {
  return AddImage(parent, "Card", {.Back = kPanel}, Anchoring::At(point, offset, size)).Owner();
}

/// Symbols that scatter from the middle of `parent`, then make for `goal` as they fade.
void AddBurst(Object& parent, const Sprite& symbol, int count, std::optional<Vec3> goal) {
  // The count is the seed, so a burst of a given size scatters alike each time.
  Random random(count);
  for (int i = 0; i < count; ++i) {
    const Vec3 scattered = Vec3(random.InCircle() * 150.0f, 0);
    // A symbol ends between 0.85 and 1.05 seconds, so the 1.2 after which Flying removes its root
    // is enough for the slowest.
    const float turns = random.Between(0.3f, 0.5f), ends = turns + 0.55f;
    // Without a goal a symbol drifts on outwards and sinks: from (100, 0) it goes to (130, -40).
    const Vec3 last = goal.value_or(scattered * 1.3f - kUp * 40.0f);
    PlayOnce(AddImage(parent, "Symbol", symbol, Anchoring::Centred(Vec2(44))).Owner(),
             {.Length = ends,
              .Joints = {{.Position = {{0, kZero}, {turns, scattered}, {ends, last}}}},
              .Curves = {{"Alpha", {{0, 0}, {0.1f, 1}, {ends - 0.15f, 1}, {ends, 0}}}}});
  }
}

Template Flying(const Sprite& symbol, int count) {
  return {"Flying symbols", [=](Object& root) {
            // RemoveAfter works through PlayOnce, which needs an Element on the root, so that
            // comes first. No canvas is made here, so the notice has to be created under one; the
            // same goes for the free flight pay.
            root.Add<Element>().Place(Anchoring::Fill());
            AddBurst(root, symbol, count, Vec3(-450, 320, 0));
            RemoveAfter(root, 1.2f);
          }};
}

void BuildToast(Object& root) {
  MakeCanvas(root, kNoticeOrder + 10);
  Object& card = AddGlassCard(root, anchor::kTop, {0, -84}, {640, 60});
  root.Add<Toast>().toastText = AddLabel(card, "", kHeading, Anchoring::Fill(Insets::Sides(20, 4)));
  FadeInAndOut(card, 3.5f);
}

}  // namespace

void AddToasts(Object& scene) {
  scene.AddChild("Toasts").Add<ToastManager>().ToastPrefab = {"Toast", BuildToast};
}

Template FlyingCoins() { return Flying(IconSprite(kCoinIcon, kSun), 9); }
Template FlyingStars() { return Flying(StarSprite(true), 3); }

Template FreeFlightPay() {
  return {"Free flight pay", [](Object& root) {
            root.Add<Element>().Place(Anchoring::Fill());
            Object& card = AddGlassCard(root, anchor::kTop, {0, -130}, {320, 110});
            AddIcon(card, kCoinIcon, Anchoring::At(anchor::kLeft, {20, 0}, Vec2(72)), kSun);
            auto& pay = root.Add<GiveFreeflightCoins>();
            pay.textCoinsPrice = AddLabel(card, "", kTitle, Anchoring::Fill({96, 44, 16, 10}));
            pay.textDistance =
                AddLabel(card, "", Inked(kBody, kMist), Anchoring::Fill({96, 12, 16, 64}));
            pay.audioCoins = AddCue(root, Cues().Coins);
            pay.audioPopup = AddCue(root, Cues().Popup);
            // The card fades while the root waits out the same 4 seconds, so nothing visible is
            // cut off by the removal.
            FadeInAndOut(card, 4);
            RemoveAfter(root, 4);
          }};
}

Template StarFoundNotice() {
  return {
      "Star found", [](Object& root) {
        MakeCanvas(root, kNoticeOrder);
        Object& card = AddGlassCard(root, anchor::kTop, {0, -130}, {400, 100});
        AddImage(card, "Star", StarSprite(true), Anchoring::At(anchor::kLeft, {16, 0}, Vec2(76)));
        auto& notice = root.Add<FindBonus>();
        notice.txtText = AddLabel(card, "", kHeading, Anchoring::Fill({96, 46, 16, 10}));
        notice.txtText2 =
            AddLabel(card, "", Inked(kBody, kMist), Anchoring::Fill({96, 12, 16, 54}));
        AddCue(root, Cues().PickUp).PlayOnWake = true;
        FadeInAndOut(card, 5);
      }};
}

Template AchievementBanner() {
  return {
      "Achievement", [](Object& root) {
        MakeCanvas(root, kNoticeOrder);
        root.Add<AudioSource>().Clip = Cues().Fanfare;
        auto& show = root.Add<Achievement>();
        const DialogParts dialog = AddDialog(
            root, {.Title = "WELL DONE!", .Icon = "emoji_events", .Banner = Raised(kSun, kAmber)});
        AddIcon(AddRow(dialog.Body, 130), "emoji_events", Sized(130, 130), kSun);
        AddAction(dialog.Buttons, {.Text = "CHARACTERS", .Icon = "person"}, show,
                  &Achievement::GarageBT);
        AddAction(dialog.Buttons, {.Text = "OK", .Kind = ButtonKind::Primary}, show,
                  &Achievement::RetourBT);

        const std::array<std::pair<Vec2, Color>, 3> bursts{
            {{{-420, 150}, kCoral}, {{420, 170}, kLeaf}, {{0, 250}, kSun}}};
        for (size_t i = 0; i < bursts.size(); ++i) {
          // A size of 0 makes the area a mere point from which the symbols scatter.
          Object& firework =
              AddArea(root, "Firework", Anchoring::At(anchor::kCentre, bursts[i].first, {0, 0}));
          AddBurst(firework, IconSprite("auto_awesome", bursts[i].second), 16, std::nullopt);
          // Each burst is built in advance and put away, and the Achievement keeps it to show
          // later. With the same count all three scatter alike and differ in place and colour.
          firework.SetActive(false);
          show.Fireworks[i] = firework;
        }
      }};
}

}  // namespace vandrel
