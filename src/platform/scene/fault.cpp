/*
 * Names types readably and writes exceptions caught from game code to the log, under the type on
 * whose behalf the code ran.
 */
#include "platform/scene/fault.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/log.h"

namespace vandrel {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. If it fails, the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kNamespace = "vandrel::";
  for (size_t at = 0; (at = name.find(kNamespace, at)) != std::string::npos;) {
    // The search resumes at the same place, where the following text has moved up.
    name.erase(at, kNamespace.size());
  }
  return name;
}

void LogFault(const std::type_info& culprit, const std::exception& error) {
  Log::Write(LogLevel::Fault, fmt::format("{}: {}", TypeName(culprit), error.what()));
}

}  // namespace vandrel
