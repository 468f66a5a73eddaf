#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace vandrel {

/// As it is written in the source, without the namespace.
std::string TypeName(const std::type_info& type);

void LogFault(const std::type_info& culprit, const std::exception& error);

/// Runs a piece of game code on behalf of `culprit`. If it throws, the fault is logged and only
/// that piece is dropped. Systems call into the game through this.
template <class Culprit, class Code>
void Guarded(const Culprit& culprit, Code&& code) {
  const std::type_info& type = typeid(culprit);
  try {
    code();
  } catch (const std::exception& error) {
    LogFault(type, error);
  }
}

}  // namespace vandrel
