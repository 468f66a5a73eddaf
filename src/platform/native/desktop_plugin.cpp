#include <ctime>
#include <fstream>

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/native.h"

namespace vandrel {
namespace {

int64_t Milliseconds(const timespec& time) { return time.tv_sec * 1000 + time.tv_nsec / 1'000'000; }

class DesktopPlugin : public NativePlugin {
 public:
  int64_t InstallTime() override {
    struct stat program {};
    return stat("/proc/self/exe", &program) == 0 ? Milliseconds(program.st_mtim) : 0;
  }

  int Density() override { return std::lround(Application::Get().ScreenDensity); }
  Vec2 ExactDensity() override { return Vec2(Application::Get().ScreenDensity); }
  Int2 ScreenSize() override { return Application::Get().ScreenSize; }

  int64_t MillisecondsSinceBoot() override {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Milliseconds(time);
  }

  MemoryFigures Memory() override {
    int64_t reserved_pages = 0;
    int64_t resident_pages = 0;
    std::ifstream("/proc/self/statm") >> reserved_pages >> resident_pages;
    const int64_t page = sysconf(_SC_PAGESIZE);
    return {.Used = resident_pages * page,
            .Total = reserved_pages * page,
            .Max = get_phys_pages() * page,
            .Free = get_avphys_pages() * page};
  }

  void ShowToast(const std::string& message, bool) override { Log::Info("{}", message); }
};

}  // namespace

std::unique_ptr<NativePlugin> MakeDesktopPlugin() { return std::make_unique<DesktopPlugin>(); }

}  // namespace vandrel
