/*
 * Makes the speech bubbles that tell the player what to press. A hint is an outer object that
 * holds the place and an inner bubble that an Animator moves, so the nod doesn't disturb the
 * anchoring. The wording comes in three forms, for touch, keyboard and gamepad, and is given to a
 * DeviceText. Hints start hidden.
 */
#include "content/player/controls/hints.h"

#include "platform/animation.h"

namespace vandrel {

using namespace theme;

namespace {

constexpr float kTail = 16;
constexpr float kBubbleHeight = 60;

std::string Keyed(const std::string& text, const std::string& key) {
  return fmt::format("{}\n<color=#ffd43b><b>{}</b></color>", text, key);
}

AnimationGraph Nodding(Vec2 direction) {
  // The name has to match the object that moves. With the tail on the left, direction is {-1, 0}:
  // the bubble goes 6 units right, away from what it points at, and back.
  const JointMotion nod{
      .Name = "Bubble",
      .Position = {{0, kZero}, {0.45f, Vec3(direction * -6.0f, 0)}, {0.9f, kZero}}};
  return AnimationGraph(
      {.States = {{"Nod", {.Length = 0.9f, .Loop = true, .Joints = {nod}}}}, .Entry = "Nod"});
}

}  // namespace

DeviceWording Prompt(const std::string& text, KeyPair keys) {
  return {text, Keyed(text, "Key " + KeyCaption(keys.Board)),
          Keyed(text, "Button " + KeyCaption(keys.Pad))};
}

DeviceWording StickPrompt(const std::string& text, const std::string& keys) {
  return {text, Keyed(text, keys), Keyed(text, "Left stick")};
}

Object& AddHint(Object& parent, const Anchoring& where, Vec2 tail, DeviceWording wording) {
  Object& hint = AddArea(parent, "Hint", where);
  Object& bubble = AddArea(hint, "Bubble");
  if (tail != anchor::kCentre) {
    // Added before the card, which covers its inner half; about 11 units of the tilted square
    // stick out.
    AddImage(bubble, "Tail", {.Back = Plate{.Fill = kSun, .Radius = 3}},
             {tail, tail, anchor::kCentre, {0, 0}, Vec2(kTail)})
        .Owner()
        .SetLocalEuler({0, 0, 45});
  }
  Plate card = Raised(kNavy, kNight);
  card.Edge = kSun;
  AddImage(bubble, "Card", {.Back = card});

  TextStyle style = kBody;
  style.Size = 18;
  style.LineHeight = 1.2f;
  AddLabel(bubble, "", style, Anchoring::Fill(Insets::Sides(10, 4)))
      .Owner()
      .Add<DeviceText>(std::move(wording));
  // Doubled because an edge is 0.5 from the centre. Without a tail this is zero and the bubble
  // keeps still.
  hint.Add<Animator>(Nodding(2.0f * (tail - anchor::kCentre)));
  hint.SetActive(false);
  return hint;
}

Object& AddHintBeside(Object& parent, const Anchoring& control, DeviceWording wording,
                      float width) {
  // Anything not anchored at the right edge counts as left. A button of 92 placed 110 in from the
  // right gives a gap of -(46 + 16), so the bubble ends 172 in.
  const bool on_right = control.AnchorMin.x == 1;
  const Vec2 tail = on_right ? anchor::kRight : anchor::kLeft;
  const Vec2 gap{(control.Size.x / 2 + kTail) * (on_right ? -1 : 1), 0};
  return AddHint(
      parent,
      {control.AnchorMin, control.AnchorMax, tail, control.Offset + gap, {width, kBubbleHeight}},
      tail, std::move(wording));
}

Object& AddNotice(Object& parent, const std::string& icon, const std::string& text) {
  const std::string words = fmt::format("<color=#ffd43b><icon={}></color> {}", icon, text);
  return AddHint(parent, Anchoring::At(anchor::kTop, {0, -160}, {330, 44}), anchor::kCentre,
                 {words, words, words});
}

}  // namespace vandrel
