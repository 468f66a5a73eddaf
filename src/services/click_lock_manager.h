#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "services/first_instance.h"

namespace vandrel {

struct ClickLockOptions {
  bool showSkipAfterTime = true;
  bool closeAllPrevious = false;
  bool instantlyShowSkip = false;
  bool opaqueBackground = true;
};

/// Names one lock, so that whoever took it can release it and no other. The default names none.
enum class ClickLockId : int {};

/// Covers the game while a service waits for something outside it. Locks stack.
class ClickLockManager : public FirstInstance<ClickLockManager> {
 public:
  Ref<Object> container;
  Ref<Label> centerText;
  Ref<Object> skipOverlay;
  Ref<Image> background;

  ClickLockId ShowClickLock(const std::string& message, const ClickLockOptions& options = {});
  /// Releases the top lock.
  void HideClickLock();
  /// Does nothing if that lock has gone already, skipped by the player for one.
  void HideClickLock(ClickLockId lock);
  void SkipClickLock() { HideClickLock(); }
  void ResetTimer();

  int activeClickLockCount() const { return activeClickLocks.size(); }
  bool isVisible() const { return !activeClickLocks.empty(); }

  void OnWake() override;
  void OnFrame() override;

 private:
  struct ActiveClickLockStorage {
    ClickLockId Id;
    std::string centerTextString;
    bool showSkipAfterTime;
    float visibleTime = 0;  ///< real seconds in focus; counted only if it may be skipped
  };

  void ShowTopLock();

  std::vector<ActiveClickLockStorage> activeClickLocks;
  int locks_taken_ = 0;
};

}  // namespace vandrel
