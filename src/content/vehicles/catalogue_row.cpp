/*
 * Turns the common columns of a table row into a CatalogueRow and copies that into an entry,
 * together with one builder for the whole vehicle and one for its picture.
 */
#include "content/vehicles/catalogue_row.h"

#include "content/vehicles/vehicle_portrait.h"

namespace vandrel {

CatalogueRow ReadCatalogueRow(const Table& row, int first_id, int last_id) {
  const Table unlock = row["unlock"];
  const auto kind =
      unlock["kind"].Choice<Config::UnlockTypeEnum>({"free", "stars", "coins", "days", "videos"});
  // "value" is read only for the other kinds, so a free row may leave it out.
  const bool free = kind == Config::UnlockTypeEnum::PreUnlocked;
  return {.Id = row["id"].Int(first_id, last_id),
          .Name = row["name"].As<std::string>(),
          .UnlockType = kind,
          .UnlockValue = free ? 0 : static_cast<float>(unlock["value"].Int(1, 1'000'000))};
}

void FillEntry(VehicleOne& entry, const CatalogueRow& row, TreeBuilder vehicle, TreeBuilder model) {
  entry.Name = row.Name;
  entry.UnlockType = row.UnlockType;
  entry.UnlockValue = row.UnlockValue;
  entry.VehicleTemplate = {row.Name, std::move(vehicle)};
  entry.Screenshot = [model = std::move(model), picture = SharedTexture()]() mutable {
    // The first call takes the photograph and keeps it in the closure; later calls reuse it.
    if (!picture) picture = MakeTexture(PhotographVehicle(model), TextureWrap::Clamp);
    return Sprite{.Picture = picture, .KeepsAspect = true};
  };
}

}  // namespace vandrel
