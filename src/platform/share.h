#pragma once

#include <string>

#include "platform/service.h"

namespace vandrel {

struct ShareRequest {
  std::string Message;
  std::string Subject;
  std::string Type = "text/plain";  ///< or "image/png", with a picture
  std::string PicturePath;          ///< a file in the data folder, or none
  bool ForceChooser = false;        ///< the player picks the app each time
};

/// The system's share sheet. By itself there is none: each answer is the reason it failed.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  /// Whether the device has a share sheet at all.
  virtual bool Exists() const { return false; }
  /// Reaches what a share needs; empty when it is ready.
  virtual std::string Prepare() { return "there is no share sheet on this device"; }
  /// Empty when the sheet has opened.
  virtual std::string Share(const ShareRequest&) {
    return "there is no share sheet on this device";
  }
};

}  // namespace vandrel
