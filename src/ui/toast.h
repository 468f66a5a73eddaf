#pragma once

#include "core/config.h"
#include "platform/canvas.h"
#include "platform/storage.h"

namespace vandrel {

/// A short message that removes itself, also during a pause.
class Toast : public Component {
 public:
  Ref<Label> toastText;

  void OnWake() override { Start(Linger()); }

 private:
  Routine Linger() {
    co_await RealSeconds(3.5f);
    Owner().Destroy();
  }
};

class ToastManager : public Component {
 public:
  Template ToastPrefab;  ///< a canvas of its own, with a Toast

  void showToast(const std::string& msg) const {
    Instantiate(ToastPrefab).Need<Toast>().toastText->Text = msg;
  }

  void OnWake() override { Config::myToast = this; }

  /// The game plays on when it cannot save, so the player hears of it once for each reason.
  void OnFrame() override {
    if (const auto trouble = Preferences::TakeSaveTrouble()) {
      showToast("<color=orange>Progress cannot be saved:</color> " + *trouble);
    }
  }
};

}  // namespace vandrel
