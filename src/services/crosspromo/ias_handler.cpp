/*
 * Shows one advert on a tile and keeps it in step with the manager. While the tile is enabled,
 * events lead to SetupAdvert, which assigns the still picture and asks for animation frames; once
 * these are ready, OnFrame swaps them. isTextureAssigned blocks another set-up until a forced
 * change, a reset or a disable clears it. The tile keeps only the id of its texture record and
 * looks the record up anew, since the manager may have cleared it.
 */
#include "services/crosspromo/ias_handler.h"

#include "platform/log.h"
#include "services/crosspromo/ias_manager.h"

namespace vandrel {

void IAS_Handler::OnWake() {
  selfImage = Owner().Get<Image>();
  // Without an image the other methods that draw or react to a press return early.
  if (!selfImage) {
    Log::Error("Raw Image component missing on IAS handler object! ({})", Owner().Name());
    return;
  }
  selfButton = Owner().Get<Button>();
  if (!selfButton) selfButton = Owner().Add<Button>();
  selfButton->Clicked.Subscribe(*this, &IAS_Handler::OnMouseUp);
  Hide();
}

void IAS_Handler::OnEnable() {
  IAS_Manager::OnIASImageDownloaded.Subscribe(*this, &IAS_Handler::OnIASReady);
  IAS_Manager::OnForceChangeWanted.Subscribe(*this, &IAS_Handler::OnIASForced);
  IAS_Manager::OnIASForceReset.Subscribe(*this, &IAS_Handler::OnIASForceReset);
  IAS_Manager::OnAnimatedTexturesReady.Subscribe(*this, &IAS_Handler::OnIASAnimationReady);
  // An advert that became ready before the tile was enabled sends no further event, so it is
  // looked for here.
  SetupAdvert();
}

void IAS_Handler::OnDisable() {
  IAS_Manager::OnIASImageDownloaded.Unsubscribe(*this);
  IAS_Manager::OnForceChangeWanted.Unsubscribe(*this);
  IAS_Manager::OnIASForceReset.Unsubscribe(*this);
  IAS_Manager::OnAnimatedTexturesReady.Unsubscribe(*this);
  // Enabling the tile again then sets it up afresh and counts a new impression.
  isTextureAssigned = false;
}

void IAS_Handler::Show(SharedTexture picture) {
  if (!selfImage) return;
  selfImage->Source.Picture = std::move(picture);
  selfImage->Tint = {1, 1, 1, 1};
  // Only a tile that shows a game can be pressed or take the focus.
  if (selfButton) selfButton->Interactable = selfButton->Focusable = true;
  for (const Ref<Object>& part : shownWithAdvert) {
    if (part) part->SetActive(true);
  }
}

void IAS_Handler::Hide() {
  if (!selfImage) return;
  selfImage->Source.Picture = nullptr;
  selfImage->Tint = {1, 1, 1, 0};
  if (selfButton) selfButton->Interactable = selfButton->Focusable = false;
  for (const Ref<Object>& part : shownWithAdvert) {
    if (part) part->SetActive(false);
  }
}

void IAS_Handler::SetupAdvert() {
  if (isTextureAssigned || !IAS_Manager::IsAdReady(adSize, adOffset)) return;
  // Stopped first, so that OnFrame cannot put a frame of the former advert over the new still
  // picture.
  isActiveTextureAnimated = false;
  SharedTexture picture = IAS_Manager::GetAdTexture(adSize, adOffset);
  if (!picture) return;
  Show(std::move(picture));
  isTextureAssigned = true;
  // Fetched once and handed to each getter, so that id, texture and link concern the same advert.
  const AdData* ad = IAS_Manager::instance->GetAdData(adSize, adOffset);
  activeId = IAS_Manager::GetAdId(adSize, adOffset, ad);
  activeAdTextureId = IAS_Manager::GetAdTextureId(adSize, adOffset, ad);
  activeUrl = IAS_Manager::GetAdURL(adSize, adOffset, ad);
  IAS_Manager::instance->OnImpression(activeId);
  // activeAdTextureId must be set by now: frames already in memory raise the ready event inside
  // this call, and the handler compares ids.
  if (IAS_Manager::IsAnimatedAdTexture(adSize, adOffset, ad))
    IAS_Manager::instance->LoadAnimatedTextures(activeAdTextureId, adSize, adOffset);
}

void IAS_Handler::OnIASReady(IASAdSize size) {
  if (size == adSize) SetupAdvert();
}

// The old picture stays up until a new one is found, unlike a forced reset, which hides the tile
// at once.
void IAS_Handler::OnIASForced(IASAdSize size) {
  if (size != adSize) return;
  activeAdTextureId = -1;
  isTextureAssigned = false;
  isActiveTextureAnimated = false;
  SetupAdvert();
}

void IAS_Handler::OnIASForceReset() {
  activeAdTextureId = -1;
  isTextureAssigned = false;
  isActiveTextureAnimated = false;
  activeUrl.clear();
  Hide();
}

void IAS_Handler::OnIASAnimationReady(int id) {
  // Tiles hear of each other's animations too, so the id picks out the right one.
  if (id != activeAdTextureId || !IAS_Manager::instance) return;
  activeFrameIndex = 0;
  timeSinceLastFrame = 0;
  const auto& records = IAS_Manager::instance->advertTextures;
  // The event also comes for a file that turned out to be no animation; the still picture then
  // stays.
  if (id < 0 || id >= std::ssize(records) ||
      records[static_cast<size_t>(id)].animatedTextureFrames.empty())
    return;
  isActiveTextureAnimated = true;
  // The index remains 0, so the first step of OnFrame shows this frame again and takes its
  // duration.
  Show(records[static_cast<size_t>(id)].animatedTextureFrames[0].texture);
}

void IAS_Handler::OnFrame() {
  if (!isActiveTextureAnimated || !IAS_Manager::instance) return;
  timeSinceLastFrame += Time::RealDelta();
  if (timeSinceLastFrame < timeUntilNextFrame) return;
  const auto& records = IAS_Manager::instance->advertTextures;
  if (activeAdTextureId < 0 || activeAdTextureId >= std::ssize(records)) {
    isActiveTextureAnimated = false;
    return;
  }
  const IASTextureData& record = records[static_cast<size_t>(activeAdTextureId)];
  if (activeFrameIndex >= std::ssize(record.animatedTextureFrames)) activeFrameIndex = 0;
  if (record.animatedTextureFrames.empty()) return;
  const IASAnimatedFrameData& frame =
      record.animatedTextureFrames[static_cast<size_t>(activeFrameIndex)];
  // Overshoot is dropped: a frame due after 0.10 s and changed at 0.13 s does not shorten the
  // next.
  timeSinceLastFrame = 0;
  timeUntilNextFrame = frame.timeUntilFrameChange;
  // Three frames run 0, 1, 2 and back to 0.
  activeFrameIndex = activeFrameIndex + 1 < record.animationFrames ? activeFrameIndex + 1 : 0;
  Show(frame.texture);
}

void IAS_Handler::OnMouseUp() {
  if (!selfImage || activeUrl.empty() || !IAS_Manager::instance) return;
  IAS_Manager::instance->OnClick(activeId);
  // The routine is started on the manager, so it does not belong to the tile.
  IAS_Manager::instance->Start(IAS_Manager::instance->DoOpenURL(activeUrl));
}

}  // namespace vandrel
