/*
 * Draws the contents of elements: images, labels and key caps. An image paints its plate, picture
 * and icon in that order, and a partial fill is the same drawing behind clips, so that nothing is
 * squeezed as the amount changes. Labels lay their text out through measured_ and drawn_, one for
 * asking the size and one for painting. A key cap first settles whether there is a key to show,
 * from the last device used and the focus of its modal, and then fits a plate around the caption.
 */
#include "platform/canvas/visuals.h"

#include "platform/canvas/canvas_painter.h"
#include "platform/canvas/canvas_system.h"
#include "platform/canvas/keyboard_access.h"

namespace vandrel {
namespace {

void DrawSliced(CanvasPainter& painter, const Sprite& sprite, const Rect& area) {
  const Vec2 low{sprite.Slices.Left, sprite.Slices.Bottom};
  const Vec2 high{sprite.Slices.Right, sprite.Slices.Top};
  const Vec2 texels = sprite.Picture->Size();
  // Shrinks the borders when the area can't hold them: 20 and 20 in a width of 30 are scaled by
  // 0.75. The inner max avoids dividing by zero when there are no slices.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
  // The four cut lines on each axis, matched by index with the texture coordinates below; between
  // them lie nine patches, of which the middle ones stretch.
  const Vec2 cuts[] = {area.Min, area.Min + low * squeeze, area.Max - high * squeeze, area.Max};
  const Vec2 uvs[] = {{0, 0}, low / texels, 1.0f - high / texels, {1, 1}};

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Without slices the outer patches are empty, and a single one covers the whole picture.
      if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
      painter.DrawPicture(sprite.Picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                          {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

Rect FitAspect(const Rect& area, Vec2 shape) {
  // How many times the shape fits on each axis; the smaller one counts. A square of 50 in 200 by
  // 100 fits 4 and 2 times, and becomes 100 by 100 in the middle.
  const Vec2 room = area.Size() / shape;
  const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

void DrawSprite(CanvasPainter& painter, const Sprite& sprite, const Rect& area) {
  if (sprite.Back) painter.DrawPlate(*sprite.Back, area);
  if (sprite.Picture) {
    DrawSliced(painter, sprite,
               sprite.KeepsAspect ? FitAspect(area, sprite.Picture->Size()) : area);
  }
  if (!sprite.Icon.empty()) {
    const float side = std::min(area.Size().x, area.Size().y) * sprite.IconShare;
    painter.DrawText(LayOutIcon(sprite.Icon, side, sprite.IconInk), {}, area.Center() - side / 2);
  }
}

/// The sector is given in turns clockwise from the top, and spans at most half of one.
void DrawSector(CanvasPainter& painter, const Sprite& sprite, const Rect& area, float from,
                float to) {
  // Sine goes to x and cosine to y, so 0 turns points up and 0.25 to the right.
  const auto spoke = [](float turns) {
    return Vec2(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
  };
  CanvasPainter::Clip clip(painter);
  // Two half-planes through the centre, one starting at `from` and one ending at `to`. From 0 to
  // 0.25, the first keeps what is right of the centre and the second what is above it, which
  // leaves the upper right quarter.
  clip.KeepLeftOf(area.Center(), -spoke(from));
  clip.KeepLeftOf(area.Center(), spoke(to));
  DrawSprite(painter, sprite, area);
}

Vec2 GrowthOf(FillMethod method) {
  if (method == FillMethod::Rightwards) return {1, 0};
  if (method == FillMethod::Leftwards) return {-1, 0};
  return {0, method == FillMethod::Upwards ? 1 : -1};
}

}  // namespace

void Image::Paint(CanvasPainter& painter, const Rect& area) const {
  if (FillAmount >= 1) return DrawSprite(painter, Source, area);
  // Written as a negation so that NaN draws nothing either.
  if (!(FillAmount > 0)) return;

  if (Fill == FillMethod::Clockwise || Fill == FillMethod::Anticlockwise) {
    // An anticlockwise fill ends at the top instead of starting there: 0.75 runs from -0.75 to 0.
    // Either way it is drawn as two equal sectors, since one can't span more than half a turn.
    const float start = Fill == FillMethod::Clockwise ? 0 : -FillAmount;
    DrawSector(painter, Source, area, start, start + FillAmount / 2);
    DrawSector(painter, Source, area, start + FillAmount / 2, start + FillAmount);
    return;
  }
  const Vec2 growth = GrowthOf(Fill);
  CanvasPainter::Clip clip(painter);
  // The edge crosses the area at the filled share: growing rightwards at 0.25 over a width of 100,
  // it stands 25 from the left. Its direction is the growth turned a quarter to the left, which
  // keeps the side where the fill began.
  clip.KeepLeftOf(area.Center() + area.Size() * growth * (FillAmount - 0.5f),
                  {-growth.y, growth.x});
  DrawSprite(painter, Source, area);
}

Vec2 Label::PreferredSize(float width) const {
  return measured_.Of(Text, Style, {width, 0}).Extent;
}

void Label::Paint(CanvasPainter& painter, const Rect& area) const {
  painter.DrawText(drawn_.Of(Text, Style, area.Size()), Style, area.Min);
}

std::optional<Key> KeyCap::ShownKey() const {
  if (Input::LastDevice() == InputDevice::Touch) return std::nullopt;
  // The first key of the right kind: a pad key after the gamepad was used, any other key
  // otherwise.
  const auto found = std::ranges::find(Keys, Input::LastDevice() == InputDevice::Gamepad, IsPadKey);
  if (found == Keys.end()) return std::nullopt;
  if (!WhileFocused && (*found == Key::Enter || *found == Key::PadA)) {
    // Those press the focus first, so the cap would lie while another control has it.
    const Object* control = Owner().Parent();
    const Modal* modal = control ? control->GetAbove<Modal>() : nullptr;
    const Control* focus = modal ? modal->Focus() : nullptr;
    if (focus && focus != control->Get<Control>()) return std::nullopt;
  }
  return *found;
}

void KeyCap::Paint(CanvasPainter& painter, const Rect& area) const {
  const auto key = ShownKey();
  if (!key) return;
  if (WhileFocused) {
    const Object* control = Owner().Parent();
    // Compares with the focus that the canvas system draws, so that the cap and the focus ring
    // agree.
    if (!control || Runtime::Get<CanvasSystem>().FocusDrawn() != control->Get<Control>()) return;
  }
  const TextLayout caption = LayOutText(KeyCaption(*key), Style, {0, 0});
  const float height = area.Size().y;
  // At a height of 40, a caption 10 wide gets a square cap and one 50 wide gets a cap of 70.
  const Vec2 size{std::max(height, caption.Extent.x + height / 2), height};

  // The pivot, at the origin, keeps its place within the cap.
  const Vec2 corner = area.Min / area.Size() * size;
  painter.DrawPlate(IsPadKey(*key) ? PadPlate : KeyPlate, {corner, corner + size});
  painter.DrawText(caption, Style, corner + size * Style.Align);
}

}  // namespace vandrel
