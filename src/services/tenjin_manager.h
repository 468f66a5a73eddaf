#pragma once

#include <string>

#include "platform/attribution.h"
#include "services/first_instance.h"

namespace vandrel {

/// Reports events and ad revenue to the install-attribution service. With no key for the build's
/// store it reports nothing.
class TenjinManager : public FirstInstance<TenjinManager> {
 public:
  struct SDKKeys {
    std::string google, amazon, apple;
  };

  SDKKeys sdkKeys;

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, int eventValue);
  void LogAdMobImpressionFromJSON(const std::string& json);
  std::string GetInstallationId();
  /// Only once the ad network has been started, which waits for consent.
  void TenjinConnect();

  void OnStart() override;

 private:
  AttributionAccount Account() const;
  /// Null when attribution is off.
  AttributionService* Open() const;
};

}  // namespace vandrel
