#pragma once

#include "content/player/controls/control_canvas.h"
#include "content/player/controls/control_parts.h"

namespace vandrel {

class Lever;
class ToolRadio;

// What the aeroplane's and the helicopter's controls have in common; the view button is the car's
// and the boat's too.

/// The nth small switch in the row above the lever, from the left.
Anchoring LeftSwitch(int index);
/// The nth in the row above the stick, from the right.
Anchoring RightSwitch(int index);
Anchoring FlightStickSpot();

CtrlPadXY& AddFlightStick(Object& group, std::string caption);
CtrlButtonCamera& AddCameraButton(Object& parent, CameraMove& camera);
ToolRadio& AddRadio(Object& group, const Anchoring& where);
CtrlButton& AddPositionLights(Object& group, int place);
CtrlButton& AddLandingLights(Object& group, int place);

/// Lays out the travel of a lever, `margin` inside its object, and marks its rest at `rest` of
/// that.
Object& AddLeverTravel(Lever& lever, Insets margin, Vec2 rest);

}  // namespace vandrel
