#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/storage/file_store.h"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

/// Leaves the reason for a failure in `errno`.
bool WriteAndSync(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

class DiskStore : public FileStore {
 public:
  explicit DiskStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) Log::Error("Cannot create {}: {}", folder_.string(), error.message());
  }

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
    const char* reason = std::strerror(errno);
    Log::Error("Cannot save {}: {}", (folder_ / name).string(), reason);
    Delete(draft);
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
  fs::path folder_;
};

}  // namespace

std::unique_ptr<FileStore> MakeDiskStore(const fs::path& folder) {
  return std::make_unique<DiskStore>(folder);
}

}  // namespace vandrel
