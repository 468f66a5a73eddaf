/*
 * Runs the load cycle that the kinds of ad share. Request marks a slot as loading and posts
 * SendLoadRequest, whose callbacks lead to HandleLoaded or HandleFailure. A failure may start
 * RetryAfterWait, which moves to the next floor and calls Retry. Each slot's HeldAd ties posted
 * work and most callbacks to its ad, so replacing or clearing it drops them.
 */
#include "services/ads/ad_kind.h"

#include "platform/device.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace vandrel {

void AdKind::BuildSlots(const std::vector<AdFloorIDs>& floor_data) {
  // Fill the slots before loading starts: growing the vector later would move slots that a waiting
  // retry still refers to.
  for (const AdFloorIDs& group : floor_data) slots_.push_back({.Floors = group.floorId});
}

bool AdKind::Check(int slot) const {
  // A kind with no slots at all is refused without an error in the log.
  if (!Exists(slot) && !slots_.empty()) {
    Log::Error("{}{}", slot, traits_.Invalid);
  }
  return Exists(slot);
}

bool AdKind::IsOpen(int slot) const {
  return manager_.enableAdMob && manager_.isAdMobInitialized && Check(slot);
}

void AdKind::Request(int slot) {
  Slot& state = slots_[slot];
  if (state.IsBusy() || state.Floors.empty()) return;
  // The floor index is shared, so another slot with more floors may have left it beyond the end of
  // this one's list.
  if (wanted_floor_ >= state.Floors.size()) wanted_floor_ = 0;
  const std::string unit = state.Floors[wanted_floor_];
  if (unit.empty()) return;

  manager_.Debug("Loading {} ad {} from {}", traits_.Name, slot, unit);
  // Set before the request is posted, so that a second Request in the meantime finds the slot
  // busy.
  state.Loading = true;
  state.Held = std::make_unique<HeldAd>();
  MainThread::Post(*state.Held, [this, slot, unit] { SendLoadRequest(slot, unit); });
}

void AdKind::SendLoadRequest(int slot, const std::string& unit) {
  AdRequest request = manager_.GenerateAdRequest();
  request.Format = traits_.Format;
  request.UnitId = unit;
  Describe(slot, request);

  // What has been earned counts even if its news comes after the ad has gone.
  HeldAd& held = *slots_[slot].Held;
  held.Handle = Service<AdNetwork>().Load(
      request, {.Loaded = {held, std::bind_front(&AdKind::HandleLoaded, this, slot)},
                .FailedToLoad = {held, std::bind_front(&AdKind::HandleFailure, this, slot)},
                .Opened = {held, std::bind_front(&AdKind::MarkVisible, this, slot)},
                .Rewarded = {*this, std::bind_front(&AdKind::Rewarded, this, slot)},
                .Closed = {held, std::bind_front(&AdKind::Closed, this, slot)},
                .Paid = {manager_, std::bind_front(&AdMob_Manager::AdPaidEvent, &manager_, unit)}});
}

void AdKind::HandleLoaded(int slot) {
  manager_.Debug("{} ad loaded", traits_.Title);
  if (!std::exchange(has_loaded_any_, true)) AdMob_Manager::LogTiming(traits_.FirstLoadMetric);
  if (traits_.SuccessForgetsFailure) last_fail_code_ = -1;
  Slot& state = slots_[slot];
  state.Ready = true;
  state.Loading = false;
  state.Passes = 0;
  wanted_floor_ = 0;
  // The flags are already updated here, so listeners that ask IsReady get true.
  traits_.Ready.Raise(*state.Held->Handle);
  Loaded(slot);
}

void AdKind::HandleFailure(int slot, const std::optional<AdError>& error) {
  if (error) {
    manager_.Debug("Failed to load {} ad! {}", traits_.Name, error->Message);
    manager_.Debug("Error: {}", AdMob_Manager::GetErrorCodeString(error->Code));
    if (!error->Response.empty()) manager_.Debug("Mediation Response: {}", error->Response);
    // Only a change of code is reported: failures 3, 3, 2 in a row log two events.
    if (std::exchange(last_fail_code_, error->Code) != error->Code) {
      FirebaseAnalyticsManager::LogEvent(TamselEventCategory::TamselScripts::ADMOB_ERROR,
                                         fmt::format("{}{}", traits_.FailurePrefix, error->Code));
    }
  }
  // A failure without error details still frees the slot, tells the listeners and may be retried.
  slots_[slot].Ready = slots_[slot].Loading = false;
  traits_.FailedToLoad.Raise(error);
  AttemptRetry(slot);
}

void AdKind::AttemptRetry(int slot) {
  if (slots_[slot].Passes < manager_.maxAutomaticAdLoadRetries && Service<Device>().IsOnline()) {
    Start(RetryAfterWait(slot));
  }
}

Routine AdKind::RetryAfterWait(int slot) {
  Slot& state = slots_[slot];
  // The wait grows with each full pass, not with each floor: a base of 10 gives 10 s on every
  // floor of the first pass, then 20 s.
  const float delay = manager_.timeBetweenAdLoadRetry * (state.Passes + 1);
  manager_.Debug("Waiting {} seconds to retry {} ad loading..", delay, traits_.Name);
  co_await RealSeconds(delay);
  // If the game has asked for another load meanwhile, that one's outcome decides what comes next.
  if (state.IsBusy() || !IsOpen(slot)) co_return;
  // With two floors, a failure on floor 0 leads to floor 1, and one there leads back to floor 0
  // with one more pass counted.
  if (++wanted_floor_ >= state.Floors.size()) {
    wanted_floor_ = 0;
    ++state.Passes;
  }
  Retry(slot);
}

void AdKind::PostToAd(int slot, std::function<void(Ad&)> action) {
  HeldAd* held = slots_[slot].Held.get();
  if (!held) return;
  MainThread::Post(*held, [held, action] {
    // The handle is still null if the load request has not been sent yet.
    if (held->Handle) action(*held->Handle);
  });
}

void AdKind::MarkVisible(int slot) {
  // A banner's line names its slot, as there may be several.
  manager_.Debug("{} ad visible{}", traits_.Title,
                 traits_.Format == AdFormat::Banner ? fmt::format(" {}", slot) : "");
  slots_[slot].Visible = true;
  traits_.Shown.Raise();
}

void AdKind::Clear(int slot) {
  Slot& state = slots_[slot];
  state.Loading = state.Ready = state.Visible = state.Wanted = false;
  // Work already posted for this ad goes with it. Floors and Passes stay, so the slot can be
  // requested again.
  state.Held.reset();
}

}  // namespace vandrel
