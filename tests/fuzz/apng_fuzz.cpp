// Feeds any bytes through the whole animated-picture decoder, as a hostile server could.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/crosspromo/apng_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  // Small limits keep each run quick; the checks they exercise are the same at any size.
  vandrel::ApngDecoder decoder({.MostSide = 256, .MostFrames = 16, .MostBytes = 4 << 20});
  (void)decoder.GetBasicPNGInfo(file);
  if (!decoder.ProcessPNGChunks(file).empty()) return 0;
  for (size_t i = 0; i < decoder.Frames().size(); ++i) {
    if (!decoder.ComposeNextFrame().empty()) return 0;
    (void)decoder.FrameFile();
  }
  return 0;
}
