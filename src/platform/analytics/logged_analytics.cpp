/*
 * Turns events, user properties and crash reports into lines of the developer log; calls that it
 * does not override keep the base class's empty behaviour.
 */
#include "platform/analytics.h"
#include "platform/log.h"

namespace vandrel {
namespace {

class LoggedAnalytics : public AnalyticsService {
 public:
  void LogEvent(const std::string& name,
                const std::optional<AnalyticsParameter>& parameter) override {
    if (!parameter) return Log::Info("analytics: {}", name);
    // The one lambda serves text, doubles and integers alike.
    std::visit(
        [&](const auto& value) { Log::Info("analytics: {} {}={}", name, parameter->Name, value); },
        parameter->Value);
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    Log::Info("analytics: property {}={}", name, value);
  }

  void AddCrashLogLine(const std::string& line) override { Log::Info("crash report: {}", line); }

  void RecordException(std::exception_ptr error) override {
    try {
      // An exception_ptr can't be read directly, so it is thrown again to reach its message. A
      // null one logs nothing.
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
      AddCrashLogLine(thrown.what());
    }
  }
};

}  // namespace

std::unique_ptr<AnalyticsService> MakeLoggedAnalytics() {
  return std::make_unique<LoggedAnalytics>();
}

}  // namespace vandrel
