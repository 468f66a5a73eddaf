#pragma once

#include <functional>
#include <string>

#include "content/kit/table.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

/// The columns that every table of vehicles has: "id", "name" and "unlock".
struct CatalogueRow {
  int Id = 0;
  std::string Name;
  Config::UnlockTypeEnum UnlockType = Config::UnlockTypeEnum::PreUnlocked;
  float UnlockValue = 0;
};

CatalogueRow ReadCatalogueRow(const Table& row, int first_id, int last_id);

/// Adds an entry's object tree to an object that is being built.
using TreeBuilder = std::function<void(Object&)>;

/// `vehicle` fills the root of the whole vehicle; `model` adds only what its picture shows.
void FillEntry(VehicleOne& entry, const CatalogueRow& row, TreeBuilder vehicle, TreeBuilder model);

template <class Kind>
Kind& AddEntry(Object& shelf, const CatalogueRow& row, TreeBuilder vehicle, TreeBuilder model) {
  auto& entry = shelf.AddChild(row.Name).Add<Kind>();
  entry.Id = static_cast<decltype(entry.Id)>(row.Id);
  FillEntry(entry, row, std::move(vehicle), std::move(model));
  return entry;
}

}  // namespace vandrel
