/*
 * Gives analytics events compile-time names. An EventCategory wraps a literal, and the LogEvent
 * overloads of FirebaseAnalyticsManager that take one turn it into text with ToString before
 * sending it like any other event.
 */
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

/// One of the fixed names of analytics events.
class EventCategory {
 public:
  constexpr explicit EventCategory(std::string_view category) : category_(category) {}

  std::string ToString() const { return std::string(category_); }

 private:
  // Doesn't own its characters: they must outlive the category, as string literals do.
  std::string_view category_;
};

/// The vocabulary that all the publisher's games share.
struct TamselEventCategory {
  // These names are already in the form that FixFormatting produces: lower case, underscores, well
  // within 40 characters. A new one should be too, or the name sent will differ from the one
  // written here.
  static constexpr EventCategory MESSAGE_PROMPTS{"message_prompts"};
  static constexpr EventCategory ITEM_PURCHASED{"item_purchased"};
  static constexpr EventCategory ITEM_EQUIPPED{"item_equipped"};
  static constexpr EventCategory ITEM_COLLECTED{"item_collected"};
  static constexpr EventCategory MODE_SELECTED{"mode_selected"};
  static constexpr EventCategory MISSION_PROMPTED{"mission_prompted"};
  static constexpr EventCategory MISSION_PROMPT_ACCEPTED{"mission_prompt_accepted"};
  static constexpr EventCategory MISSION_PROMPT_DECLINED{"mission_prompt_declined"};
  static constexpr EventCategory MISSION_START{"mission_start"};
  static constexpr EventCategory MISSION_COMPLETE{"mission_complete"};
  static constexpr EventCategory MISSION_FAILED{"mission_failed"};
  static constexpr EventCategory MISSION_FAILED_REASON{"mission_failed_reason"};
  static constexpr EventCategory BUTTON_IMPRESSION{"button_impression"};
  static constexpr EventCategory BUTTON_CLICK{"button_click"};
  static constexpr EventCategory LEVEL_UP{"level_up"};
  static constexpr EventCategory REFERRAL_SHARE{"referral_share"};

  /// Those that the services raise.
  struct TamselScripts {
    static constexpr EventCategory APP_STORE{"app_store"};
    static constexpr EventCategory ADMOB_TTL{"admob_ttl"};
    static constexpr EventCategory ADMOB_ERROR{"admob_error"};
    static constexpr EventCategory IAS_CLICK{"ias_click"};
    // Sent by FirebaseAnalyticsManager when the platform reports low memory.
    static constexpr EventCategory LOW_MEMORY_WARNING{"low_memory_warning"};
    static constexpr EventCategory PERSONALISATION_AUTH_FLOW{"personalisation_auth_flow"};
  };
};

}  // namespace vandrel
