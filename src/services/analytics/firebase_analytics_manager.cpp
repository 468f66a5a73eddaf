/*
 * Turns the game's static calls into analytics and crash-report calls. Names and texts first go
 * through FixFormatting, then every call passes WhenReady, which runs it at once when
 * FirebaseManager is initialised and otherwise puts it in that manager's queue. Event and property
 * names are checked against the reserved list only at that last moment, when a manager exists to
 * ask about debug mode. The component itself reacts to two events: readiness, when it sends the
 * user id and the opening event, and low memory.
 */
#include "services/analytics/firebase_analytics_manager.h"

#include <algorithm>
#include <array>

#include "platform/application.h"
#include "platform/log.h"
#include "services/analytics/firebase_manager.h"

namespace vandrel {
namespace {

// Compared with the formatted name, so these must stay in lower case with underscores; the array
// size has to change along with the list.
constexpr std::array<std::string_view, 14> kReservedNames{"app_clear_data",
                                                          "app_uninstall",
                                                          "app_update",
                                                          "error",
                                                          "first_open",
                                                          "first_visit",
                                                          "in_app_purchase",
                                                          "notification_dismiss",
                                                          "notification_foreground",
                                                          "notification_open",
                                                          "notification_receive",
                                                          "os_update",
                                                          "session_start",
                                                          "user_engagement"};

// Answers true only in debug mode; otherwise a reserved name is passed on to the service.
// Dereferences FirebaseManager::Instance, so it belongs inside a WhenReady call.
bool IsReserved(const std::string& name) {
  if (!FirebaseManager::Instance->debugMode || !std::ranges::count(kReservedNames, name))
    return false;
  Log::Error("{} is reserved for internal use and cannot be used as an event name!", name);
  return true;
}

void WhenReady(std::function<void(AnalyticsService&)> call) {
  if (FirebaseManager::IsInitialised()) return call(Service<AnalyticsService>());
  FirebaseManager::AddToInitialiseQueue([call] { call(Service<AnalyticsService>()); });
}

void Send(const std::string& name, const std::optional<AnalyticsParameter>& parameter) {
  WhenReady([=](AnalyticsService& service) {
    if (!IsReserved(name)) service.LogEvent(name, parameter);
  });
}

}  // namespace

void FirebaseAnalyticsManager::OnWake() {
  FirebaseManager::OnFirebaseInitialised.Subscribe(*this, [this] {
    FirebaseManager::OnFirebaseInitialised.Unsubscribe(*this);
    // IsInitialised() is already true here, so both calls go out directly, ahead of the queue that
    // is replayed a frame later; the id goes first so that app_open follows it.
    SetUserId(FirebaseManager::Instance->persistantUserId);
    LogEvent("app_open");
  });
  Application::Get().LowMemory.Subscribe(
      *this, [] { LogEvent(TamselEventCategory::TamselScripts::LOW_MEMORY_WARNING); });
}

size_t FirebaseAnalyticsManager::GetCharacterLimit(FormatType type) {
  // In the order of FormatType: an event name gets 40 characters, a user property value 36. A new
  // type needs an entry here, or at() throws.
  constexpr std::array<size_t, 5> kLimits{40, 40, 100, 24, 36};
  return kLimits.at(static_cast<size_t>(type));
}

// Works through the text byte by byte: "Level Up (Hard)" becomes "level_up__hard_". Dots survive
// only in values, so "v1.2" stays as it is as a value and becomes "v1_2" as a name.
std::string FirebaseAnalyticsManager::FixFormatting(std::string text, FormatType type) {
  const bool keeps_dots =
      type == FormatType::EventParameterValue || type == FormatType::UserPropertyValue;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so "é" takes two bytes but
    // counts once. The cut falls before the first character over the limit and never splits one.
    const bool continues_character = (c & 0xC0) == 0x80;
    if (!continues_character && ++characters > GetCharacterLimit(type)) return text.substr(0, i);
    if (c == ' ' || c == '(' || c == ')' || (c == '.' && !keeps_dots)) c = '_';
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventCategory) {
  if (!eventCategory.empty()) Send(FixFormatting(eventCategory, FormatType::EventName), {});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventCategory,
                                        const std::string& eventDimension,
                                        const Value& eventValue) {
  if (eventCategory.empty() || eventDimension.empty() || eventValue == Value("")) return;
  AnalyticsParameter parameter{FixFormatting(eventDimension, FormatType::EventParameterName),
                               eventValue};
  if (auto* text = std::get_if<std::string>(&parameter.Value)) {
    *text = FixFormatting(*text, FormatType::EventParameterValue);
  }
  Send(FixFormatting(eventCategory, FormatType::EventName), parameter);
}

void FirebaseAnalyticsManager::LogCustomEvent(const std::string& eventCategory,
                                              const Value& eventValue) {
  const bool is_text = std::holds_alternative<std::string>(eventValue);
  LogEvent(eventCategory, is_text ? "type" : "value", eventValue);
}

void FirebaseAnalyticsManager::LogScreen(const std::string& screenName) {
  LogEvent("screen_view", "screen_name", screenName);
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& propertyName,
                                               const Value& propertyValue) {
  const std::string name = FixFormatting(propertyName, FormatType::UserPropertyName);
  const std::string value =
      FixFormatting(std::visit([](const auto& any) { return fmt::to_string(any); }, propertyValue),
                    FormatType::UserPropertyValue);
  if (name.empty() || value.empty()) return;
  WhenReady([=](AnalyticsService& service) {
    if (IsReserved(name)) return;
    service.SetUserProperty(name, value);
    service.SetCrashKey(name, value);
  });
}

void FirebaseAnalyticsManager::SetUserId(const std::string& userId) {
  WhenReady([=](AnalyticsService& service) { service.SetUserId(userId); });
}

void FirebaseAnalyticsManager::ChangeUserId(const std::string& userId) {
  // Stored first, so that if the service isn't ready yet, the handler set up in OnWake sends the
  // new id and not the old one.
  if (FirebaseManager::Instance) FirebaseManager::Instance->KeepUserId(userId);
  SetUserId(userId);
}

void FirebaseAnalyticsManager::LogError(const std::string& errorMessage) {
  WhenReady([=](AnalyticsService& service) { service.AddCrashLogLine(errorMessage); });
}

void FirebaseAnalyticsManager::LogException(std::exception_ptr error) {
  // The captured pointer keeps the exception alive until a queued call has run.
  WhenReady([=](AnalyticsService& service) { service.RecordException(error); });
}

void FirebaseAnalyticsManager::SetAnalyticsEnabled(bool wantEnabled) {
  WhenReady([=](AnalyticsService& service) { service.CollectEvents(wantEnabled); });
}

void FirebaseAnalyticsManager::SetCrashlyticsEnabled(bool wantEnabled) {
  WhenReady([=](AnalyticsService& service) { service.CollectCrashes(wantEnabled); });
}

}  // namespace vandrel
