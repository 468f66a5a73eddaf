/*
 * Answers the Device questions on Linux from the host name and small system files, reading them
 * anew at each call.
 */
#include <filesystem>
#include <fstream>

#include <sys/utsname.h>

#include "platform/device.h"

namespace vandrel {
namespace {

std::string FirstWordOf(const std::filesystem::path& file) {
  std::string word;
  // A file that is missing or cannot be read leaves the word empty, without throwing.
  std::ifstream(file) >> word;
  return word;
}

class DesktopDevice : public Device {
 public:
  std::string Name() const override {
    utsname names{};
    uname(&names);
    return names.nodename;
  }

  std::string Id(DeviceIdKind kind) const override {
    const std::string id = kind == DeviceIdKind::System ? FirstWordOf("/etc/machine-id") : "";
    // An advertising id, or an empty machine id, ends in the base class, which throws.
    return id.empty() ? Device::Id(kind) : id;
  }

  bool IsOnline() const override {
    std::error_code ignored;
    for (const auto& link : std::filesystem::directory_iterator("/sys/class/net", ignored)) {
      // Loopback is passed over; one other link with a carrier is enough, whether or not it
      // reaches the internet.
      if (link.path().filename() != "lo" && FirstWordOf(link.path() / "carrier") == "1")
        return true;
    }
    return false;
  }
};

}  // namespace

std::string Device::Id(DeviceIdKind) const {
  throw std::runtime_error("the device has no such id");
}

std::unique_ptr<Device> MakeDesktopDevice() { return std::make_unique<DesktopDevice>(); }

}  // namespace vandrel
