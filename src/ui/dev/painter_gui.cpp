/*
 * Draws the painter's tools anew each frame and passes presses on to the TexturePainter. OnStart
 * puts the painter into paint mode and hands it the starting sizes; after that OnFrame reads the
 * buttons, keeps the mode and the size here and pushes each change across. Without a painter the
 * panel still draws, and mode and size are merely remembered.
 */
#include "ui/dev/painter_gui.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config.h"
#include "platform/application.h"
#include "platform/dev_gui.h"
#include "platform/scene/scenes.h"

namespace vandrel {

void GUIManager::SetBrushMode(bool newMode) {
  paint_ = newMode;
  const Painter_BrushMode mode = newMode ? Painter_BrushMode::PAINT : Painter_BrushMode::DECAL;
  if (painter) painter->SetBrushMode(mode);
  guiTextMode = fmt::format("<b>Mode:</b><color={}>{}</color>", newMode ? "orange" : "purple",
                            newMode ? "PAINT" : "DECAL");
}

void GUIManager::UpdateSizeSlider() {
  if (painter) painter->SetBrushSize(sizeSlider);
}

void GUIManager::OnStart() {
  SetBrushMode(true);
  UpdateSizeSlider();
  // From the default 0.02 this passes 0.32, which the painter quarters to 0.08. SIZE - and SIZE +
  // do not change the decal size.
  if (painter) painter->SetDecalSize(sizeSlider * 16);
}

void GUIManager::OnFrame() {
  const float r = Config::WidthRatio;
  const Vec2 size{150 * r, 50 * r};
  const float gap = 56 * r;
  float top = 10 * r;
  // Returns the current row and moves on by one, so at a ratio of 1 the rows start at 10, 66, 122.
  // UNDO and SAVE take no row without a painter, and BACK then moves up.
  const auto next = [&] { return Vec2(10 * r, std::exchange(top, top + gap)); };

  DevGui::Label(paint_ ? "Mode: PAINT" : "Mode: DECAL", next(), size);
  if (DevGui::Button(paint_ ? "DECALS" : "PAINT", next(), size)) SetBrushMode(!paint_);
  if (DevGui::Button("SIZE -", next(), size)) {
    sizeSlider = std::max(kSizeMin, sizeSlider - kSizeStep);
    UpdateSizeSlider();
  }
  if (DevGui::Button("SIZE +", next(), size)) {
    sizeSlider = std::min(kSizeMax, sizeSlider + kSizeStep);
    UpdateSizeSlider();
  }
  if (painter && DevGui::Button("UNDO", next(), size)) painter->UndoLastBrush();
  if (painter && DevGui::Button("SAVE", next(), size)) painter->SaveTextureOnHDD(savedFile);
  if (DevGui::Button("BACK", next(), size)) Scenes::Load("Menu");

  // The colours, down the right-hand edge.
  const float right = Application::Get().ScreenSize.x - 110 * r;
  for (size_t i = 0; i < palette.size(); ++i) {
    const Vec2 at{right, 10 * r + static_cast<float>(i) * gap};
    if (DevGui::Button(palette[i].Name, at, {100 * r, 50 * r}) && painter)
      painter->SetBrushColor(palette[i].Paint);
  }
}

}  // namespace vandrel
