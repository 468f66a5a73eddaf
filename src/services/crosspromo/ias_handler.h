#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "services/crosspromo/ias_data.h"

namespace vandrel {

/// A cross-promotion tile: shows the game of one slot position, plays its animation, and opens its
/// store page when tapped. It sits on an element with an Image, and stays invisible and deaf until
/// it has something to show.
class IAS_Handler : public Component {
 public:
  IASAdSize adSize = IASAdSize::Square;
  int adOffset = 0;  ///< 0 the main position, 1 and up the extra ones

  int activeId = 0;
  int activeAdTextureId = -1;
  std::string activeUrl;
  bool isTextureAssigned = false;
  bool isActiveTextureAnimated = false;
  int activeFrameIndex = 0;
  float timeSinceLastFrame = 0;  ///< real seconds
  float timeUntilNextFrame = 0;
  Ref<Button> selfButton;
  Ref<Image> selfImage;
  /// Frames and captions that show only while the tile does.
  std::vector<Ref<Object>> shownWithAdvert;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnMouseUp();
  void OnIASReady(IASAdSize size);
  void OnIASForced(IASAdSize size);
  void OnIASForceReset();
  void OnIASAnimationReady(int id);
  void SetupAdvert();

 private:
  void Show(SharedTexture picture);
  void Hide();
};

}  // namespace vandrel
