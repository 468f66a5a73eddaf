/*
 * Photographs the vehicle catalogue in one case. The catalogue is put into a scene, then each
 * kind's entries give up the pictures they already hold, which are saved singly and again as one
 * sheet. The car outlines come by another way: they are taken from the car models themselves and
 * reduced to flat ink. The figure at the end counts the files written by both ways.
 */
#include "playtest/vehicle_shots.h"

#include "content/vehicles/cars/car.h"
#include "content/vehicles/catalogue.h"
#include "content/vehicles/vehicle_portrait.h"
#include "playtest/contact_sheet.h"
#include "playtest/island_stage.h"
#include "playtest/save_shot.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

constexpr int kColumns = 4;

/// Each car seen square from its left, inked solid: what tells one from another at a glance.
Picture CarOutlines() {
  constexpr Color kInk = Color::Hex(0x15171a);
  std::vector<Picture> outlines;
  for (int id = kFirstCar; id <= static_cast<int>(Config::CarEnum::L12); ++id) {
    const auto car = static_cast<Config::CarEnum>(id);
    // This refers into the vector, so it holds only until the next emplace_back, which may move
    // the pictures.
    Picture& side = outlines.emplace_back(PhotographVehicle(
        [car](Object& root) { AddCarModel(root, car); }, {.Bearing = -90, .Elevation = 0}));
    // Only the alpha of the photograph counts: a faintly covered edge pixel turns to full ink too,
    // and an empty one stays clear.
    for (PackedColor& pixel : side.Pixels()) {
      pixel = kInk.WithAlpha(pixel.A > 0 ? 1.0f : 0.0f);
    }
  }
  return ContactSheet(outlines, kColumns);
}

}  // namespace

Case VehicleShots(const std::filesystem::path& folder, const PlaySettings& settings) {
  return {"vehicles", [folder, settings](Figures& figures) {
            const IslandStage stage(settings);
            Instantiate({"Scene", AddVehicleCatalogue});

            using enum Config::VehicleTypeEnum;
            size_t saved = 0;
            for (const auto& [kind, name] : {std::pair{Airplane, "aeroplanes"},
                                             {Heli, "helicopters"},
                                             {Boat, "boats"},
                                             {Car, "cars"}}) {
              std::vector<Picture> pictures;
              for (const Ref<VehicleOne>& entry : Config::MyVehicleManager->GetAllVehicle(kind)) {
                pictures.push_back(entry->Screenshot().Picture->Pixels());
                SaveShot(pictures.back(), folder / fmt::format("vehicle-{}.png", entry->GetID()));
              }
              // A kind without entries gets no sheet and adds nothing to the count.
              if (pictures.empty()) continue;
              SaveShot(ContactSheet(pictures, kColumns),
                       folder / fmt::format("vehicles-{}.png", name));
              // The sheet is a file as well: 12 entries add 13.
              saved += pictures.size() + 1;
            }
            SaveShot(CarOutlines(), folder / "cars-outlines.png");
            figures["pictures"] = saved + 1;
          }};
}

}  // namespace vandrel
