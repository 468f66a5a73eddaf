#pragma once

#include <deque>
#include <vector>

#include "content/kit/table.h"
#include "content/vehicles/catalogue_row.h"
#include "content/vehicles/vehicle_model.h"
#include "platform/threads/in_parallel.h"

namespace vandrel {

/// Each row read as `read(row, id)`, the ids counting up from `first`.
template <class Read>
auto ReadRows(const Table& rows, int first, Read read) {
  std::vector<decltype(read(rows, first))> designs;
  for (const Table& row : rows.Rows()) {
    designs.push_back(read(row, first + static_cast<int>(designs.size())));
  }
  return designs;
}

/// The rows of one table of vehicles of the kind whose ids are `Id`, each with the model that
/// `PartsOf` makes of it.
template <class Design, class Id>
struct Fleet {
  explicit Fleet(std::vector<Design> designs) : Designs(std::move(designs)) {
    for (const Design& design : Designs) Models.emplace_back(PartsOf(design));
  }

  const Design& DesignOf(Id id) const { return Designs.at(IndexOf(id)); }
  const VehicleModel& ModelOf(Id id) const { return Models.at(IndexOf(id)); }

  /// Sculpts every model, on every core.
  void Prepare() const {
    InParallel(static_cast<int>(Models.size()), [this](int i) { Models[i].Prepare(); });
  }

  /// A catalogue entry of type `Entry` on the shelf for each row: `build` fills the root of the
  /// vehicle, `show` adds its model, and `finish` sets what else the entry takes from the row.
  template <class Entry, class Show, class Finish = void (*)(Entry&, const Design&)>
  void AddEntries(
      Object& shelf, void (*build)(Object&, Id), Show show,
      Finish finish = [](Entry&, const Design&) {}) const {
    for (const Design& design : Designs) {
      const auto id = static_cast<Id>(design.Listing.Id);
      finish(AddEntry<Entry>(
                 shelf, design.Listing, [build, id](Object& root) { build(root, id); },
                 [show, id](Object& parent) { show(parent, id); }),
             design);
    }
  }

  const std::vector<Design> Designs;
  std::deque<VehicleModel> Models;

 private:
  /// Past the end for an id that no row has, which `at` refuses.
  size_t IndexOf(Id id) const {
    if (Designs.empty()) return 0;
    return static_cast<size_t>(static_cast<int>(id) - Designs.front().Listing.Id);
  }
};

}  // namespace vandrel
