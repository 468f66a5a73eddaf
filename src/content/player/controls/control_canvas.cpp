/*
 * Builds one canvas holding the on-screen controls of five modes and stores each piece in a field
 * of the ControlManager. A mode's group is filled by its own function and then switched off, so
 * none shows until something turns it on. The hints added last sit outside the groups, so they
 * don't depend on which one is active.
 */
#include "content/player/controls/control_canvas.h"

#include "content/player/controls/hints.h"
#include "player/control_manager.h"
#include "player/widgets/pads.h"
#include "vehicles/cockpit/tool_lights.h"

namespace vandrel {

void AddControlCanvas(Object& scene, const ControlWiring& wiring) {
  ControlManager& panels = wiring.Panels;
  Object& canvas = scene.AddChild("Controls");
  MakeCanvas(canvas);
  panels.CanvasAllControl = canvas;
  // Must exist before the groups are filled, since AddHelicopterControls dereferences it to attach
  // its light buttons.
  panels.myLightsTool = canvas.Add<ToolLights>();
  panels.ctrlCenterPad = AddArea(canvas, "Look around").Add<CtrlCenterPad>();

  const auto group = [&](std::string name, auto fill) -> Object& {
    Object& area = AddArea(canvas, std::move(name));
    fill(area, wiring);
    area.SetActive(false);
    return area;
  };
  panels.CanvasCharacterControl = group("On foot", AddOnFootControls);
  panels.CanvasAirplaneControl = group("Aeroplane", AddAeroplaneControls);
  panels.CanvasHeliControl = group("Helicopter", AddHelicopterControls);
  panels.CanvasCarControl = group("Car", AddCarControls);
  panels.CanvasBoatControl = group("Boat", AddBoatControls);

  const Anchoring under_map = Anchoring::At(anchor::kTopRight, {-theme::kMargin, -274}, {200, 56});
  panels.TutoGPS = AddHint(canvas, under_map, anchor::kTop, Prompt("Open the map", keys::kMap));
  panels.TutoAboveFire = AddNotice(canvas, "local_fire_department", "Fly above the fire");
  panels.TutoFillWater = AddNotice(canvas, "water", "Skim the water to fill the tank");
}

}  // namespace vandrel
