#include "playtest/vehicle_shots.h"

#include "content/vehicles/catalogue.h"
#include "playtest/contact_sheet.h"
#include "playtest/island_stage.h"
#include "playtest/save_shot.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

constexpr int kColumns = 4;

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
              if (pictures.empty()) continue;
              SaveShot(ContactSheet(pictures, kColumns),
                       folder / fmt::format("vehicles-{}.png", name));
              saved += pictures.size() + 1;
            }
            figures["pictures"] = saved;
          }};
}

}  // namespace vandrel
