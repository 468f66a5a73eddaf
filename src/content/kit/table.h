#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// One line that names the file, the entry and what was expected.
class TableError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a JSON table that knows where it stands. Reading it as something that it is not
/// throws a TableError. Any thread may read tables.
///
///     for (const Table& row : Table::Load("boats.json").Rows()) {
///       boat.Mass = row["mass"].Float(100, 50'000);
///       boat.Wake = row.Or("wake", 1.0f);
///     }
class Table {
 public:
  /// `name` is a path inside the assets folder.
  static Table Load(const std::string& name);

  /// `name` stands for the file in messages.
  static Table Parse(std::string_view text, const std::string& name);

  /// $VANDREL_ASSETS, else the folder installed with the program, else the source tree's.
  static std::filesystem::path AssetsFolder();

  bool IsText() const;
  bool Has(std::string_view key) const;
  Table operator[](std::string_view key) const;

  /// The entries of a list.
  std::vector<Table> Rows() const;

  /// The entries of an object, in the file's order.
  std::vector<std::pair<std::string, Table>> Fields() const;

  /// For bool, int, float, std::string, Vec2 and Vec3 (lists of numbers), Color ("#rrggbb" or
  /// "#rrggbbaa") and Curve (a list of [x, y] that rises in x).
  template <class T>
  T As() const;

  template <class T>
  std::vector<T> ListOf() const {
    std::vector<T> list;
    for (const Table& row : Rows()) list.push_back(row.As<T>());
    return list;
  }

  /// An entry that may be left out.
  template <class T>
  T Or(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].As<T>() : fallback;
  }

  /// Always finite, and never rounded to infinity.
  float Float(float low = -kInfinity, float high = kInfinity) const;
  int Int(int low, int high) const;

  /// A number that may be left out, held to the same range as one that may not.
  template <class T>
  T Or(std::string_view key, T fallback, std::type_identity_t<T> low,
       std::type_identity_t<T> high) const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int>);
    if (!Has(key)) return fallback;
    if constexpr (std::is_same_v<T, int>) {
      return (*this)[key].Int(low, high);
    } else {
      return (*this)[key].Float(low, high);
    }
  }

  /// The enumerator whose place in `names` is that of this text.
  template <class Enum>
  Enum Choice(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(IndexIn(names));
  }

  /// For the rules that only the caller knows: `row.Refuse("an id that no other row has")`.
  [[noreturn]] void Refuse(std::string_view expected) const;

  /// Throws a TableError for the first key of a loaded file that no reader has asked for, in an
  /// entry that they read: a misspelt key would otherwise leave its value at the default. Called
  /// once every table of a scene has been read; what was asked adds up over every load of a file.
  static void RefuseUnasked();

  struct Reading;

 private:
  struct Node;

  explicit Table(Node node);
  /// With the list of readings held.
  static void Fold(bool all);
  size_t IndexIn(std::initializer_list<std::string_view> names) const;

  std::shared_ptr<const Node> node_;
};

// clang-format off
template <> bool Table::As() const;
template <> int Table::As() const;
template <> float Table::As() const;
template <> std::string Table::As() const;
template <> Vec2 Table::As() const;
template <> Vec3 Table::As() const;
template <> Color Table::As() const;
template <> Curve Table::As() const;
// clang-format on

}  // namespace vandrel
