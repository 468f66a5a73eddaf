/*
 * Owns the world and the systems and fixes the order of work in a frame. A due scene switch comes
 * first, then the clocks advance, input is handed out, and new components start before any physics
 * step runs. Zero or more steps follow, then the per-frame callbacks, timers and animation, and
 * the sweep precedes EndFrame.
 */
#include "platform/scene/runtime.h"

#include "platform/scene/fault.h"
#include "platform/scene/world.h"

namespace vandrel {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const RuntimeSettings& settings) : world_(std::make_unique<World>(settings)) {
  current = this;
}

Runtime::~Runtime() {
  // Objects go first, while the systems they use still exist.
  world_->Clear();
  // A system may lean on those made before it.
  while (!systems_.empty()) {
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
  }
  current = nullptr;
}

void Runtime::Adopt(std::unique_ptr<System> system) {
  if (!current) throw std::logic_error("there is no runtime");
  current->systems_.push_back(std::move(system));
}

void Runtime::Frame(float seconds) {
  world_->Loader.SwitchIfDue();
  world_->Clocks.Advance(seconds);
  Tell(&System::Poll);
  Tell(&System::Dispatch);
  world_->RunStarts();
  while (world_->Clocks.BeginStep()) RunStep();
  world_->RunFrames();
  world_->Timers.RunFrame();
  Tell(&System::Animate);
  world_->RunAfterFrames();
  world_->Sweep();
  Tell(&System::EndFrame);
}

void Runtime::Draw() {
  Tell(&System::DrawScene);
  Tell(&System::DrawOverlay);
}

void Runtime::RunStep() {
  world_->RunSteps();
  Tell(&System::Step);
  world_->Timers.RunStep();
}

void Runtime::Tell(void (System::*turn)()) {
  // By index, as a turn may bring another system into being.
  for (size_t i = 0; i < systems_.size(); ++i) {
    // Each system has its own allocation, so this reference holds even if the vector grows during
    // the turn.
    System& system = *systems_[i];
    Guarded(system, [&] { (system.*turn)(); });
  }
}

Random& GameRandom() { return World::Current().Dice; }

}  // namespace vandrel
