#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/service.h"

namespace vandrel {

/// The state of the system services that analytics depends on.
enum class AnalyticsStatus {
  Available,
  Disabled,
  Invalid,
  Missing,
  NotPermitted,
  OutOfDate,
  Updating,
  UnknownError,
};

struct AnalyticsParameter {
  using Variant = std::variant<std::string, double, int64_t>;

  std::string Name;
  Variant Value;
};

/// Events and crash reports. By itself it is ready at once and keeps nothing.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void SetVerbose(bool) {}
  /// These two may throw on a device that lacks the service.
  virtual void CheckDependencies(Answer<AnalyticsStatus> done) { done(AnalyticsStatus::Available); }
  /// A service that hands out no ids never answers; one that has lost its registry answers none.
  virtual void FetchInstallationId(Answer<std::optional<std::string>>) {}

  virtual void LogEvent(const std::string& /*name*/, const std::optional<AnalyticsParameter>&) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  /// For events and crash reports alike.
  virtual void SetUserId(const std::string&) {}
  virtual void CollectEvents(bool) {}

  virtual void SetCrashKey(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void AddCrashLogLine(const std::string&) {}
  virtual void RecordException(std::exception_ptr) {}
  virtual void CollectCrashes(bool) {}
};

/// Writes what would be reported to the developer log, and sends nothing.
std::unique_ptr<AnalyticsService> MakeLoggedAnalytics();

}  // namespace vandrel
