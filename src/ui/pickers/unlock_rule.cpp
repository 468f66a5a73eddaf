/*
 * Answers whether an unlock rule is met, from the stored preferences, the star count and a clock
 * that runs from the first launch. Stars, days and videos are weighed anew on each call and
 * nothing here records that they were enough; only Keep makes an unlock last.
 */
#include "ui/pickers/unlock_rule.h"

#include <charconv>

#include "platform/storage.h"

namespace vandrel {

using Kind = Config::UnlockTypeEnum;

namespace {

constexpr const char* kFirstLaunchKey = "secfirstlaunch";
constexpr double kFirstLaunchIfUnreadable = 189'388'800;  // 1 January 2021

double SecondsSince2015() {
  using namespace std::chrono;
  return duration<double>(Time::Date() - sys_days(2015y / January / 1)).count();
}

// Older saves hold it with a decimal comma.
std::optional<double> ParseSeconds(std::string text) {
  std::ranges::replace(text, ',', '.');
  double seconds = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  // The whole text has to be a number: "12,5" has become 12.5 by now, while "12.5x" is refused.
  if (error != std::errc() || stop != end || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

}  // namespace

double SecondsSinceFirstLaunch() {
  const double now = SecondsSince2015();
  const std::optional<double> stored = ParseSeconds(Preferences::GetString(kFirstLaunchKey, "0"));
  // An empty optional compares as less than any number, so unreadable text goes on to the lines
  // below, as 0 does.
  if (stored > 0.0) return now - *stored;

  // A missing key reads as "0" and starts the clock now. Unreadable text counts from the fixed
  // date instead, so the days already waited are not put back to zero.
  const double first = stored ? now : kFirstLaunchIfUnreadable;
  Preferences::SetString(kFirstLaunchKey, fmt::format("{}", first));
  Preferences::Save();
  return now - first;
}

bool UnlockRule::IsOwned() const {
  return Type == Kind::PreUnlocked || Config::UNLOCKALL || Preferences::GetInt(Key) == 1;
}

bool UnlockRule::IsUnlocked() const {
  // A Value of 2 days opens after more than 172800 seconds. A type not named here opens only
  // through IsOwned.
  return IsOwned() || (Type == Kind::Star && Value <= Config::STARS) ||
         (Type == Kind::Time && SecondsSinceFirstLaunch() > Value * 86400.0) ||
         (Type == Kind::AdsReward && Value <= VideosWatched());
}

int UnlockRule::VideosWatched() const { return Preferences::GetInt("ads-" + Key); }

double UnlockRule::SecondsLeft() const {
  return std::max(Value * 86400.0 - SecondsSinceFirstLaunch(), 0.0);
}

void UnlockRule::Keep() const { Preferences::SetInt(Key, 1); }
void UnlockRule::CountVideo() const { Preferences::SetInt("ads-" + Key, VideosWatched() + 1); }

}  // namespace vandrel
