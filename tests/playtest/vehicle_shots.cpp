#include "playtest/vehicle_shots.h"

#include "content/vehicles/catalogue.h"
#include "playtest/island_stage.h"
#include "playtest/save_shot.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

constexpr int kColumns = 4;
constexpr Color kPaper = Color::Hex(0x7fa6c8);

}  // namespace

Picture ContactSheet(const std::vector<Picture>& pictures) {
  const Int2 cell = pictures.front().Size();
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + kColumns - 1) / kColumns;
  Picture sheet(kColumns * cell.x, rows * cell.y, kPaper);
  for (int i = 0; i < count; ++i) {
    const Int2 corner = Int2(i % kColumns, rows - 1 - i / kColumns) * cell;
    for (int y = 0; y < cell.y; ++y) {
      for (int x = 0; x < cell.x; ++x) {
        const Color ink = pictures[i].At(x, y).Unpacked();
        sheet.At(corner.x + x, corner.y + y) = Lerp(kPaper, ink.WithAlpha(1), ink.A);
      }
    }
  }
  return sheet;
}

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
              if (pictures.empty()) continue;
              SaveShot(ContactSheet(pictures), folder / fmt::format("vehicles-{}.png", name));
              saved += pictures.size() + 1;
            }
            figures["pictures"] = saved;
          }};
}

}  // namespace vandrel
