#pragma once

namespace vandrel {

class CameraMove;
class ControlManager;
class InputClavier;
class Object;

/// What the on-screen controls are wired to.
struct ControlWiring {
  ControlManager& Panels;
  InputClavier& Buttons;
  CameraMove& Camera;
};

/// Lays out the controls of every mode, and their hints. They keep to the bottom edge and the lower
/// half of the sides, and leave the rest to the view and the other screens.
void AddControlCanvas(Object& scene, const ControlWiring& wiring);

// Each fills the group of one mode.
void AddOnFootControls(Object& group, const ControlWiring& wiring);
void AddAeroplaneControls(Object& group, const ControlWiring& wiring);
void AddHelicopterControls(Object& group, const ControlWiring& wiring);
void AddCarControls(Object& group, const ControlWiring& wiring);
void AddBoatControls(Object& group, const ControlWiring& wiring);

}  // namespace vandrel
