#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/render/gl/overlay_painter.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/render/render_backend.h"

namespace vandrel {
namespace {

/// Half a second of play. The flight's peak memory sat about 3 MiB lower than with a sweep every
/// 50 scenes, and some 8 lower than with one every 250; each takes about 2 ms.
constexpr int kScenesBetweenSweeps = 25;

GraphicsTier DetectTier() {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
    if (device.find(software) != std::string_view::npos) return GraphicsTier::Lowest;
  }
  return GraphicsTier::Standard;
}

class GlRenderer : public RenderBackend {
 public:
  GraphicsTier Tier() const override { return tier_; }

  void DrawScene(const DrawQueue& queue, const SharedTexture& target) override {
    if (++scenes_drawn_ % kScenesBetweenSweeps == 0) Sweep();
    scene_.Prepare(queue);

    const Int2 size = queue.Sight().Size;
    const int samples = queue.Quality().Samples;
    if (target || samples <= 1) {
      Bind(target);
      scene_.Paint(queue);
      if (target && target->Filter() == TextureFilter::Mipmapped) {
        store_.Bind(target, 0);
        glGenerateMipmap(GL_TEXTURE_2D);
      }
      if (!target) multisampled_.reset();
    } else {
      if (!multisampled_ || multisampled_->Size != size || multisampled_->Samples != samples) {
        multisampled_.emplace(size, samples);
      }
      glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->Frame);
      scene_.Paint(queue);
      multisampled_->CopyToWindow();
    }
    ReportErrors();
  }

  void DrawOverlay(const DrawList& list, Int2 window_size) override {
    Bind(nullptr);
    overlay_.Paint(list, window_size);
  }

  Picture Read(const SharedTexture& target, Int2 size) override {
    Bind(target);
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    ReportErrors();
    return picture;
  }

  void WaitUntilDrawn() override { glFinish(); }

 private:
  /// A software driver frees megabytes in every frame, which the heap keeps for the next (main
  /// raises its trimming threshold, as trimming at every free doubled the frame's cost). Handing
  /// back what has stayed free since the last sweep takes a millisecond or two. The shader
  /// compiler keeps some 7 MiB of built-in functions from its first program on, though programs
  /// are made only now and then: it makes them again for the next.
  void Sweep() {
    store_.DropUnused();
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }

  void Bind(const SharedTexture& target) {
    if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!textured_ || textured_->Size != target->Size()) textured_.emplace(target->Size());
    textured_->Bind(store_.Bind(target, 0));
  }

  /// Each kind once, or a lasting fault would flood the log.
  void ReportErrors() {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR || std::exchange(last_error_, error) == error) return;
    Log::Write(LogLevel::Fault, fmt::format("the graphics driver reports error {:#x}", error));
  }

  GraphicsTier tier_ = DetectTier();
  GpuStore store_{tier_};
  ScenePainter scene_{store_, tier_};
  OverlayPainter overlay_{store_};
  std::optional<MultisampleTarget> multisampled_;
  std::optional<TextureTarget> textured_;
  int64_t scenes_drawn_ = 0;
  GLenum last_error_ = GL_NO_ERROR;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace vandrel
