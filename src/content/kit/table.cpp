/*
 * Reads JSON files into Table values and throws a TableError for what does not fit. Load or Parse
 * makes the root; operator[], Rows and Fields step down from it, and each step builds a Node that
 * carries the path so far and shares the parsed tree. Has, operator[] and Fields note the keys
 * they ask for in the Reading of that parse. Fold moves those notes into one locked registry,
 * where RefuseUnasked compares them with the keys that the file has.
 */
#include "content/kit/table.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/encoding.h"

namespace vandrel {

using Json = nlohmann::ordered_json;

namespace {

/// The largest table is a few dozen kilobytes, nested nine deep.
constexpr JsonBounds kTableBounds{.MostBytes = size_t{4} << 20, .MostDepth = 16};

/// The keys that the readers asked of each object of one file, whether it had them or not.
struct Asked {
  std::string Entry;
  std::set<std::string, std::less<>> Keys;
};

}  // namespace

/// What the readers of one parsed file have asked of it. Any thread may read tables.
struct Table::Reading {
  Reading(std::string file, std::shared_ptr<const Json> root)
      : File(std::move(file)), Root(std::move(root)) {}

  void Ask(const Json& object, const std::string& entry, std::string_view key) {
    const std::scoped_lock hold(Lock);
    Asked& asked = Objects[&object];
    asked.Entry = entry;
    asked.Keys.emplace(key);
  }

  std::string File;
  std::shared_ptr<const Json> Root;  ///< keeps the objects below alive until they are folded
  std::mutex Lock;
  // Keyed by address, which holds good because Root keeps the tree in place. Lock guards this map.
  std::map<const Json*, Asked> Objects;
};

namespace {

/// The keys that each entry of a file has, and those that were asked, over every load of it.
struct EntryKeys {
  std::vector<std::string> Present;
  std::set<std::string, std::less<>> Asked;
};

// Lock covers both fields and is taken before a Reading's own Lock, never after it. Files goes by
// file name, then by entry; the root's entry is empty.
struct Registry {
  std::mutex Lock;
  std::vector<std::shared_ptr<Table::Reading>> Unfolded;
  std::map<std::string, std::map<std::string, EntryKeys>> Files;
};

Registry& Loaded() {
  static Registry registry;
  return registry;
}

}  // namespace

/// Keeps what was asked of each reading, and lets its file go. A reading is done with once no
/// table of it is left, or when `all` are.
void Table::Fold(bool all) {
  Registry& registry = Loaded();
  std::erase_if(registry.Unfolded, [&](const std::shared_ptr<Reading>& reading) {
    // The Value of each Node shares Root's count, so a count of 1 means that only the Reading
    // still holds the tree.
    if (!all && reading->Root.use_count() > 1) return false;
    const std::scoped_lock hold(reading->Lock);
    std::map<std::string, EntryKeys>& file = registry.Files[reading->File];
    for (const auto& [object, asked] : reading->Objects) {
      EntryKeys& entry = file[asked.Entry];
      // The keys present are those of the reading folded last, while the keys asked add up: if one
      // load asks for "mass" and another for "wake", both are known.
      entry.Present.clear();
      for (const auto& field : object->items()) entry.Present.push_back(field.key());
      entry.Asked.insert(asked.Keys.begin(), asked.Keys.end());
    }
    return true;
  });
}

struct Table::Node {
  Node Below(const Json& value, const std::string& step) const {
    // Points at the child but shares ownership of the whole tree, so a row may outlive the Table
    // that it came from.
    return {{Value, &value}, File, Entry + step, Reading};
  }
  Node Field(const Json& value, std::string_view key) const {
    return Below(value, fmt::format("{}{}", Entry.empty() ? "" : ".", key));
  }

  std::shared_ptr<const Json> Value;  ///< keeps the whole file alive
  std::string File;
  std::string Entry;  ///< such as "boats[3].mass"
  std::shared_ptr<Table::Reading> Reading;
};

Table::Table(Node node) : node_(std::make_shared<Node>(std::move(node))) {}

std::filesystem::path Table::AssetsFolder() {
  if (const char* chosen = std::getenv("VANDREL_ASSETS")) return chosen;
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  // A program in /opt/game/bin looks in /opt/game/share/vandrel/assets.
  const auto installed = program.parent_path().parent_path() / "share/vandrel/assets";
  return is_directory(installed, ignored) ? installed : VANDREL_SOURCE_ASSETS;
}

Table Table::Load(const std::string& name) {
  const std::filesystem::path path = AssetsFolder() / name;
  const std::ifstream file(path);
  if (!file) throw TableError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  Table table = Parse(text.view(), name);
  // Taken only after Parse, so that a bad file throws before it is listed and no other thread
  // waits for the parsing. A table made by Parse alone is not listed, so RefuseUnasked does not
  // see it.
  const std::scoped_lock hold(Loaded().Lock);
  Fold(false);
  Loaded().Unfolded.push_back(table.node_->Reading);
  return table;
}

Table Table::Parse(std::string_view text, const std::string& name) {
  try {
    CheckJsonBounds(text, kTableBounds);
  } catch (const std::invalid_argument& error) {
    throw TableError(fmt::format("{}: {}", name, error.what()));
  }
  try {
    auto root = std::make_shared<const Json>(Json::parse(text));
    return Table({root, name, "", std::make_shared<Reading>(name, root)});
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.kind] message"
    // Drops the bracketed kind but keeps the space after it. Without a bracket, npos + 1 wraps to
    // 0 and the message stays whole.
    throw TableError(fmt::format("{}:{}", name, message.substr(message.find(']') + 1)));
  }
}

void Table::RefuseUnasked() {
  Registry& registry = Loaded();
  const std::scoped_lock hold(registry.Lock);
  // Folds even the files whose tables are still alive; what those are asked later is no longer
  // counted.
  Fold(true);
  for (const auto& [file, entries] : registry.Files) {
    for (const auto& [entry, keys] : entries) {
      for (const std::string& key : keys.Present) {
        if (keys.Asked.contains(key)) continue;
        throw TableError(
            fmt::format("{}: {}{}{}: expected one of the keys {}, found an unknown key", file,
                        entry, entry.empty() ? "" : ".", key, fmt::join(keys.Asked, ", ")));
      }
    }
  }
}

void Table::Refuse(std::string_view expected) const {
  constexpr size_t kLongestQuote = 40;
  // Dumped as ASCII on one line, so that the cut at 40 bytes cannot split a UTF-8 character.
  std::string found = node_->Value->dump(-1, ' ', true);
  if (found.size() > kLongestQuote) found = found.substr(0, kLongestQuote) + "...";
  throw TableError(fmt::format("{}: {}{}expected {}, found {}", node_->File, node_->Entry,
                               node_->Entry.empty() ? "" : ": ", expected, found));
}

bool Table::IsText() const { return node_->Value->is_string(); }

bool Table::Has(std::string_view key) const {
  if (!node_->Value->is_object()) Refuse("an object");
  // Noted before the look-up, so that an optional key that is left out still counts as known. The
  // type check comes first because Fold walks the fields of each object noted.
  node_->Reading->Ask(*node_->Value, node_->Entry, key);
  return node_->Value->contains(std::string(key));
}

Table Table::operator[](std::string_view key) const {
  if (!Has(key)) Refuse(fmt::format("an entry \"{}\"", key));
  return Table(node_->Field(node_->Value->at(std::string(key)), key));
}

std::vector<Table> Table::Rows() const {
  if (!node_->Value->is_array()) Refuse("a list");
  std::vector<Table> rows;
  for (const Json& row : *node_->Value) {
    rows.push_back(Table(node_->Below(row, fmt::format("[{}]", rows.size()))));
  }
  return rows;
}

std::vector<std::pair<std::string, Table>> Table::Fields() const {
  if (!node_->Value->is_object()) Refuse("an object");
  std::vector<std::pair<std::string, Table>> fields;
  for (const auto& field : node_->Value->items()) {
    // The caller is handed every key, so none of this object can be refused as unknown.
    node_->Reading->Ask(*node_->Value, node_->Entry, field.key());
    fields.emplace_back(field.key(), Table(node_->Field(field.value(), field.key())));
  }
  return fields;
}

float Table::Float(float low, float high) const {
  if (!node_->Value->is_number()) Refuse("a number");
  // Read wide, so that a number too large for a float is refused rather than made infinite.
  const auto value = node_->Value->get<double>();
  if (!(std::abs(value) <= FLT_MAX)) Refuse("a finite number");
  const auto number = static_cast<float>(value);
  // Compared after rounding to float: 0.1 in a file is less than 0.1f as a double, but equal to it
  // here, so a limit of 0.1f lets it in.
  if (number < low || number > high) Refuse(fmt::format("a number from {} to {}", low, high));
  return number;
}

int Table::Int(int low, int high) const {
  // 3.0 is refused too, since the parser keeps it as a floating-point number.
  if (!node_->Value->is_number_integer()) Refuse("a whole number");
  // A double holds each int exactly and takes 5000000000 without wrapping, so the range check
  // refuses that before the cast.
  const auto value = node_->Value->get<double>();
  if (value < low || value > high) Refuse(fmt::format("a whole number from {} to {}", low, high));
  return static_cast<int>(value);
}

// Choice casts this place to an enumerator, so the names must follow the enum's values from 0:
// "up" in {"keep", "down", "up"} gives 2.
size_t Table::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Refuse(fmt::format("one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

template <>
bool Table::As() const {
  if (!node_->Value->is_boolean()) Refuse("true or false");
  return node_->Value->get<bool>();
}

template <>
int Table::As() const {
  return Int(INT_MIN, INT_MAX);
}

template <>
float Table::As() const {
  return Float();
}

template <>
std::string Table::As() const {
  if (!node_->Value->is_string()) Refuse("a text");
  return node_->Value->get<std::string>();
}

template <>
Vec2 Table::As() const {
  const std::vector<float> numbers = ListOf<float>();
  if (numbers.size() != 2) Refuse("two numbers");
  return {numbers[0], numbers[1]};
}

template <>
Vec3 Table::As() const {
  const std::vector<float> numbers = ListOf<float>();
  if (numbers.size() != 3) Refuse("three numbers");
  return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color Table::As() const {
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Refuse("a colour such as \"#ff8800\"");
  return *color;
}

template <>
Curve Table::As() const {
  std::vector<Vec2> keys = ListOf<Vec2>();
  // Equal x counts as falling: keys at 0, 0.5 and 0.5 are refused.
  const auto falls = [](Vec2 a, Vec2 b) { return b.x <= a.x; };
  if (keys.empty() || std::ranges::adjacent_find(keys, falls) != keys.end()) {
    Refuse("[x, y] keys that rise in x");
  }
  return Curve(std::move(keys));
}

}  // namespace vandrel
