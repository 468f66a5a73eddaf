#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// The back end of the data folder. Its callers have checked the names.
class FileStore {
 public:
  virtual ~FileStore() = default;

  virtual bool Exists(const std::string& name) const = 0;
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  /// All or nothing, and durable once it returns true. A failure leaves its reason in `errno`.
  virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& name) = 0;
  virtual std::vector<std::string> Names() const = 0;
};

/// Renames a damaged file to one that nothing reads, such as "notes.damaged-2.json", and returns
/// that name; nothing when it cannot be moved.
std::optional<std::string> SetAside(FileStore& files, const std::string& name);

std::unique_ptr<FileStore> MakeDiskStore(const std::filesystem::path& folder);
std::unique_ptr<FileStore> MakeMemoryStore();

}  // namespace vandrel
