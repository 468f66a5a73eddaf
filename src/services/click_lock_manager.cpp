/*
 * Keeps a stack of locks over the game, with the newest one's text showing. Adding or removing a
 * lock goes through ShowTopLock, which fits the widgets to the top entry, while OnFrame counts
 * time in focus until the player may skip.
 */
#include "services/click_lock_manager.h"

#include "platform/application.h"

namespace vandrel {
namespace {

constexpr float kSkipDelay = 20;

}  // namespace

void ClickLockManager::OnWake() {
  FirstInstance::OnWake();
  // Whatever the flag says, the count starts again from zero.
  Application::Get().Paused.Subscribe(*this, [this](bool) { ResetTimer(); });
}

ClickLockId ClickLockManager::ShowClickLock(const std::string& message,
                                            const ClickLockOptions& options) {
  if (options.closeAllPrevious) activeClickLocks.clear();
  // Counts from 1, so no lock gets the 0 of a default ClickLockId.
  const ClickLockId lock{++locks_taken_};
  activeClickLocks.push_back({lock, message, options.showSkipAfterTime});
  background->Tint = {0, 0, 0, options.opaqueBackground ? 1 : 0.8f};
  ShowTopLock();
  // Comes after ShowTopLock, which would hide the overlay again for a lock that has just begun.
  skipOverlay->SetActive(options.instantlyShowSkip);
  return lock;
}

void ClickLockManager::HideClickLock() {
  if (isVisible()) activeClickLocks.pop_back();
  ShowTopLock();
}

void ClickLockManager::HideClickLock(ClickLockId lock) {
  if (std::erase_if(activeClickLocks, [lock](auto& each) { return each.Id == lock; }))
    ShowTopLock();
}

void ClickLockManager::ShowTopLock() {
  if (isVisible()) centerText->Text = activeClickLocks.back().centerTextString;
  skipOverlay->SetActive(isVisible() && activeClickLocks.back().visibleTime >= kSkipDelay);
  container->SetActive(isVisible());
}

void ClickLockManager::OnFrame() {
  if (!Application::Get().HasFocus()) return;
  for (ActiveClickLockStorage& lock : activeClickLocks) {
    if (lock.showSkipAfterTime) lock.visibleTime += Time::RealDelta();
    if (lock.visibleTime >= kSkipDelay) skipOverlay->SetActive(true);
  }
}

void ClickLockManager::ResetTimer() {
  for (ActiveClickLockStorage& lock : activeClickLocks) lock.visibleTime = 0;
  skipOverlay->SetActive(false);
}

}  // namespace vandrel
