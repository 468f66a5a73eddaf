/*
 * Turns a cached animated advert picture into a series of textures that tiles can play. Requests
 * wait in a queue, and one routine at a time takes the front entry and either loads the frame
 * pictures stored beside the cache file or decodes the animation and stores them. Frames are
 * appended to the advert's texture record one by one, and its frame count is written last, so a
 * count above zero means a finished set. The routines pause between steps to spread the work, so
 * they check the texture id again afterwards.
 */
#include "platform/log.h"
#include "platform/storage.h"
#include "services/crosspromo/ias_manager.h"

namespace vandrel {
namespace {

// A power of two has a single bit set, so clearing its lowest bit leaves zero: 64 & 63 is 0, but
// 96 & 95 is 64.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Numbers start at 1: "1a_animated" and 3 give "1a_animated_frame_3.png". The cache check, the
// loader and the writer all take names from here, and the pattern "_frame_*" used for deletion
// must go on matching them.
std::string FrameName(const std::string& base, int number) {
  return fmt::format("{}_frame_{}.png", base, number);
}

}  // namespace

bool IAS_Manager::IsAnimatedAdTexture(IASAdSize size, int offset, const AdData* ad) {
  if (!instance || !instance->enableAnimatedAdSupport) return false;
  ad = AdAt(size, offset, ad);
  return ad && ad->hasAnimatedImage;
}

// The pointer leads into the manager's own record, so do not keep it: ReDownloadIASData clears the
// records.
const std::vector<IASAnimatedFrameData>* IAS_Manager::GetAdTextureFrames(IASAdSize size, int offset,
                                                                         const AdData* ad) {
  ad = AdAt(size, offset, ad);
  // An id of -1 marks an advert without a texture; cast to size_t it would become a huge index.
  if (!ad || ad->adTextureId < 0 || ad->adTextureId >= std::ssize(instance->advertTextures))
    return nullptr;
  return &instance->advertTextures[static_cast<size_t>(ad->adTextureId)].animatedTextureFrames;
}

void IAS_Manager::DeleteAnimationFrames(const std::string& searchPattern) const {
  for (const std::string& name : DataFolder::List(searchPattern)) {
    Detail("Deleting old IAS frame to be rebuilt: " + name);
    DataFolder::Delete(name);
  }
}

void IAS_Manager::LoadAnimatedTextures(int adTextureId, IASAdSize size, int offset) {
  if (adTextureId < 0 || adTextureId >= std::ssize(advertTextures)) return;
  // The frames are already in memory, so the answer comes within this call and nothing is appended
  // twice.
  if (advertTextures[static_cast<size_t>(adTextureId)].animationFrames > 0) {
    OnAnimatedTexturesReady.Raise(adTextureId);
    return;
  }
  // An entry stays at the front of the queue while it loads, so this test covers the running load
  // as well as the waiting ones.
  if (std::ranges::any_of(animatedTextureLoadQueue,
                          [&](const auto& entry) { return entry.adTextureId == adTextureId; }))
    return;
  const std::string file = GetAdFilename(size, offset);
  if (file.empty()) return;
  animatedTextureLoadQueue.push_back({adTextureId, file});
  // A size of 1 means that nothing was running. Otherwise the end of the running load starts this
  // one.
  if (animatedTextureLoadQueue.size() == 1) StartNextAnimatedLoad();
}

void IAS_Manager::StartNextAnimatedLoad() {
  const AnimatedTextureQueueData next = animatedTextureLoadQueue.front();
  // The lambda takes its data as parameters and captures nothing, because a coroutine keeps its
  // parameters but not the lambda object that would hold the captures.
  activeAnimatedTextureLoadRoutine =
      Start([](IAS_Manager& self, AnimatedTextureQueueData entry) -> Routine {
        co_await self.AsyncLoadAnimatedTextures(entry.adTextureId, entry.fileName);
        // Every ending of a load lets the next one start.
        if (!self.animatedTextureLoadQueue.empty()) self.animatedTextureLoadQueue.pop_front();
        if (self.animatedTextureLoadQueue.empty()) {
          self.activeAnimatedTextureLoadRoutine.reset();
        } else {
          self.StartNextAnimatedLoad();
        }
      }(*this, next));
}

Routine IAS_Manager::AsyncLoadAnimatedTextures(int adTextureId, std::string fileName) {
  if (!DataFolder::Exists(fileName)) {
    Log::Error("Animated IAS texture {} doesn't exist on disk!", fileName);
    co_return;
  }
  const std::optional<std::string> bytes = DataFolder::Read(fileName);
  if (!bytes) {
    Log::Error("Failed to read cached IAS texture {} - it cannot be read", fileName);
    co_return;
  }
  if (bytes->empty()) {
    Log::Error("Failed to read animated IAS texture {} from disk!", fileName);
    co_return;
  }
  co_await NextFrame();

  const ApngDecoder counter(animationLimits);
  const std::optional<ApngDecoder::Timing> timing = counter.GetBasicPNGInfo(*bytes);
  if (!timing) {
    Log::Error("IAS animated texture {} is damaged", fileName);
    co_return;
  }
  // Refused before a frame is made: the tile keeps the still picture.
  const size_t frames = static_cast<size_t>(timing->totalFrames);
  if (const std::string refused = counter.Refusal(timing->width, timing->height, frames);
      !refused.empty()) {
    Log::Error("IAS animated texture {} is refused - {}", fileName, refused);
    co_return;
  }
  // "1a_animated.png" becomes "1a_animated"; a name without a dot stays whole, since npos takes
  // the full length.
  const std::string base = fileName.substr(0, fileName.rfind('.'));
  // A single missing frame makes the whole set be rebuilt, for instance when an earlier build
  // stopped halfway.
  bool all_cached = true;
  for (int n = 1; n <= timing->totalFrames; ++n)
    all_cached = all_cached && DataFolder::Exists(FrameName(base, n));
  if (!all_cached) {
    DeleteAnimationFrames(base + "_frame_*");
    co_await BuildAnimationFrames(adTextureId, *bytes, base);
    co_return;
  }
  for (int n = 1; n <= timing->totalFrames; ++n) {
    const std::string name = FrameName(base, n);
    // An unreadable file goes on as empty bytes instead of ending the load, and is left to the
    // handling of undecodable cached frames.
    const std::string png = DataFolder::Read(name).value_or("");
    co_await NextFrame();
    AddFrameTexture(adTextureId, name, png, timing->frameTimes[static_cast<size_t>(n - 1)], true);
  }
  if (adTextureId >= std::ssize(advertTextures)) co_return;
  IASTextureData& record = advertTextures[static_cast<size_t>(adTextureId)];
  record.animationFrames = static_cast<int>(record.animatedTextureFrames.size());
  OnAnimatedTexturesReady.Raise(adTextureId);
}

Routine IAS_Manager::BuildAnimationFrames(int adTextureId, std::string file, std::string base) {
  ApngDecoder decoder(animationLimits);
  const std::string problem = decoder.ProcessPNGChunks(file);
  file.clear();
  co_await NextFrame();
  if (!problem.empty()) {
    Log::Error("{} ({})", problem, base);
    // A file that is no animation at all still answers, with no frames.
    if (decoder.GaveNoFrames() && adTextureId < std::ssize(advertTextures))
      OnAnimatedTexturesReady.Raise(adTextureId);
    co_return;
  }
  for (size_t i = 0; i < decoder.Frames().size(); ++i) {
    if (const std::string failed = decoder.BeginNextFrame(); !failed.empty()) {
      Log::Error("IAS animated texture {} cannot be decoded - {}", base, failed);
      co_return;
    }
    while (!decoder.ComposeRows()) co_await NextFrame();
    co_await NextFrame();
    const std::string png = decoder.FrameFile();
    co_await NextFrame();
    // The index runs from 0 but names from 1, to match what the cache check looks for.
    const std::string name = FrameName(base, static_cast<int>(i) + 1);
    // A failed write costs only the cache: the frame is still added from memory, and the next load
    // finds it missing and rebuilds the set.
    if (!DataFolder::Write(name, png))
      Log::Error("IAS failed to create cached frame texture - cannot write {}", name);
    co_await NextFrame();
    AddFrameTexture(adTextureId, name, png, decoder.Frames()[i].frameTime, false);
  }
  if (adTextureId >= std::ssize(advertTextures)) co_return;
  IASTextureData& record = advertTextures[static_cast<size_t>(adTextureId)];
  // Counted from what was stored, as a generated frame that does not decode adds nothing: ten
  // frames with one dropped give 9.
  record.animationFrames = static_cast<int>(record.animatedTextureFrames.size());
  OnAnimatedTexturesReady.Raise(adTextureId);
}

// Appends one frame, so calls must come in playing order. The cached flag decides what an
// undecodable picture does: a cached one is replaced by a blank, a generated one is left out.
void IAS_Manager::AddFrameTexture(int adTextureId, const std::string& name, const std::string& png,
                                  float seconds, bool cached) {
  if (adTextureId >= std::ssize(advertTextures)) return;
  std::optional<Picture> picture = Picture::Decode(png);
  SharedTexture texture;
  if (picture) {
    const bool square = IsPowerOfTwo(picture->Width()) && IsPowerOfTwo(picture->Height());
    // A size that is no power of two is only logged; the frame is used all the same.
    if (compressLoadedTextures && !square) {
      if (!cached) {
        Log::Error("Cached animation frame {} is incorrectly sized for compression!", name);
      } else {
        Detail(fmt::format("Cached animation frame {} cannot be compressed as it's not POT size!",
                           name));
      }
    }
    texture = MakeAdTexture(std::move(*picture));
  } else if (cached) {
    Log::Error("Failed to load animation frame from cache into a Texture2D!");
    // The frame keeps its place, with a blank picture.
    texture = MakeAdTexture(Picture(2, 2));
  } else {
    Log::Error("Failed to load generated animation frame {} into a Texture2D!", name);
    return;
  }
  advertTextures[static_cast<size_t>(adTextureId)].animatedTextureFrames.push_back(
      {std::move(texture), seconds});
}

}  // namespace vandrel
