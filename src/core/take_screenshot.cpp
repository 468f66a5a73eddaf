/*
 * On F9, finds a free numbered name, then requests a capture whose callback writes the PNG.
 */
#include "core/take_screenshot.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/storage.h"

namespace vandrel {

void TakeScreenshot::OnFrame() {
  if (!Input::Pressed(Key::F9)) return;
  std::string name;
  do {
    // The count persists between presses, so the search resumes after the last number tried.
    name = fmt::format("screenshot{}.png", ++screenshotCount);
  } while (DataFolder::Exists(name));
  // The name is captured by copy, so the callback does not depend on this local.
  Graphics::Get().CaptureScreen([name](const Picture& screen) {
    if (DataFolder::Write(name, screen.EncodePng())) Log::Info("Saved {}", name);
  });
}

}  // namespace vandrel
