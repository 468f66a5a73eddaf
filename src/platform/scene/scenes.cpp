/*
 * Keeps the recipes by name and at most one pending switch. Begin records the request and may
 * start its preparation on another thread; SwitchIfDue, called between frames, carries it out once
 * it is prepared and not held.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/world.h"

namespace vandrel {
namespace {

SceneLoader& Loader() { return World::Current().Loader; }

}  // namespace

void SceneLoader::Begin(const std::string& name, bool in_background) {
  const auto recipe = Recipes.find(name);
  if (recipe == Recipes.end()) throw std::out_of_range("there is no scene named " + name);

  if (!Next || Next->Name != name) {
    Next.reset();  // waits for a preparation that is still running
    Next = Request{name};
    if (recipe->second.Prepare) {
      Next->Preparation = std::async(std::launch::async, recipe->second.Prepare);
    }
  }
  // Also reached when the same scene is asked for again: the preparation is kept, and a plain Load
  // after LoadInBackground lifts the hold.
  Next->InBackground = in_background && MayPrepareInBackground;
  Next->Held = in_background;
}

bool SceneLoader::IsPrepared() const {
  if (!Next) return false;
  // A foreground request counts as prepared at once; SwitchIfDue then blocks until the work is
  // done.
  if (!Next->InBackground || !Next->Preparation.valid()) return true;
  return Next->Preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SceneLoader::SwitchIfDue() {
  if (!IsPrepared() || Next->Held) return;
  // Taken out of Next first, so a Load made while the scene is built or in Loaded becomes a fresh
  // request for a later frame.
  const Request request = *std::exchange(Next, std::nullopt);
  // Rethrows whatever Prepare threw, before the old scene is cleared.
  if (request.Preparation.valid()) request.Preparation.get();

  World& world = World::Current();
  world.ClearScene();
  Current = request.Name;
  world.BuildScene(Recipes.at(Current).Build);
  Loaded.Raise();
}

void Scenes::Add(const std::string& name, SceneRecipe recipe) {
  Loader().Recipes.insert_or_assign(name, std::move(recipe));
}

void Scenes::Load(const std::string& name) { Loader().Begin(name, false); }
void Scenes::LoadInBackground(const std::string& name) { Loader().Begin(name, true); }
bool Scenes::IsPrepared() { return Loader().IsPrepared(); }

void Scenes::Release() {
  if (auto& next = Loader().Next) next->Held = false;
}

const std::string& Scenes::Current() { return Loader().Current; }
Event<>& Scenes::Loaded() { return Loader().Loaded; }

}  // namespace vandrel
