/*
 * Defines the motions of a figure in code and joins them into one animation graph. Most poses are
 * functions that return a Posture; those that take a phase are recorded as loops, and fixed ones
 * serve as keys that Through eases between, while the strides come from Gait. States gives each
 * motion its name and Transitions refers to those names, so the two must change together. The
 * graph is built once and handed to every caller.
 */
#include "content/player/figure/figure_motion.h"

#include "content/player/figure/gait.h"
#include "content/player/figure/posture.h"

namespace vandrel {

namespace {

// A sine wave with one lap per clip. `laps` must be a whole number for a loop to close: only then
// is the value at phase 1 the same as at phase 0.
float Cycle(float phase, float laps = 1) { return std::sin(2 * kPi * phase * laps); }

/// Eases through postures, each with its time in seconds.
AnimationClip Through(const std::vector<KeyFrame<Posture>>& keys) {
  // Keys must not be empty and their times must rise, as the last one sets the length. Each pass
  // pulls the posture towards the next key: keys already passed count in full and later ones not
  // at all, so only the two around the current time matter. In GetInCar at 0.575 s, the key at
  // 0.35 s is complete, the one at 0.8 s is half reached and the rest add nothing. Two equal keys
  // in a row hold a posture.
  return Record(keys.back().Time, false, [&](float share) {
    Posture posture = keys.front().Value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const float done = SmoothStep(keys[i - 1].Time, keys[i].Time, share * keys.back().Time);
      posture = Lerp(posture, keys[i].Value, done);
    }
    return posture;
  });
}

template <class Limb>
std::array<Limb, 2> Both(const Limb& limb) {
  return {limb, limb};
}
// One set of numbers does for both legs, because an ankle's x counts outward from the middle on
// either side.
std::array<Posture::Leg, 2> Legs(Posture::Leg leg) { return Both(leg); }
std::array<Posture::Arm, 2> Arms(Posture::Arm arm) { return Both(arm); }

Posture Idle(float phase) {
  const float breath = Cycle(phase, 2);
  // Over the 6 s loop he breathes twice and sways once. Cubing the sine keeps its sign but
  // flattens it near zero, so the head mostly faces ahead and glances to each side in turn: a sine
  // of 0.5 turns it by 2 degrees, a full 1 by 16.
  return {.Hips = {0.018f * Cycle(phase), skeleton::kHipHeight - 0.004f + 0.001f * breath, 0},
          .ChestTurn = {-1.5f * breath, 0, 1.5f * Cycle(phase)},
          .HeadTurn = {breath, 16 * std::pow(Cycle(phase), 3.0f), 0},
          .Arms = Arms({.Outward = 11 + breath, .Elbow = 14 + 2 * breath})};
}

Posture OnThePhone(float phase) {
  Posture posture = Idle(phase);
  posture.HeadTurn.z = -8;
  // Replaces the whole right arm, so the breathing from Idle no longer moves it; the other arm and
  // the glances go on.
  posture.Arms[1] = {45, 25, 145, 20};
  return posture;
}

/// On his back, and as high as he is about to sink.
Posture KnockedDown() {
  return {.Hips = {0, 0.94f, -0.3f},
          .HipsTurn = {-88, 0, 0},
          .Legs = Legs({{0.2f, 0.9f, 0.55f}, -70}),
          .Arms = Arms({0, 60, 20})};
}

Posture Crouch() {
  return {.Hips = {0, 0.66f, -0.1f},
          .HipsTurn = {18, 0, 0},
          .ChestTurn = {14, 0, 0},
          .HeadTurn = {-18, 0, 0},
          .Arms = Arms({35, 22, 45})};
}

Posture Leap() {
  return {.ChestTurn = {4, 8, 0},
          .Legs = {{{{0.11f, 0.42f, 0.2f}, 20}, {{0.11f, 0.25f, -0.35f}, 60}}},
          .Arms = {{{-40, 25, 50}, {120, 15, 45}}}};
}

Posture Drop(float phase) {
  // This is 0 at phase 0, so "Jump", whose last key is Drop(0), ends exactly where the "Drop" loop
  // begins.
  const float paddle = Cycle(phase);
  return {.ChestTurn = {6, 0, 0},
          .HeadTurn = {10, 0, 0},
          .Legs = {{{{0.14f, 0.2f, 0.04f + 0.1f * paddle}, 25},
                    {{0.14f, 0.2f, -0.04f - 0.1f * paddle}, 25}}},
          .Arms = {{{15 - 12 * paddle, 65, 35}, {15 + 12 * paddle, 65, 35}}}};
}

Posture Skydive(float phase) {
  const float buffet = Cycle(phase, 3);
  return {.HipsTurn = {72, 0, 2 * Cycle(phase)},
          .ChestTurn = {-14, 0, 0},
          .HeadTurn = {-35, 0, 0},
          .Legs = {{{{0.3f, 0.98f + 0.03f * buffet, -0.66f}, 170},
                    {{0.3f, 0.98f - 0.03f * buffet, -0.66f}, 170}}},
          .Arms = Arms({0, 108 + 3 * buffet, 35})};
}

Posture Hang(float phase) {
  const float dangle = 0.06f * Cycle(phase);
  return {.HipsTurn = {-14, 0, 0},
          .ChestTurn = {8, 0, 0},
          .HeadTurn = {8, 0, 0},
          .Legs = {{{{0.12f, 0.36f, 0.36f + dangle}, 15}, {{0.12f, 0.36f, 0.36f - dangle}, 15}}},
          .Arms = Arms({125, 28, 55})};
}

/// Hands on a wheel or a yoke; `turn` is -1 to 1.
Posture Steered(Posture posture, float turn) {
  // These are offsets to the seated posture, so one function serves seat, saddle and car. At a
  // `turn` of 1 the left arm goes 20 degrees further forward and the right arm 20 back.
  posture.ChestTurn.z -= 5 * turn;
  posture.HeadTurn.y += 22 * turn;
  posture.Arms[0].Forward += 20 * turn;
  posture.Arms[1].Forward -= 20 * turn;
  return posture;
}

Posture InSeat() {
  return {.Hips = kUp * kSeatHeight,
          .HipsTurn = {-8, 0, 0},
          .ChestTurn = {5, 0, 0},
          .Legs = Legs({{0.13f, 0.08f, 0.5f}}),
          .Arms = Arms({38, 4, 52, 12})};
}

Posture InSaddle() {
  return {.Hips = kUp * kSeatHeight,
          .HipsTurn = {14, 0, 0},
          .ChestTurn = {10, 0, 0},
          .HeadTurn = {-20, 0, 0},
          .Legs = Legs({{0.3f, 0.08f, 0.25f}}),
          .Arms = Arms({68, 12, 30})};
}

Posture InCar() {
  // The hips are at 0.02 and the ankles at 0.1, so the legs stretch out ahead, slightly upwards.
  return {.Hips = kUp * kCarSeatHeight,
          .HipsTurn = {-22, 0, 0},
          .ChestTurn = {6, 0, 0},
          .HeadTurn = {14, 0, 0},
          .Legs = Legs({{0.13f, 0.1f, 0.7f}, -35}),
          .Arms = Arms({42, 4, 35, 12})};
}

AnimationState Steering(std::string name, const Posture& seated) {
  AnimationState state{.Name = std::move(name), .BlendBy = "Steering"};
  for (const float turn : {-1.0f, 0.0f, 1.0f}) {
    // Each clip holds a single posture, as the phase is ignored. Motion comes from blending
    // between the three as the float "Steering" changes.
    state.Blend.push_back({turn, Record(1, true, [&](float) { return Steered(seated, turn); })});
  }
  return state;
}

Posture AtCarDoor(float reach) {
  Posture posture{.ChestTurn = {6, 20, 0}, .HeadTurn = {10, 25, 0}};
  posture.Arms[1] = {50, reach, 25};
  return posture;
}

Posture ThroughCarDoor() {
  return {.Hips = {0, 0.52f, -0.05f},
          .HipsTurn = {10, 0, 0},
          .ChestTurn = {28, 0, -8},
          .Legs = {{{{0.2f, 0.08f, 0.2f}}, {{0.3f, 0.2f, 0.5f}}}},
          .Arms = Arms({70, 18, 35})};
}

// Boarding holds the model at the door until 1.3 s have passed.
AnimationClip GetInCar() {
  AnimationClip clip = Through({{0, {}},
                                {0.35f, AtCarDoor(40)},
                                {0.8f, AtCarDoor(0)},
                                {1.4f, ThroughCarDoor()},
                                {1.9f, InCar()}});
  // The sideways move must not start before boarding lets go of the model at 1.3 s. It covers the
  // 0.9 m to the seat in 0.4 s, together with the climb through the door.
  clip.RootPosition = {{1.4f, kZero}, {1.8f, kRight * kCarSeatInset}};
  // "StartInteraction" comes 0.02 s before the clip ends, while "GetInCar" is still the current
  // state; the end itself leads on to "Driving".
  clip.Events = {{0.35f, "PlayInteractionAudio"}, {1.88f, "StartInteraction"}};
  return clip;
}

// Boarding glides the model out to the door in the first half second.
AnimationClip GetOutCar() {
  AnimationClip clip = Through({{0, InCar()},
                                {0.3f, ThroughCarDoor()},
                                {0.85f, AtCarDoor(0)},
                                {1.25f, AtCarDoor(40)},
                                {1.6f, {}}});
  clip.Events = {{1.25f, "PlayInteractionAudio"}, {1.58f, "RetrieveControlToCharacter"}};
  return clip;
}

AnimationState Moving() {
  AnimationState state{.Name = "Move", .BlendBy = "Vertical"};
  // Close together where the walk breaks into a run, since a blend of unlike strides skids.
  for (const float pace :
       {0.0f, 0.1f, 0.2f, 0.23f, 0.26f, 0.3f, 0.35f, 0.4f, 0.47f, 0.55f, 0.65f, 0.75f}) {
    // The key stays a share of the top speed, to match "Vertical", while Gait wants m/s: 0.2
    // becomes 1.4 m/s, the walking speed, and 0.75 becomes 5.25 m/s.
    state.Blend.push_back({pace, Gait(pace * kFigureTopSpeed)});
  }
  return state;
}

std::vector<AnimationState> States() {
  return {{"Idle", Record(6, true, Idle)},
          {"waiting", Record(6, true, Idle)},
          {"phonelong", Record(6, true, OnThePhone)},
          {"death", Through({{0, {}}, {0.7f, KnockedDown()}})},
          Moving(),
          {"Walk", Gait(kFigureWalkSpeed)},
          {"Run", Gait(kFigureRunSpeed)},
          {"Jump", Through({{0, {}}, {0.2f, Leap()}, {0.6f, Leap()}, {1.1f, Drop(0)}})},
          {"Drop", Record(0.7f, true, Drop)},
          {"Land", Through({{0, Crouch()}, {0.1f, Crouch()}, {0.35f, {}}})},
          {"Fall", Record(1.2f, true, Skydive)},
          {"Glide", Record(2.6f, true, Hang)},
          Steering("Seated", InSeat()),
          Steering("Riding", InSaddle()),
          Steering("Driving", InCar()),
          {"GetInCar", GetInCar()},
          {"GetOutCar", GetOutCar()}};
}

// When two triggers are set in one frame, the later one here has the last word.
std::vector<AnimationTransition> Transitions() {
  // Above 0.02, which is 0.14 m/s, the figure counts as moving. `still` is the exact opposite, so
  // "Idle" and "Move" can't both ask to change at the same value. A landing breaks off into "Move"
  // if the figure is moving, and otherwise plays to its end.
  const auto moving = [](const Animator& figure) { return figure.GetFloat("Vertical") > 0.02f; };
  const auto still = std::not_fn(moving);
  return {{.To = "Idle", .Trigger = "GetOutSeat", .Fade = 0},
          {.To = "GetOutCar", .Trigger = "GetOutCar", .Fade = 0.05f},
          {.To = "Jump", .Trigger = "GetJump", .Fade = 0.08f},
          {.To = "Drop", .Trigger = "GetFallLight", .Fade = 0.25f},
          {.To = "Fall", .Trigger = "GetFalling", .Fade = 0.6f},
          {.To = "Fall", .Trigger = "GetFlying", .Fade = 0.6f},
          {.To = "Glide", .Trigger = "GetParagliding", .Fade = 0.45f},
          {.To = "Land", .Trigger = "GetGround", .Fade = 0.06f},
          {.To = "Seated", .Trigger = "GetInSeat", .Fade = 0},
          {.To = "Riding", .Trigger = "GetInSaddle", .Fade = 0},
          {.To = "GetInCar", .Trigger = "GetInCar"},
          {.From = "GetInCar", .To = "Driving", .AtEnd = true},
          {.From = "GetOutCar", .To = "Idle", .AtEnd = true},
          {.From = "Land", .To = "Move", .When = moving},
          {.From = "Land", .To = "Idle", .AtEnd = true},
          {.From = "Idle", .To = "Move", .When = moving, .Fade = 0.08f},
          {.From = "Move", .To = "Idle", .When = still, .Fade = 0.2f}};
}

}  // namespace

const AnimationGraph& FigureMotion() {
  // Recorded on the first call only; later calls return the same graph.
  static const AnimationGraph graph(
      {.States = States(), .Entry = "Idle", .Transitions = Transitions()});
  return graph;
}

}  // namespace vandrel
