#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {

class Animator;

/// The pieces of an aeroplane's tree that its flight model moves and plays.
struct AircraftParts {
  Ref<Object> COM;                ///< the centre of mass
  Ref<WheelCollider> FrontWheel;  ///< steers, and tells when it has lifted off or touched down
  Ref<Animator> AnimGear;         ///< optional: the state "GearOn", at the speed "SpeedGear"
  std::vector<Ref<Object>> allDestructibleGears;  ///< what an emergency landing tears off

  Ref<AudioSource> AudioStartProp, AudioLoopProp;
  Ref<AudioSource> myAudioWind, myAudioGear, myAudioWater, myAudioWheel, myAudioBrake;
  Ref<AudioSource> myAudioGrounding;  ///< the thump of touchdown

  Ref<Object> TrailerAutonome;  ///< the wing-tip trails, which stay behind on landing
  Ref<Object> TrailerEffect;    ///< where they belong in flight
  Ref<Object> WaterEffect;      ///< holds the spray systems

  // Ailerons and elevators turn about their own x, rudders and the nose wheel about their own y.
  // A slanted hinge is a parent object. Those that are numbered, and the wheel, are optional.
  Ref<Object> ModeleRollL, ModeleRollR, ModeleRollL2, ModeleRollR2;
  Ref<Object> ModelePitchL, ModelePitchR;
  Ref<Object> ModeleRudder, ModeleRudder2, ModeleRudder3;
  Ref<Object> ModeleWheelF;
  float MODELE_MAXANGLE = 30;
  int inversePitch = 1;  ///< the sign of the elevators' and ailerons' travel

  std::vector<Ref<Object>> ModeleHelice;      ///< propellers, which spin about their own z
  std::vector<Ref<Object>> ModeleHeliceFast;  ///< their blurred discs, for a running engine

  /// Makes the model sit on its tail while the body stays level on the ground.
  bool FixHorizontalAngle = false;
  float HorizontalAngle = -10;
  Ref<Object> MainModel;
};

}  // namespace vandrel
