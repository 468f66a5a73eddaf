#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_events.h"

namespace vandrel {

class AdMob_Manager;

/// One slot's floor group: its ad units, in the order in which loads try them.
struct AdFloorIDs {
  std::vector<std::string> floorId;
};

/// What the four kinds of ad share: numbered slots of one ad each, loaded one request at a time,
/// with a walk through the slot's floors and ever longer waits after failures.
///
/// A slot that does not exist is neither ready nor loading, and nothing can be done with it.
class AdKind : public Component {
 public:
  void BuildSlots(const std::vector<AdFloorIDs>& floor_data);
  int SlotCount() const { return slots_.size(); }

  /// Stays true while the ad is on screen.
  bool IsReady(int slot) const { return Exists(slot) && slots_[slot].Ready; }
  bool IsLoading(int slot) const { return Exists(slot) && slots_[slot].Loading; }
  bool IsVisible(int slot) const { return Exists(slot) && slots_[slot].Visible; }

 protected:
  struct Traits {
    AdFormat Format;
    const char* Name;             ///< for the log
    const char* Title;            ///< the same, to begin a line of the log
    const char* Invalid;          ///< the error that follows a slot that does not exist
    const char* FirstLoadMetric;  ///< for analytics
    const char* FailurePrefix;    ///< for analytics
    Event<Ad&>& Ready;
    Event<>& Shown;
    AdEvents::LoadFailure& FailedToLoad;
    bool SuccessForgetsFailure = true;  ///< so that the same code is reported again after it
  };

  /// Owns what was posted for its ad, and the ad's answers: none of them outlives it.
  struct HeldAd : Tracked {
    std::unique_ptr<Ad> Handle;
  };

  struct Slot {
    bool IsBusy() const { return Loading || Ready || Visible; }

    std::vector<std::string> Floors;
    bool Loading = false;
    bool Ready = false;
    bool Visible = false;
    bool Wanted = false;  ///< to be shown as soon as it has loaded
    int Passes = 0;       ///< over all its floors, since it last loaded
    std::unique_ptr<HeldAd> Held;
  };

  AdKind(AdMob_Manager& manager, const Traits& traits) : manager_(manager), traits_(traits) {}

  bool Exists(int slot) const { return slot >= 0 && slot < SlotCount(); }
  /// The same, but a number beyond the slots that there are is logged.
  bool Check(int slot) const;
  /// The slot exists, and ads are switched on and started.
  bool IsOpen(int slot) const;

  /// Does nothing while the slot is busy, or when its floor has no ad unit.
  void Request(int slot);
  /// Skipped if the slot's ad has gone by the next frame.
  void PostToAd(int slot, std::function<void(Ad&)> action);
  /// Destroys the ad and clears every flag.
  void Clear(int slot);
  void MarkVisible(int slot);
  void AttemptRetry(int slot);

  virtual void Describe(int /*slot*/, AdRequest&) const {}
  virtual void Loaded(int slot) = 0;
  virtual void Retry(int slot) { Request(slot); }
  virtual void Rewarded(int /*slot*/, const std::optional<AdReward>&) {}
  virtual void Closed(int /*slot*/) {}

  AdMob_Manager& manager_;
  const Traits traits_;
  std::vector<Slot> slots_;

 private:
  void SendLoadRequest(int slot, const std::string& unit);
  void HandleLoaded(int slot);
  void HandleFailure(int slot, const std::optional<AdError>& error);
  Routine RetryAfterWait(int slot);

  size_t wanted_floor_ = 0;  ///< shared by the slots
  int last_fail_code_ = -1;
  bool has_loaded_any_ = false;
};

}  // namespace vandrel
