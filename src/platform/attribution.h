#pragma once

#include <optional>
#include <string>

#include "platform/service.h"

namespace vandrel {

struct AttributionAccount {
  enum class Store { GooglePlay = 1, Amazon, Other };

  std::string Key;
  Store SoldIn = Store::Other;
  std::string CustomerId;     ///< empty until it is known
  bool CachesEvents = false;  ///< holds reports back until it has connected
};

/// Tells the publisher where installs came from and what they earn. By itself it tells nobody.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  /// Holds for the calls that follow.
  virtual void Use(const AttributionAccount&) {}

  virtual void Connect() {}
  virtual void SendEvent(const std::string& /*name*/, const std::optional<std::string>& /*value*/) {
  }
  virtual void SendAdRevenue(const std::string& /*json*/) {}
  virtual std::string InstallationId() { return {}; }
};

}  // namespace vandrel
