#pragma once

#include <memory>
#include <string>

#include "platform/service.h"

namespace vandrel {

enum class DeviceFamily { Desktop, Android, Ios };
enum class DeviceIdKind { System, Advertising };

/// The machine that the game runs on. By itself it is a nameless desktop with no network.
class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceFamily Family() const { return DeviceFamily::Desktop; }
  virtual std::string Name() const { return {}; }
  /// Throws when the system has no such id.
  virtual std::string Id(DeviceIdKind kind) const;
  /// Whether any network is up. Asking sends nothing.
  virtual bool IsOnline() const { return false; }
};

std::unique_ptr<Device> MakeDesktopDevice();

}  // namespace vandrel
