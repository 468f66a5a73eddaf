/*
 * Keeps files as byte strings in a map sorted by name, so that code written for a data folder can
 * run without a disk. The contents go when the store does.
 */
#include <map>

#include "platform/storage/file_store.h"

namespace vandrel {
namespace {

class MemoryStore : public FileStore {
 public:
  bool Exists(const std::string& name) const override { return files_.contains(name); }

  std::optional<std::string> Read(const std::string& name) const override {
    if (!Exists(name)) return std::nullopt;
    return files_.at(name);
  }

  bool Write(const std::string& name, std::string_view bytes) override {
    files_[name] = bytes;
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    // The node still counts as full after its text is moved out, so the result tells whether
    // `from` existed, even for an empty file.
    auto file = files_.extract(from);
    if (file) files_[to] = std::move(file.mapped());
    return !file.empty();
  }

  bool Delete(const std::string& name) override { return files_.erase(name) > 0; }

  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& file : files_) names.push_back(file.first);
    return names;
  }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace

std::unique_ptr<FileStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace vandrel
