#include "ui/dev/model_view_controls.h"

#include <algorithm>

#include "platform/input.h"

namespace vandrel {
namespace {

constexpr float kFollow = 0.05f;  // share of the way covered each frame

}  // namespace

float ModelViewControls::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

float ModelViewControls::LimitedDistance() const {
  return std::clamp(desiredDistance, std::min(minDistance, maxDistance),
                    std::max(minDistance, maxDistance));
}

void ModelViewControls::OnStart() { currentDistance = LimitedDistance(); }

void ModelViewControls::OnFrame() {
  if (!targetObject || !camObject) return;
  yDeg += Input::Axis("Vertical") * sensitivity;
  xDeg -= Input::Axis("Horizontal") * sensitivity;
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

  desiredRotation = FromEuler({yDeg, xDeg, 0});
  currentRotation = targetObject->Rotation();
  // A plain blend of the two, as the turn each frame is small.
  rotation = glm::normalize(currentRotation * (1 - kFollow) + desiredRotation * kFollow);
  targetObject->SetRotation(desiredRotation);

  desiredDistance = LimitedDistance();
  currentDistance += (desiredDistance - currentDistance) * kFollow;

  position = targetObject->Position() - rotation * kForward * currentDistance;
  const Vec3 from = camObject->Position();
  camObject->SetPosition(from + (position - from) * kFollow);
  // Kept on the model, wherever the orbit has taken it.
  camObject->LookAt(targetObject->Position());
}

}  // namespace vandrel
