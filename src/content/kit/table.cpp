#include "content/kit/table.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vandrel {

using Json = nlohmann::ordered_json;

struct Table::Node {
  Node Below(const Json& value, const std::string& step) const {
    return {{Value, &value}, File, Entry + step};
  }
  Node Field(const Json& value, std::string_view key) const {
    return Below(value, fmt::format("{}{}", Entry.empty() ? "" : ".", key));
  }

  std::shared_ptr<const Json> Value;  ///< keeps the whole file alive
  std::string File;
  std::string Entry;  ///< such as "boats[3].mass"
};

Table::Table(Node node) : node_(std::make_shared<Node>(std::move(node))) {}

std::filesystem::path Table::AssetsFolder() {
  if (const char* chosen = std::getenv("VANDREL_ASSETS")) return chosen;
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const auto installed = program.parent_path().parent_path() / "share/vandrel/assets";
  return is_directory(installed, ignored) ? installed : VANDREL_SOURCE_ASSETS;
}

Table Table::Load(const std::string& name) {
  const std::filesystem::path path = AssetsFolder() / name;
  const std::ifstream file(path);
  if (!file) throw TableError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.view(), name);
}

Table Table::Parse(std::string_view text, const std::string& name) {
  try {
    return Table({std::make_shared<Json>(Json::parse(text)), name, ""});
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.kind] message"
    throw TableError(fmt::format("{}:{}", name, message.substr(message.find(']') + 1)));
  }
}

void Table::Refuse(std::string_view expected) const {
  constexpr size_t kLongestQuote = 40;
  std::string found = node_->Value->dump(-1, ' ', true);
  if (found.size() > kLongestQuote) found = found.substr(0, kLongestQuote) + "...";
  throw TableError(fmt::format("{}: {}{}expected {}, found {}", node_->File, node_->Entry,
                               node_->Entry.empty() ? "" : ": ", expected, found));
}

bool Table::IsText() const { return node_->Value->is_string(); }

bool Table::Has(std::string_view key) const {
  if (!node_->Value->is_object()) Refuse("an object");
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
    fields.emplace_back(field.key(), Table(node_->Field(field.value(), field.key())));
  }
  return fields;
}

float Table::Float(float low, float high) const {
  if (!node_->Value->is_number()) Refuse("a number");
  const auto value = node_->Value->get<float>();
  if (value < low || value > high) Refuse(fmt::format("a number from {} to {}", low, high));
  return value;
}

int Table::Int(int low, int high) const {
  if (!node_->Value->is_number_integer()) Refuse("a whole number");
  const auto value = node_->Value->get<double>();
  if (value < low || value > high) Refuse(fmt::format("a whole number from {} to {}", low, high));
  return static_cast<int>(value);
}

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
  const auto falls = [](Vec2 a, Vec2 b) { return b.x <= a.x; };
  if (keys.empty() || std::ranges::adjacent_find(keys, falls) != keys.end()) {
    Refuse("[x, y] keys that rise in x");
  }
  return Curve(std::move(keys));
}

}  // namespace vandrel
