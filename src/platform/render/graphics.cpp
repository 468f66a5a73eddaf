/*
 * Draws the registered drawables through one queue and hands the result to the back end. Whatever
 * the picture is for, the order is the same: Begin sets up the queue for a view, then Render lets
 * the drawables submit themselves, finishes the queue and draws it. The queue is shared, so it
 * holds one view at a time. Requests for captures wait in a list until DeliverCaptures reads the
 * window.
 */
#include "platform/render/graphics.h"

#include "platform/application.h"
#include "platform/render/draw_queue.h"
#include "platform/render/drawable.h"

namespace vandrel {
namespace {

constexpr int kPortraitOversampling = 3;

void GatherShown(const Object& object, std::vector<Drawable*>& shown) {
  for (Drawable* drawable : object.GetAllBelow<Drawable>()) {
    // Climbs towards the subject and stops at the first inactive object. Getting as far as the
    // subject proves that everything in between is active, and the subject's own switch is never
    // asked.
    const Object* ancestor = &drawable->Owner();
    while (ancestor != &object && ancestor->IsActiveSelf()) ancestor = ancestor->Parent();
    if (ancestor == &object && drawable->IsEnabled()) shown.push_back(drawable);
  }
}

/// Averages squares of `factor` pixels, and takes the alpha back out of the colours.
Picture Resolved(const Picture& drawn, int factor) {
  Picture result(drawn.Width() / factor, drawn.Height() / factor);
  for (int y = 0; y < result.Height(); ++y) {
    for (int x = 0; x < result.Width(); ++x) {
      Vec4 sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        // Walks the square row by row: with a factor of 3, i = 5 is column 2 of row 1.
        const PackedColor pixel = drawn.At(x * factor + i % factor, y * factor + i / factor);
        sum += Vec4(pixel.R, pixel.G, pixel.B, pixel.A);
      }
      // A wholly clear square would divide by zero, so its pixel stays as the new picture has it.
      if (sum.a == 0) continue;
      // Colours arrive multiplied by alpha, so dividing by the summed alpha averages and restores
      // them at once: red 64 at alpha 128 gives 0.5. Alpha itself is averaged over the whole
      // square, at a factor of 3 by 255 * 9.
      result.At(x, y) =
          Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (255 * factor * factor)};
    }
  }
  return result;
}

}  // namespace

Graphics::Graphics(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), queue_(std::make_unique<DrawQueue>()) {}

Graphics::~Graphics() = default;

GraphicsTier Graphics::Tier() const { return backend_ ? backend_->Tier() : GraphicsTier::Standard; }

const Environment& Graphics::Lighting() const {
  return atmospheres_.empty() ? clear_day_ : atmospheres_.back()->Settings;
}

void Graphics::DrawScene() {
  if (!backend_) return;
  // Textures come before the window, whose view can then show what was just drawn into them.
  for (const Camera* camera : cameras_) {
    if (camera->Target) DrawFrom(*camera);
  }
  if (const Camera* camera = Camera::Main()) {
    DrawFrom(*camera);
  } else {
    // An empty view on black still replaces whatever the window showed.
    queue_->Begin({{}, {.Background = kBlack}, Application::Get().ScreenSize}, {}, {}, {});
    Render({}, nullptr);
  }
  // The queue now holds the last view alone, so what earlier cameras drew into textures is not
  // counted.
  statistics_ = {queue_->Casters().size() + queue_->Solids().size() + queue_->SeeThroughs().size(),
                 queue_->TriangleCount()};
}

void Graphics::DrawFrom(const Camera& camera) {
  // Views into textures ignore the preset: the default quality has no shadows, one sample to a
  // pixel and up to four lamps.
  queue_->Begin({camera.Owner().WorldPose(), camera, camera.PixelSize()}, Lighting(), Haze,
                camera.Target ? RenderQuality{} : RenderQuality::Preset(preset_, Tier()));
  Render(drawables_, camera.Target);
}

void Graphics::Render(const std::vector<Drawable*>& drawables, const SharedTexture& target) {
  for (Drawable* drawable : drawables) Guarded(*drawable, [&] { drawable->Submit(*queue_); });
  queue_->Finish();
  backend_->DrawScene(*queue_, target);
}

void Graphics::Draw(const DrawList& list) {
  if (backend_) backend_->DrawOverlay(list, Application::Get().ScreenSize);
}

Picture Graphics::ReadScreen() {
  const Int2 size = Application::Get().ScreenSize;
  Picture screen = backend_ ? backend_->Read(nullptr, size) : Picture(size.x, size.y, kBlack);
  for (PackedColor& pixel : screen.Pixels()) pixel.A = 255;
  return screen;
}

void Graphics::CaptureScreen(std::function<void(const Picture&)> receive) {
  if (backend_) captures_.push_back(std::move(receive));
}

void Graphics::DeliverCaptures() {
  if (captures_.empty()) return;
  const Picture screen = ReadScreen();
  // The list is emptied before the calls, so a receiver that asks for another capture joins a
  // fresh list instead of changing the one being walked.
  for (const auto& receive : std::exchange(captures_, {})) Guarded(*this, [&] { receive(screen); });
}

Picture Graphics::ReadTexture(const SharedTexture& texture) {
  const auto camera = std::find_if(cameras_.begin(), cameras_.end(),
                                   [&](const Camera* each) { return each->Target == texture; });
  if (!backend_ || camera == cameras_.end()) return texture->Pixels();
  DrawFrom(**camera);
  // A factor of 1 averages nothing and just divides out the alpha.
  return Resolved(backend_->Read(texture, texture->Size()), 1);
}

Picture Graphics::Photograph(const Object& subject, const Portrait& portrait) {
  if (!backend_) return {portrait.Size.x, portrait.Size.y};
  const Int2 size = portrait.Size * kPortraitOversampling;
  const SharedTexture film =
      MakeTexture(Picture(size.x, size.y), TextureWrap::Clamp, TextureFilter::Nearest);
  std::vector<Drawable*> shown;
  GatherShown(subject, shown);
  // Default quality takes one sample to a pixel; the smooth edges come from shrinking the film,
  // where 768 pixels become 256.
  queue_->Begin({portrait.From, portrait.Optics, size}, portrait.Lighting, {}, {});
  Render(shown, film);
  return Resolved(backend_->Read(film, size), kPortraitOversampling);
}

void Graphics::WaitUntilDrawn() {
  if (backend_) backend_->WaitUntilDrawn();
}

}  // namespace vandrel
