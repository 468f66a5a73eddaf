#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {

/// A rope ladder on a winch ("treuil"). Its top segment, the root, is held at the anchor and slides
/// out of it; the rest swing below. Its object has an AudioSource.
class Ladder : public Component {
 public:
  Template LadderRigged;  ///< one segment: a kinematic body with a hinge at its top
  Ref<Object> Target;     ///< the anchor; left empty, it is the first object named "PlayerLadder"
  int MaxLadders = 10;
  float HeightLadder = 0.45f;        ///< metres to a segment
  float MaxSpeed = 0.01f;            ///< metres a step
  float AccSpeed = 1;                ///< how fast the winch follows a command, per second
  AudioClip treuilDebut, treuilFin;  ///< the winch running, and stopping

  bool isLadderReady = false;          ///< it is right out, or the last command was refused
  std::vector<Ref<Object>> allLadder;  ///< from the lowest segment to the root

  void ExtandRope() { Command(std::ssize(allLadder) < MaxLadders - 1, MaxSpeed); }
  void RetractRope() { Command(allLadder.size() > 1, -MaxSpeed); }
  void StopRope() { Command(true, 0); }

  float TargetSpeed() const { return targetSpeed; }
  void SetTargetSpeed(float speed);

  void OnStart() override;
  void OnStep() override;

 private:
  void Command(bool possible, float speed);
  void Wind();
  void Halt();
  void AddSegment();
  void RemoveSegment();

  float ladderOneLength = 0;  ///< metres that the root has slid out
  float ladderSpeed = 0;      ///< positive pays out
  float targetSpeed = 0;
};

}  // namespace vandrel
