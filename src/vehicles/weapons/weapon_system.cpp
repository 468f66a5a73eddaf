/*
 * Carries the pod and its sight along with the helicopter each frame, and fires its rockets in
 * turn. OnFrame also runs down the wait that Launch starts, and Launch refuses until it is over. A
 * launch hides a hanging rocket, puts a live one in its place and hands it the target, the
 * seeker's settings and the helicopter's speed.
 */
#include "vehicles/weapons/weapon_system.h"

#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/weapons/rocket.h"

namespace vandrel {

void WeaponSystem::OnFrame() {
  const ControlManager& control = *Config::MyControl;
  if (timeBeforeLaunch > 0) {
    timeBeforeLaunch -= Time::Delta();
    if (timeBeforeLaunch <= 0) control.goActionHeliFireBT->SetState(true, true);
  }
  if (!control.MyHeli) return;

  const Object& anchor = *control.MyHeli->LadderPos;
  Owner().SetPose({anchor.Position() - kUp * 0.23f - anchor.Forward() * 0.8f, anchor.Rotation()});
  if (control.MyHeli->IsCrashed) return ViseurPos->SetActive(false);
  // Scales only the vertical part of the aim: where forward dips by 0.2, a CareInclinaison of 0.5
  // puts the sight 4 m below the pod, not 8.
  ViseurPos->SetPosition(Owner().Position() +
                         Owner().Forward() * Vec3(1, CareInclinaison, 1) * 40.0f);
}

void WeaponSystem::Launch() {
  const ControlManager& control = *Config::MyControl;
  if (timeBeforeLaunch > 0) return;
  timeBeforeLaunch = 2;
  control.goActionHeliFireBT->SetState(false, true);

  Object& fired = *Loaded[currentM];
  fired.SetActive(false);
  currentM = (currentM + 1) % Loaded.size();
  // The fourth launch brings the index back to 0. The pod refills after 1.5 seconds, before the
  // 2-second wait lets the next rocket go.
  if (currentM == 0) Invoke(&WeaponSystem::Reload, 1.5f);

  Vec3 aim = Owner().Euler();
  // The angle must be signed before it is scaled: half of 350 would be 175, but half of -10 is -5.
  aim.x = CareInclinaison * Utils::Angle180(aim.x);
  // Beside the pod in the tree, so that it goes when the mission does.
  Object& object = Instantiate(RocketT, {fired.Position(), FromEuler(aim)}, Owner().Parent());
  // Starting this close, the rocket could otherwise strike the helicopter and explode.
  for (Collider* own : control.MyHeli->Owner().GetAllBelow<Collider>()) {
    object.Need<Collider>().Ignore(*own);
  }

  ChooseTarget();
  Rocket& rocket = object.Need<Rocket>();
  rocket.VitesseChercheuseX = Seeking.x;
  rocket.VitesseChercheuseY = Seeking.y;
  rocket.currentTarget = currentTarget;
  rocket.myWeaponS = this;
  rocket.SetInit(control.MyHeli->Speed);
}

void WeaponSystem::ChooseTarget() {
  float nearest = kInfinity;
  for (const Ref<RocketTarget>& target : Targets) {
    // When no target is left alive, currentTarget stays as it was.
    if (!target || target->isDead) continue;
    const float distance = Utils::DistanceFast(Owner().Position(), target->Owner().Position());
    if (distance >= nearest) continue;
    nearest = distance;
    currentTarget = target->Aim ? target->Aim : Ref(target->Owner());
  }
}

void WeaponSystem::Reload() {
  for (const Ref<Object>& rocket : Loaded) rocket->SetActive(true);
}

}  // namespace vandrel
