#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace vandrel {

enum class LogLevel {
  Info,
  Warning,
  Error,  ///< something outside the game failed, and the game coped
  Fault,  ///< a bug in the game; any test or playtest that logs one fails
};

/// The developer log, on the standard error stream. For the main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);

  /// The faults logged since the last call, oldest first.
  static std::vector<std::string> TakeFaults();
};

/// Hears every log line for as long as it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  Handler handler_;
};

}  // namespace vandrel
