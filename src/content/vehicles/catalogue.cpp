/*
 * Puts one object for the vehicle catalogue into a scene, with a shelf for each kind of vehicle,
 * and has the meshes sculpted beforehand when the scene will be drawn.
 */
#include "content/vehicles/catalogue.h"

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/boats/boat.h"
#include "content/vehicles/cars/car.h"
#include "content/vehicles/helicopters/helicopter.h"
#include "platform/render.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

void PrepareVehicles() {
  PrepareAeroplanes();
  PrepareHelicopters();
  PrepareBoats();
  PrepareCars();
}

void AddVehicleCatalogue(Object& scene) {
  // Without drawing, the entries are still added, but no mesh is sculpted here.
  if (Graphics::Get().Draws()) PrepareVehicles();
  Object& catalogue = scene.AddChild("Vehicles");
  catalogue.Add<VehicleManager>();
  AddAeroplaneEntries(catalogue.AddChild("Aeroplanes"));
  AddHelicopterEntries(catalogue.AddChild("Helicopters"));
  AddBoatEntries(catalogue.AddChild("Boats"));
  AddCarEntries(catalogue.AddChild("Cars"));
}

}  // namespace vandrel
