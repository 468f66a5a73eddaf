#include "content/vehicles/catalogue.h"

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "platform/render.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

void PrepareVehicles() { PrepareAeroplanes(); }

void AddVehicleCatalogue(Object& scene) {
  if (Graphics::Get().Draws()) PrepareVehicles();
  Object& catalogue = scene.AddChild("Vehicles");
  catalogue.Add<VehicleManager>();
  AddAeroplaneEntries(catalogue.AddChild("Aeroplanes"));
}

}  // namespace vandrel
