#pragma once

#include <functional>
#include <memory>

#include "platform/picture.h"
#include "platform/picture/deflated_picture.h"

namespace vandrel {

enum class TextureWrap { Repeat, Clamp };

enum class TextureFilter {
  Nearest,
  Linear,
  Mipmapped,  ///< for whatever is seen smaller than it is painted
};

/// What the driver keeps of each pixel. The fewer bits, the less memory.
enum class TexelFormat {
  Rgba8,
  Alpha8,  ///< of a picture that is white throughout: a quarter of the memory
  Rg8,     ///< red and green alone, as of a direction whose third part follows: half the memory
};

/// A picture to draw with. It is plain data until it is first drawn, so any thread may make one.
class Texture {
 public:
  explicit Texture(Picture pixels, TextureWrap wrap = TextureWrap::Repeat,
                   TextureFilter filter = TextureFilter::Mipmapped)
      : pixels_(std::move(pixels)), wrap_(wrap), filter_(filter) {}

  /// Painted now, and again for a driver that never had it, so that it ForgetsPixels even when it
  /// outlives the renderer that drew it. `paint` is called from whichever thread draws.
  Texture(std::function<Picture()> paint, TextureWrap wrap, TextureFilter filter)
      : ForgetsPixels(true),
        pixels_(paint()),
        paint_(std::move(paint)),
        wrap_(wrap),
        filter_(filter) {}

  /// Painted only once it is drawn, from whichever thread draws, and again for a driver that never
  /// had it. `size` is what `paint` makes.
  Texture(Int2 size, std::function<Picture()> paint, TextureWrap wrap, TextureFilter filter)
      : ForgetsPixels(true),
        paint_(std::move(paint)),
        wrap_(wrap),
        filter_(filter),
        forgotten_(true),
        forgotten_size_(size) {}

  /// For a picture that nothing reads again: once it is drawn, only the driver keeps it.
  bool ForgetsPixels = false;

  TexelFormat Format = TexelFormat::Rgba8;

  const Picture& Pixels() const { return pixels_; }
  /// Still known once the pixels are forgotten: a sprite's rectangle is measured in texels.
  Int2 Size() const { return forgotten_ ? forgotten_size_ : pixels_.Size(); }
  TextureWrap Wrap() const { return wrap_; }
  TextureFilter Filter() const { return filter_; }

  /// For painting on, or replacing. Ask again for every change that follows a drawn frame.
  Picture& Edit() {
    ++revision_;
    Recall();
    forgotten_ = false;
    paint_ = nullptr;  // what it paints is no longer this picture
    deflated_.reset();
    return pixels_;
  }

  /// For a large picture that is read here and there: a deflated copy, in a quarter of the memory
  /// or less, which also paints the pixels again once they are forgotten. Made at the first call
  /// after an Edit.
  const std::shared_ptr<const DeflatedPicture>& Deflated() {
    if (!deflated_) {
      Recall();
      deflated_ = std::make_shared<const DeflatedPicture>(pixels_);
      paint_ = [deflated = deflated_] { return deflated->Whole(); };
    }
    return deflated_;
  }

  /// For pixels that are finished now: once drawn, only the driver keeps them, and `paint` makes
  /// them again for a driver that never had them.
  void PaintWith(std::function<Picture()> paint) {
    paint_ = std::move(paint);
    ForgetsPixels = true;
  }

  /// Once the driver holds its copy, for a texture that ForgetsPixels. Changes no revision.
  void Forget() {
    if (forgotten_) return;
    forgotten_size_ = pixels_.Size();
    forgotten_ = true;
    pixels_ = {};
  }

  /// Paints the forgotten pixels again, when it knows how.
  void Recall() {
    if (!forgotten_ || !paint_) return;
    pixels_ = paint_();
    forgotten_ = false;
  }

  /// Rises with every Edit.
  int Revision() const { return revision_; }

 private:
  Picture pixels_;
  std::function<Picture()> paint_;
  std::shared_ptr<const DeflatedPicture> deflated_;
  TextureWrap wrap_;
  TextureFilter filter_;
  int revision_ = 0;
  bool forgotten_ = false;
  Int2 forgotten_size_{0, 0};
};

using SharedTexture = std::shared_ptr<Texture>;

inline SharedTexture MakeTexture(std::function<Picture()> paint,
                                 TextureWrap wrap = TextureWrap::Repeat,
                                 TextureFilter filter = TextureFilter::Mipmapped) {
  return std::make_shared<Texture>(std::move(paint), wrap, filter);
}

inline SharedTexture MakeTexture(Picture pixels, TextureWrap wrap = TextureWrap::Repeat,
                                 TextureFilter filter = TextureFilter::Mipmapped) {
  return std::make_shared<Texture>(std::move(pixels), wrap, filter);
}

}  // namespace vandrel
