/*
 * Tests FootPilot on a course of blocks and in three glides that must end near their marks. Trial
 * gives each case a stage and runtime of its own, and Glide adds the start in the air and the
 * measured miss.
 */
#include "playtest/foot_trials.h"

#include "platform/storage.h"
#include "playtest/foot_pilot.h"
#include "support/player_stage.h"

namespace vandrel {

namespace {

constexpr float kMarkRadius = 12;

Case Trial(std::string name, const PlaySettings& settings,
           std::function<void(FootPilot&, Figures&)> play) {
  // Captures by value, because the case is played after the arguments given here are gone.
  return {std::move(name), [=](Figures& figures) {
            Storage storage;
            Runtime runtime({.Seed = settings.Seed});
            BuildPlayerStage();
            FootPilot pilot([&] { runtime.Frame(1.0f / static_cast<float>(settings.Fps)); });
            play(pilot, figures);
            figures["seconds"] = std::lround(Time::Now());
          }};
}

void RunCourse(FootPilot& pilot, Figures&) {
  AddBlock({0, 3, 12}, {24, 3, 1});                   // a wall
  AddBlock({5, 2.2f, 30}, {12, 0.3f, 3});             // a wing at head height
  AddBlock({0, 0.02f, 48}, {20, 1, 10}, WaterLayer);  // a pond
  // The last leg returns to the start, with the pond, the wing and the wall all across the
  // straight line.
  for (const Vec3 point : {Vec3(0, 0, 20), Vec3(4, 0, 38), Vec3(0, 0, 60), Vec3(0, 0, 0)}) {
    pilot.WalkTo(point);
    pilot.Jump();
  }
}

Case Glide(std::string name, const PlaySettings& settings, Vec3 mark) {
  return Trial(std::move(name), settings, [=](FootPilot& pilot, Figures& figures) {
    Config::MyCharacter->ForcePositionRotation(kUp * 160.0f, kForward);  // where the trial begins
    pilot.GlideTo(mark);
    // The distance includes height, so stopping above or below the mark counts too.
    const float miss = Distance(Config::MyCharacter->Owner().Position(), mark);
    // Noted before the throw, so that a failed glide has its figure as well.
    figures["miss_m"] = std::lround(miss);
    if (miss > kMarkRadius) throw CaseFailure("came down wide of the mark");
  });
}

}  // namespace

std::vector<Case> FootTrials(const PlaySettings& settings) {
  return {Trial("foot course", settings, RunCourse), Glide("glide far", settings, {300, 0, 700}),
          Glide("glide back", settings, {-120, 0, -200}),
          Glide("glide near", settings, {20, 0, 30})};
}

}  // namespace vandrel
