#pragma once

#include <string>

#include "platform/render/drawable.h"
#include "platform/text/text_layout.h"

namespace vandrel {

/// Unlit rich text in the scene. It lies in its object's xy plane, aligned about the origin, and
/// reads from the left for someone who looks along the object's forward axis.
class WorldText : public Drawable {
 public:
  std::string Text;
  TextStyle Style{.Face = Typeface::Bold, .Size = 100};
  float MetresPerUnit = 0.01f;  ///< of the style's lengths and of size tags
  float WrapWidth = 0;          ///< in the style's units; 0 breaks lines only where the text does

  void Submit(DrawQueue& queue) override;

 private:
  CachedTextLayout layout_;
};

}  // namespace vandrel
