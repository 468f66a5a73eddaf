#pragma once

#include <string>

#include "services/first_instance.h"

namespace vandrel {

/// Hands a text, and perhaps a PNG picture, to the system's share sheet. Nothing in the game asks
/// for a share yet.
class ShareManager : public FirstInstance<ShareManager> {
 public:
  struct ScheduledShareAction {
    std::string message;
    std::string subject;
    bool forceChooseShareApp = false;
    bool doShareAppIcon = false;
  };

  bool androidObjectsReady = false;
  bool isShareScheduled = false;
  ScheduledShareAction scheduledShareAction;

  /// Shares on the next frame; a second call before then replaces the first.
  void SharePrompt(const std::string& message, const std::string& subject, bool forceChooseShareApp,
                   bool shareAppIcon);
  /// At once; `imagePath` names a file of the data folder, or is empty.
  void DoSharePromptAndroid(const std::string& message, const std::string& subject,
                            bool forceChooseShareApp, const std::string& imagePath = "");
  /// The text alone: the icon is not attached.
  void DoSharePromptWithAppIcon(const std::string& message, const std::string& subject,
                                bool forceChooseShareApp);
  /// Writes the picture to the data folder, then shares it a frame later, or the text alone if it
  /// could not be written.
  Routine AndroidPrepareSharePromptIconThenShare(std::string iconStoreCachePath,
                                                 std::string iconBytes, std::string message,
                                                 std::string subject, bool forceChooseShareApp);

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vandrel
