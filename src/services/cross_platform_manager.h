#pragma once

#include <string>

#include "services/first_instance.h"

namespace vandrel {

enum class StoreKind { NotSpecified, GooglePlay, AmazonAppStore, MacAppStore = 4, AppleAppStore };
enum class AndroidStoreKind { GooglePlay, AmazonAppStore };

/// Knows which store this build is for, and announces it once at the start.
class CrossPlatformManager : public FirstInstance<CrossPlatformManager> {
 public:
  static inline Event<> OnStoreInitializeSuccessful;
  static inline Event<const std::string&> OnStoreInitializeFailed;
  static inline Event<> OnStoreInitializeFinished;  ///< after either of those

  AndroidStoreKind targetAndroidStore = AndroidStoreKind::GooglePlay;
  bool hasInitialized = false;

  static StoreKind GetActiveStore();
  /// For texts shown to the player.
  static std::string GetCleanStoreName();
  static std::string GetUniversalPackageName();

  void OnInitializeFailed(const std::string& error);

  void OnStart() override;
};

}  // namespace vandrel
