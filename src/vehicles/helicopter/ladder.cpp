/*
 * Winds a rope ladder in and out by growing and shrinking a chain of hinged segments at its top.
 * Commands set only a target speed; each step eases the real speed towards it, slides the root,
 * and adds or removes a segment when the root has moved a whole length. OnStart must have made the
 * first segment, since OnStep always poses the last one in the list.
 */
#include "vehicles/helicopter/ladder.h"

namespace vandrel {

void Ladder::OnStart() {
  if (!Target) Target = Object::Find("PlayerLadder");
  Owner().Need<AudioSource>().Volume = 0.7f;
  AddSegment();
}

void Ladder::Command(bool possible, float speed) {
  isLadderReady = !possible;
  if (possible) SetTargetSpeed(speed);
}

void Ladder::SetTargetSpeed(float speed) {
  if (std::exchange(targetSpeed, speed) == speed) return;
  AudioSource& winch = Owner().Need<AudioSource>();
  winch.Stop();
  winch.Loop = speed != 0;
  winch.Clip = winch.Loop ? treuilDebut : treuilFin;
  winch.Play();
}

void Ladder::OnStep() {
  ladderSpeed = Lerp(ladderSpeed, targetSpeed, AccSpeed * Time::kStep);
  if (ladderSpeed != 0) Wind();
  allLadder.back()->SetPose({Target->Position() - kUp * ladderOneLength, Target->Rotation()});
}

void Ladder::Wind() {
  const int count = static_cast<int>(allLadder.size());
  // The winch creeps on after a command to reel in, which must not be taken for its end stop.
  if (ladderSpeed > 0 && targetSpeed >= 0 && count >= MaxLadders - 1) {
    SetTargetSpeed(0);
    isLadderReady = true;
  }
  // The easing still pays out after the soft stop one segment earlier: with a maximum of 10, the
  // target drops to 0 at 9 and this ends the motion at 10.
  if (ladderSpeed > 0 && count >= MaxLadders) {
    ladderSpeed = 0;
    return;
  }

  ladderOneLength += ladderSpeed;
  if (ladderOneLength > HeightLadder) {
    AddSegment();
  } else if (ladderOneLength < 0) {
    count > 1 ? RemoveSegment() : Halt();
  }
}

void Ladder::Halt() {
  if (targetSpeed < 0) SetTargetSpeed(0);
  ladderOneLength = ladderSpeed = 0;
}

void Ladder::AddSegment() {
  ladderOneLength = 0;
  Object& root = Instantiate(LadderRigged, Target->WorldPose(), &Owner());
  if (!allLadder.empty()) {
    Object& below = *allLadder.back();
    // The old root is set exactly one length below the new one before the hinge joins them.
    below.SetPose({root.PointToWorld(-kUp * HeightLadder), root.Rotation()});
    below.Need<RigidBody>().SetKinematic(false);
    below.Need<HingeJoint>().Connect(root.Need<RigidBody>());
  }
  allLadder.emplace_back(root);
}

void Ladder::RemoveSegment() {
  // The next segment already hangs a full length down, so it takes over as root without a jump.
  ladderOneLength = HeightLadder;
  allLadder.back()->Destroy();
  allLadder.pop_back();
  allLadder.back()->Need<RigidBody>().SetKinematic(true);
}

}  // namespace vandrel
