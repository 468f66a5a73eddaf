/*
 * Passes text, optionally with a PNG picture, to the system's share sheet. SharePrompt only stores
 * a request, which OnFrame later takes up and sends through DoSharePromptAndroid, the one place
 * that calls Share. That method refuses to act until OnStart has found and prepared the sheet, so
 * OnStart must have succeeded first.
 */
#include "services/share_manager.h"

#include "platform/log.h"
#include "platform/share.h"
#include "platform/storage.h"

namespace vandrel {

void ShareManager::OnStart() {
  // A device without a share sheet has nothing to reach and nothing gone wrong; a share asked for
  // there is still refused in the log.
  if (!Service<ShareSheet>().Exists()) return;
  // Prepare reports failure as a non-empty text. Sharing then stays refused, as this is the only
  // place that prepares the sheet.
  if (const std::string problem = Service<ShareSheet>().Prepare(); !problem.empty()) {
    Log::Error("Failed to get app icon! {}", problem);
    androidObjectsReady = false;
    return;
  }
  androidObjectsReady = true;
}

void ShareManager::OnFrame() {
  if (!isShareScheduled) return;
  // The flag is cleared and the request copied before sharing, so a new SharePrompt made meanwhile
  // is kept for a later frame and cannot change the strings in use.
  isShareScheduled = false;
  const ScheduledShareAction share = scheduledShareAction;
  if (share.doShareAppIcon) {
    DoSharePromptWithAppIcon(share.message, share.subject, share.forceChooseShareApp);
  } else {
    DoSharePromptAndroid(share.message, share.subject, share.forceChooseShareApp);
  }
}

void ShareManager::SharePrompt(const std::string& message, const std::string& subject,
                               bool forceChooseShareApp, bool shareAppIcon) {
  // The values are matched by position to the fields of ScheduledShareAction. The last two are
  // both bool, so swapping them would still compile.
  scheduledShareAction = {message, subject, forceChooseShareApp, shareAppIcon};
  isShareScheduled = true;
}

void ShareManager::DoSharePromptAndroid(const std::string& message, const std::string& subject,
                                        bool forceChooseShareApp, const std::string& imagePath) {
  if (!androidObjectsReady) {
    Log::Error("Android native objects were not ready! Share action failed!");
    return;
  }
  ShareRequest request{.Message = message, .Subject = subject, .ForceChooser = forceChooseShareApp};
  // Type and picture are set together; with an empty path the request keeps its defaults and
  // carries text alone.
  if (!imagePath.empty()) {
    request.Type = "image/png";
    request.PicturePath = imagePath;
  }
  if (const std::string problem = Service<ShareSheet>().Share(request); !problem.empty())
    Log::Error("Failed to share! {}", problem);
}

void ShareManager::DoSharePromptWithAppIcon(const std::string& message, const std::string& subject,
                                            bool forceChooseShareApp) {
  DoSharePromptAndroid(message, subject, forceChooseShareApp);
}

// The strings are taken by value because the routine goes on after a frame's wait, when references
// to the caller's strings might no longer be valid.
Routine ShareManager::AndroidPrepareSharePromptIconThenShare(std::string iconStoreCachePath,
                                                             std::string iconBytes,
                                                             std::string message,
                                                             std::string subject,
                                                             bool forceChooseShareApp) {
  DataFolder::Write(iconStoreCachePath, iconBytes);
  co_await NextFrame();
  DoSharePromptAndroid(message, subject, forceChooseShareApp,
                       DataFolder::Exists(iconStoreCachePath) ? iconStoreCachePath : "");
}

}  // namespace vandrel
