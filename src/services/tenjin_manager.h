#pragma once

#include <string>

#include "platform/scene.h"

namespace vandrel {

/// Reports events to the install-attribution service.
class TenjinManager : public Component {
 public:
  static inline Ref<TenjinManager> Instance;

  void LogEvent(const std::string& /*eventName*/) {}
};

}  // namespace vandrel
