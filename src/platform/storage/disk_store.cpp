#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/storage.h"
#include "platform/storage/file_store.h"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

/// Into a file of its own making: whatever lay at `path`, a link to elsewhere in particular, is
/// removed first and never written through. Leaves the reason for a failure in `errno`.
bool WriteAndSync(const fs::path& path, std::string_view bytes) {
  ::unlink(path.c_str());
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t count = ::write(file, bytes.data(), bytes.size());
    written = count > 0 || (count < 0 && errno == EINTR);
    bytes.remove_prefix(std::max<ssize_t>(count, 0));
  }
  written = written && ::fsync(file) == 0;
  const int reason = errno;
  if (::close(file) != 0) return false;
  errno = reason;
  return written;
}

class DiskStore : public FileStore {
 public:
  explicit DiskStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) Log::Error("Cannot create {}: {}", folder_.string(), error.message());
    Lock();
  }

  ~DiskStore() override {
    if (lock_ >= 0) ::close(lock_);  // which lets the folder go
  }

  DiskStore(const DiskStore&) = delete;
  DiskStore& operator=(const DiskStore&) = delete;

  bool Exists(const std::string& name) const override {
    std::error_code error;
    return fs::exists(folder_ / name, error);
  }

  std::optional<std::string> Read(const std::string& name) const override {
    std::error_code error;
    const auto size = fs::file_size(folder_ / name, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(folder_ / name, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
  }

  bool Write(const std::string& name, std::string_view bytes) override {
    // Hidden, so that it is neither listed nor a name that a caller could use.
    const std::string draft = "." + name + ".tmp";
    if (WriteAndSync(folder_ / draft, bytes) && Rename(draft, name)) return true;
    const int reason = errno;
    Log::Error("Cannot save {}: {}", (folder_ / name).string(), std::strerror(reason));
    Delete(draft);
    errno = reason;
    return false;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    if (std::rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) return false;
    // The new name survives a power cut only once the folder itself is synced.
    if (const int folder = ::open(folder_.c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return true;
  }

  bool Delete(const std::string& name) override { return ::unlink((folder_ / name).c_str()) == 0; }

  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
      if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    return names;
  }

 private:
  /// Held for as long as the game uses the folder, so that two copies of it never save over each
  /// other's progress. The system lets go of it when the game ends, however it ends.
  void Lock() {
    lock_ = ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock_ < 0) return;  // a folder that cannot be written to keeps nothing to lose
    if (::flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
    const bool taken = errno == EWOULDBLOCK;
    ::close(std::exchange(lock_, -1));
    if (taken) throw FolderInUse(folder_);
  }

  fs::path folder_;
  int lock_ = -1;
};

}  // namespace

std::unique_ptr<FileStore> MakeDiskStore(const fs::path& folder) {
  return std::make_unique<DiskStore>(folder);
}

}  // namespace vandrel
