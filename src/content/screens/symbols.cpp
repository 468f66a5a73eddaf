/*
 * Small pieces for building screens: sprites made from icons, rows, the three stars, the balances
 * and the swelling entrance. The builders attach what they make to the given parent and return
 * references for the caller to fill in.
 */
#include "content/screens/symbols.h"

#include "platform/animation.h"

namespace vandrel {

Sprite IconSprite(std::string icon, Color ink) { return {.Icon = std::move(icon), .IconInk = ink}; }

Sprite StarSprite(bool lit) {
  return IconSprite("star", lit ? theme::kSun : Color::Hex(0x4a6590, 0.85f));
}

Object& AddRow(Object& column, float height, float gap) {
  Object& row = AddArea(column, "Row", Sized(0, height));
  MakeRow(row, gap);
  return row;
}

// Centres lie 0.9 of a star apart, so the box is 0.9 + 0.9 + 1 = 2.8 stars wide. At size 50 they
// stand at -45, 0 and 45 in a box of 140. The stars start unlit.
StarRow AddStarRow(Object& parent, float star_size, Vec2 point, Vec2 offset) {
  Object& box = AddArea(parent, "Stars", Anchoring::At(point, offset, Vec2(2.8f, 1) * star_size));
  StarRow row;
  for (int i = 0; i < 3; ++i) {
    const Anchoring where =
        Anchoring::At(anchor::kCentre, {(i - 1) * 0.9f * star_size, 0}, Vec2(star_size));
    row.Stars[i] = AddImage(box, "Star", StarSprite(false), where);
  }
  return row;
}

Balances AddBalances(Object& parent, Vec2 point, float inset) {
  // A point left of the middle moves right by the inset; others, the exact middle included, move
  // left.
  const float inwards = point.x < 0.5f ? 1 : -1;
  Object& row =
      AddArea(parent, "Balances", Anchoring::At(point, {inwards * inset, -14}, {400, 48}));
  MakeRow(row, 8).Align = {point.x, 0.5f};
  return {AddChip(row, "star", theme::kSun, "0"), AddChip(row, kCoinIcon, theme::kAmber, "0")};
}

// Overshoots to 1.08 at 0.18 s and settles at 1 by 0.28 s, on real time, so it also plays while
// the game is paused. Each call adds an Animator, so call it once per object.
void PopIn(Object& object, float from_scale) {
  const AnimationClip pop{
      .Length = 0.28f,
      .Joints = {{.Scale = {{0, Vec3(from_scale)}, {0.18f, Vec3(1.08f)}, {0.28f, Vec3(1)}}}}};
  object.Add<Animator>(AnimationGraph({.States = {{"Pop", pop}}, .Entry = "Pop"})).UseRealTime =
      true;
}

}  // namespace vandrel
