/*
 * Turns the pointer into sprites on a canvas and from time to time flattens them into one texture.
 * OnFrame decides by mode when a stroke starts, goes on and ends; HitTest finds the spot on the
 * model, and DoAction lays a sprite there and records it in allBrushes. That list serves undo, the
 * changes to the newest decal and the clean-up after a bake. SaveTexture sets `saving`, which
 * stops new sprites and hides the cursor until the delayed ShowCursor clears it.
 */
#include "ui/dev/texture_painter.h"

#include <algorithm>

#include "core/config.h"
#include "platform/dev_gui.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

constexpr float kRayLength = 200;     // metres
constexpr float kRepaintScale = 5;    // a repaint spot covers a wide patch
constexpr float kCursorDelay = 0.1f;  // seconds that a bake hides the cursor
constexpr int kJpegQuality = 90;

// A null argument leaves that property as the prefab has it: decals pass only an image, brush and
// repaint spots only a colour.
void SetSprite(Object& sprite, const SharedTexture* image, const Color* tint) {
  auto* renderer = sprite.Get<MeshRenderer>();
  if (!renderer) return;
  Material& surface = renderer->OwnSurface();
  if (image) surface.Pattern = *image;
  if (tint) surface.Tint = *tint;
}

Quat Turned(float degrees) { return AngleAxis(-degrees, kForward); }

}  // namespace

// Without an image the renderer is switched off, which is separate from HideCursor's switching off
// the whole object. So UpdateBrushCursor may activate the object in a mode without an image and
// still show nothing.
void TexturePainter::SetCursorImage(const SharedTexture& image) {
  if (!brushCursor) return;
  if (auto* renderer = brushCursor->Get<MeshRenderer>()) {
    renderer->SetEnabled(image != nullptr);
    if (image) renderer->OwnSurface().Pattern = image;
  }
}

void TexturePainter::HideCursor() {
  if (brushCursor) brushCursor->SetActive(false);
}

void TexturePainter::SetBrushMode(Painter_BrushMode brushMode) {
  mode = brushMode;
  switch (mode) {
    case Painter_BrushMode::PAINT:
      SetCursorImage(cursorPaint);
      if (brushCursor) brushCursor->SetLocalScale(Vec3(brushSize));
      break;
    case Painter_BrushMode::DECAL:
      SetCursorImage(cursorDecal);
      if (brushCursor) {
        brushCursor->SetLocalScale(Vec3(decalSize));
        brushCursor->SetLocalRotation(Turned(decalRot));
      }
      break;
    default:
      SetCursorImage(nullptr);
  }
}

// The given size is doubled: 0.02 becomes a scale of 0.04. Only the cursor and later sprites take
// it; strokes already laid keep theirs.
void TexturePainter::SetBrushSize(float newBrushSize) {
  brushSize = newBrushSize * 2;
  if (brushCursor) brushCursor->SetLocalScale(Vec3(brushSize));
}

void TexturePainter::SetDecalSprite(SharedTexture s) {
  cursorDecal = std::move(s);
  SetCursorImage(cursorDecal);
}

// Searches from the back, so a decal is found even under later paint strokes. After a bake the
// list is empty and the result is null.
Object* TexturePainter::LastDecal() const {
  const auto found = std::find_if(allBrushes.rbegin(), allBrushes.rend(), IsADecal);
  return found == allBrushes.rend() ? nullptr : found->tBrush.Get();
}

// With no decal laid yet only the cursor turns.
void TexturePainter::SetDecalRotation(float newY) {
  decalRot = newY;
  if (brushCursor) brushCursor->SetLocalRotation(Turned(newY));
  if (Object* decal = LastDecal()) decal->SetLocalRotation(Turned(newY));
}

// Takes a quarter of the given size as the scale, 0.32 giving 0.08, and resizes the newest decal
// that is not yet baked along with the cursor.
void TexturePainter::SetDecalSize(float newSize) {
  decalSize = newSize * 0.25f;
  if (brushCursor) brushCursor->SetLocalScale(Vec3(decalSize));
  if (Object* decal = LastDecal()) decal->SetLocalScale(Vec3(decalSize));
}

void TexturePainter::UndoLastBrush() {
  if (allBrushes.empty()) return;
  // Numbers restart at 1 with each stroke, so the last sprite's number is the length of its
  // stroke. After strokes of three and two sprites the list holds 1, 2, 3, 1, 2, and one undo
  // removes two.
  const int n = allBrushes.back().nbBrushed;
  if (std::ssize(allBrushes) < n) return;
  for (int i = 0; i < n; ++i) {
    if (Object* sprite = allBrushes.back().tBrush.Get()) sprite->Destroy();
    allBrushes.pop_back();
  }
  // Gives the removed sprites' share back to the count that leads to the next bake.
  brushCounter -= n;
}

void TexturePainter::SaveTextureOnHDD(const std::string& filePath) {
  currentFilePath = filePath;
  SaveTexture(true);
}

void TexturePainter::Init() {
  allBrushes.clear();
  nbBrushFromLastClick = 0;
}

std::optional<Vec3> TexturePainter::HitTest() const {
  if (!sceneCamera || !canvasCam) return std::nullopt;
  const Camera::Sightline ray = sceneCamera->SightlineThrough(Input::PointerPosition());
  const std::optional<RayHit> hit =
      Physics::Raycast(ray.Origin, ray.Direction, kRayLength, carLayer);
  if (!hit) return std::nullopt;
  // The spot is taken from the hit's texture coordinates, so only a mesh collider with its
  // geometry will do.
  const auto* mesh = dynamic_cast<const MeshCollider*>(hit->Other.Get());
  if (!mesh || !mesh->Geometry) return std::nullopt;
  // Moves the origin from the texture's corner to the canvas centre. With an orthographic size of
  // 0.5, the coordinates (0.75, 0.5) become (0.25, 0).
  const float s = canvasCam->OrthographicSize.value_or(0);
  return Vec3(hit->Uv.x - s, hit->Uv.y - s, 0);
}

void TexturePainter::UpdateBrushCursor() {
  if (!brushCursor) return;
  // While a bake is settling the pointer counts as off the model, which keeps the cursor hidden.
  const std::optional<Vec3> at = saving ? std::nullopt : HitTest();
  if (!at || !brushContainer) {
    HideCursor();
    return;
  }
  brushCursor->SetActive(true);
  brushCursor->SetPosition(brushContainer->Position() + *at);
}

void TexturePainter::DoAction() {
  HaveToSave = true;
  // Leaves before the counter below, so actions during a bake neither paint nor count.
  if (saving) return;
  if (const std::optional<Vec3> at = HitTest(); at && brushContainer) {
    Object* sprite = nullptr;
    switch (mode) {
      case Painter_BrushMode::DECAL:
        sprite = &Instantiate(Resources::Get("TexturePainter-Instances/DecalEntity"),
                              brushContainer.Get());
        SetSprite(*sprite, &cursorDecal, nullptr);
        sprite->SetLocalScale(Vec3(decalSize));
        sprite->SetLocalRotation(Turned(decalRot));
        break;
      case Painter_BrushMode::PAINT:
        sprite = &Instantiate(Resources::Get("TexturePainter-Instances/BrushEntity"),
                              brushContainer.Get());
        SetSprite(*sprite, nullptr, &brushColor);
        sprite->SetLocalScale(Vec3(brushSize));
        brushColor.A = 1;
        break;
      case Painter_BrushMode::REPAINT:
        sprite = &Instantiate(Resources::Get("TexturePainter-Instances/RepaintEntity"),
                              brushContainer.Get());
        SetSprite(*sprite, nullptr, &brushColor);
        sprite->SetLocalScale(Vec3(kRepaintScale));
        break;
      default:
        break;
    }
    if (sprite) {
      // Set as a local position, since the sprite is a child of brushContainer; the cursor gets
      // the same offset added to the container's world position.
      sprite->SetLocalPosition(*at);
      ++nbBrushFromLastClick;
      // The number is raised before it is stored, so a stroke's first sprite holds 1, as
      // UndoLastBrush needs.
      allBrushes.push_back({*sprite, nbBrushFromLastClick, mode == Painter_BrushMode::DECAL});
    }
  }
  // Actions that miss the model count too. A stroke held in PAINT mode acts once a frame, so at 60
  // frames a second the default 1000 is reached after about 17 seconds.
  if (++brushCounter >= MAX_BRUSH_COUNT) SaveTexture(false);
}

void TexturePainter::SaveTexture(bool SaveOnHDD) {
  // With no sprites there is nothing new to flatten, but a save to disk still goes ahead and
  // writes the canvas as it stands.
  if (allBrushes.empty() && !SaveOnHDD) return;
  HideCursor();
  saving = true;
  brushCounter = 0;

  // The canvas is read before the sprites go, as they are what it shows. Without a canvas a single
  // white pixel stands in.
  Picture baked =
      canvasTexture ? Graphics::Get().ReadTexture(canvasTexture) : Picture(1, 1, kWhite);
  for (PackedColor& pixel : baked.Pixels()) pixel.A = 255;  // plain RGB, as a JPG holds it
  SharedTexture texture = MakeTexture(baked, TextureWrap::Clamp, TextureFilter::Linear);
  // From here the model's material carries the paint itself, so the sprites can be destroyed.
  // Baked strokes can no longer be undone.
  if (baseMaterial) baseMaterial->Pattern = texture;

  for (const SaveBrushAndNb& brush : allBrushes)
    if (Object* sprite = brush.tBrush.Get()) sprite->Destroy();
  allBrushes.clear();
  // A stroke may still be held. Its next sprite starts again at 1, to match the emptied list.
  nbBrushFromLastClick = 0;

  if (SaveOnHDD) {
    if (Config::DEBUG) Log::Info("Save texture : {}", currentFilePath);
    // A plain name in the data folder; DataFolder refuses one that leads elsewhere, and logs it.
    DataFolder::Write(currentFilePath, baked.EncodeJpeg(kJpegQuality));
  }
  // ShowCursor only clears `saving`; the cursor itself reappears with the next UpdateBrushCursor
  // that finds the model.
  Invoke(&TexturePainter::ShowCursor, kCursorDelay);
}

void TexturePainter::OnFrame() {
  // A press on the tools' buttons paints nothing.
  const bool pressed = Input::PointerPressed() && !DevGui::HasPointer();
  switch (mode) {
    case Painter_BrushMode::PAINT:
      // A stroke must start on the model but may leave it: DoAction lays nothing while the pointer
      // is off and goes on when it returns.
      if (pressed && HitTest()) {
        isPainting = true;
        nbBrushFromLastClick = 0;
      } else if (Input::PointerReleased() && isPainting) {
        isPainting = false;
        HideCursor();
      }
      // Checked after the release above, so the frame of the release lays no sprite.
      if (isPainting) {
        UpdateBrushCursor();
        DoAction();
      }
      break;
    // Holding only moves the cursor as a preview; the decal is laid on release, and not at all if
    // the pointer is off the model by then.
    case Painter_BrushMode::DECAL:
      if (pressed && HitTest()) {
        isPainting = true;
        nbBrushFromLastClick = 0;
      }
      if (isPainting) UpdateBrushCursor();
      if (Input::PointerReleased() && isPainting) {
        DoAction();
        isPainting = false;
        HideCursor();
      }
      break;
    // Lays one spot for each press, with no cursor and nothing more while held.
    case Painter_BrushMode::REPAINT:
      if (pressed && HitTest()) {
        isPainting = true;
        nbBrushFromLastClick = 0;
        DoAction();
      } else if (Input::PointerReleased()) {
        isPainting = false;
      }
      break;
    // The other modes do not paint, and switching to one in mid-stroke ends the stroke.
    default:
      isPainting = false;
  }
}

}  // namespace vandrel
