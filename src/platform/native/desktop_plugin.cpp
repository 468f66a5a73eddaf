/*
 * Answers questions about the machine from Linux calls and from Application, and keeps the
 * notifications that a phone's tray would hold. The first use of the schedule loads it from the
 * data folder; after that the list in memory leads, and each change writes the whole of it back.
 * The list stays sorted by due time and no longer than kMostKept, and both inserting and taking
 * depend on that.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace vandrel {
namespace {

int64_t Milliseconds(const timespec& time) { return time.tv_sec * 1000 + time.tv_nsec / 1'000'000; }

constexpr const char* kScheduleFile = "notifications.json";

/// A notification waiting in the data folder, due at a whole second since 1970.
struct Scheduled {
  // Only id, channel, title and body are saved with the due time; the other fields are back at
  // their defaults after a reload.
  LocalNotification Notice;
  int64_t Due = 0;
};

// Due times are saved and compared across runs, so they count from the epoch and not from the
// start of the game.
int64_t Now() {
  return duration_cast<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
}

/// More are never scheduled; a file that holds more keeps those due first.
constexpr size_t kMostKept = 32;
/// Shown at each look, so that a pile of them come a few at a time.
constexpr size_t kMostTaken = 3;

/// A damaged file is set aside and counts as empty: a notice is not worth more.
std::vector<Scheduled> ReadSchedule() {
  std::vector<Scheduled> all;
  const std::optional<std::string> text = DataFolder::Read(kScheduleFile);
  if (!text) return all;
  try {
    const JsonDocument file(*text);
    for (size_t i = 0; i < file.Count("/notifications"); ++i) {
      const std::string at = fmt::format("/notifications/{}/", i);
      Scheduled entry;
      // A missing value does not drop the entry. Without a due time it gets 0, and so comes up at
      // the first look.
      entry.Notice.Id = static_cast<int>(file.Integer(at + "id").value_or(0));
      entry.Notice.ChannelId = file.Text(at + "channel").value_or("");
      entry.Notice.Title = file.Text(at + "title").value_or("");
      entry.Notice.Body = file.Text(at + "body").value_or("");
      entry.Due = file.Integer(at + "due").value_or(0);
      all.push_back(std::move(entry));
    }
  } catch (const std::invalid_argument& error) {
    const std::string aside = DataFolder::SetAside(kScheduleFile).value_or("nowhere");
    Log::Warning("{} is damaged ({}) and was set aside as {}; its notifications are dropped",
                 kScheduleFile, error.what(), aside);
    return {};
  }
  // Sorting before the cut makes the latest ones go; being stable, it keeps entries due in the
  // same second in file order.
  std::ranges::stable_sort(all, {}, &Scheduled::Due);
  if (all.size() > kMostKept) all.resize(kMostKept);
  return all;
}

void WriteSchedule(const std::vector<Scheduled>& all) {
  std::string text = "{\"notifications\": [";
  for (const Scheduled& entry : all) {
    // Doubled braces are literal ones to fmt. The first placeholder takes the comma, which is
    // empty ahead of the first entry.
    text += fmt::format(R"({}{{"id": {}, "channel": {}, "title": {}, "body": {}, "due": {}}})",
                        &entry == all.data() ? "" : ", ", entry.Notice.Id,
                        JsonQuoted(entry.Notice.ChannelId), JsonQuoted(entry.Notice.Title),
                        JsonQuoted(entry.Notice.Body), entry.Due);
  }
  DataFolder::Write(kScheduleFile, text + "]}\n");
}

class DesktopPlugin : public NativePlugin {
 public:
  int64_t InstallTime() override {
    struct stat program {};
    // The running program's modification time serves as the install time, or 0 if it cannot be
    // read.
    return stat("/proc/self/exe", &program) == 0 ? Milliseconds(program.st_mtim) : 0;
  }

  int Density() override { return std::lround(Application::Get().ScreenDensity); }
  Vec2 ExactDensity() override { return Vec2(Application::Get().ScreenDensity); }
  Int2 ScreenSize() override { return Application::Get().ScreenSize; }

  int64_t MillisecondsSinceBoot() override {
    timespec time{};
    // This clock also counts the time the machine spent suspended.
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Milliseconds(time);
  }

  MemoryFigures Memory() override {
    int64_t reserved_pages = 0;
    int64_t resident_pages = 0;
    // The first two numbers in statm are the whole size and the resident part, in pages; if it
    // cannot be read, both figures are zero.
    std::ifstream("/proc/self/statm") >> reserved_pages >> resident_pages;
    const int64_t page = sysconf(_SC_PAGESIZE);
    return {.Used = resident_pages * page,
            .Total = reserved_pages * page,
            .Max = get_phys_pages() * page,
            .Free = get_avphys_pages() * page};
  }

  void ShowToast(const std::string& message, bool) override { Log::Info("{}", message); }

  /// A later one of the same id takes the place of the first, as on a phone.
  void ScheduleNotification(const LocalNotification& notice) override {
    std::vector<Scheduled>& all = Schedule();
    // Erasing comes before the count, so replacing an id works even with a full list. When the
    // list is still full nothing was erased, and returning early leaves the file in step with it.
    std::erase_if(all, [&](const Scheduled& entry) { return entry.Notice.Id == notice.Id; });
    if (all.size() == kMostKept) {
      Log::Warning("Too many notifications to keep another");
      return;
    }
    const Scheduled added{notice, Now() + notice.AfterSeconds};
    // Goes in behind others due in the same second, so they come up in the order they were
    // scheduled.
    all.insert(std::ranges::upper_bound(all, added.Due, {}, &Scheduled::Due), added);
    WriteSchedule(all);
  }

  void CancelNotification(int id) override {
    std::vector<Scheduled>& all = Schedule();
    if (std::erase_if(all, [id](const Scheduled& entry) { return entry.Notice.Id == id; }) > 0)
      WriteSchedule(all);
  }

  std::vector<LocalNotification> TakeDueNotifications() override {
    std::vector<Scheduled>& all = Schedule();
    const int64_t now = Now();
    std::vector<LocalNotification> due;
    // The soonest is in front, so the first one not yet due ends the search. With five due, one
    // call takes three and the next two.
    while (due.size() < kMostTaken && !all.empty() && all.front().Due <= now) {
      due.push_back(std::move(all.front().Notice));
      all.erase(all.begin());
    }
    // Written without the taken ones, so that a later run does not show them again; a look that
    // finds nothing leaves the file alone.
    if (!due.empty()) WriteSchedule(all);
    return due;
  }

 private:
  /// Read from the data folder once, then kept here, soonest due first.
  std::vector<Scheduled>& Schedule() {
    // An empty optional means not read yet, which differs from a schedule with nothing in it.
    if (!schedule_) schedule_ = ReadSchedule();
    return *schedule_;
  }

  std::optional<std::vector<Scheduled>> schedule_;
};

}  // namespace

std::unique_ptr<NativePlugin> MakeDesktopPlugin() { return std::make_unique<DesktopPlugin>(); }

}  // namespace vandrel
