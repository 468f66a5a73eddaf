#pragma once

// Key-framed motion of jointed object trees and of named values. Content describes clips and joins
// them into an AnimationGraph, which any number of Animators share:
//
//     const AnimationClip swing{.Length = 0.6f,
//                               .Joints = {{.Name = "Door", .Rotation = {{0, kZero},
//                                                                        {0.6f, {0, 70, 0}}}}},
//                               .Events = {{0, "Unlatch"}}};
//     auto& animator = car.Add<Animator>(AnimationGraph({.States = {{"DoorIn", swing}}}));
//     animator.OnEvent("Unlatch").Subscribe(door, &CarDoor::PlayOpenDoorSound);
//     animator.Play("DoorIn");

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_graph.h"
#include "platform/animation/animator.h"
