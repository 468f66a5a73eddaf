#pragma once

#include <exception>
#include <string>

#include "platform/analytics.h"
#include "services/analytics/tamsel_event_category.h"

namespace vandrel {

/// The game's one door to analytics and crash reports. It fits names and values to the service's
/// rules, drops empty ones, and holds calls back until the service is ready.
class FirebaseAnalyticsManager : public Component {
 public:
  enum class FormatType {
    EventName,
    EventParameterName,
    EventParameterValue,
    UserPropertyName,
    UserPropertyValue,
  };
  using Value = AnalyticsParameter::Variant;

  static void LogEvent(const std::string& eventCategory);
  static void LogEvent(const std::string& eventCategory, const std::string& eventDimension,
                       const Value& eventValue);
  static void LogEvent(EventCategory category) { LogEvent(category.ToString()); }
  static void LogEvent(EventCategory category, const Value& eventValue) {
    LogCustomEvent(category.ToString(), eventValue);
  }
  /// A text goes under "type", a number under "value".
  static void LogCustomEvent(const std::string& eventCategory, const Value& eventValue);
  static void LogScreen(const std::string& screenName);

  /// Also becomes a key of the crash report.
  static void SetUserProperty(const std::string& propertyName, const Value& propertyValue);
  static void SetUserId(const std::string& userId);
  /// Also keeps it for later runs.
  static void ChangeUserId(const std::string& userId);

  static void LogError(const std::string& errorMessage);
  static void LogException(std::exception_ptr error);

  static void SetAnalyticsEnabled(bool wantEnabled);
  static void SetCrashlyticsEnabled(bool wantEnabled);

  static size_t GetCharacterLimit(FormatType type);
  static std::string FixFormatting(std::string text, FormatType type);

  void OnWake() override;
};

}  // namespace vandrel
