#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace vandrel {
namespace {

// A fault in a frame callback repeats fifty times a second.
constexpr size_t kFaultsKept = 20;

std::vector<std::string> faults;
std::vector<LogListener*> listeners;
bool telling_listeners = false;

const char* Prefix(LogLevel level) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  return kPrefixes[static_cast<int>(level)];
}

/// One line for each message, whole: a control character, a NUL or a line break among them,
/// is written as its code.
std::string Line(LogLevel level, std::string_view text) {
  std::string line = Prefix(level);
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      line += fmt::format("\\x{:02x}", c);
    } else {
      line += c;
    }
  }
  return line + '\n';
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  const std::string line = Line(level, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (level == LogLevel::Fault && faults.size() < kFaultsKept) faults.emplace_back(text);

  if (std::exchange(telling_listeners, true)) return;  // a listener may log in its turn
  for (const LogListener* listener : listeners) listener->handler_(level, text);
  telling_listeners = false;
}

std::vector<std::string> Log::TakeFaults() { return std::exchange(faults, {}); }

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
  listeners.push_back(this);
}

LogListener::~LogListener() { std::erase(listeners, this); }

}  // namespace vandrel
