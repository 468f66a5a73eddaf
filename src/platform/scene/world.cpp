/*
 * Runs the life of the object tree: builds it asleep, calls its components from lists, and
 * destroys it in two halves before freeing memory. Finish makes the last callbacks while the tree
 * can still be reached, Bury expires it and moves it to the dead list, and Sweep frees what has
 * gathered there. The memory of a destroyed object therefore lasts until the next Sweep. One World
 * exists at a time, found through Current.
 */
#include "platform/scene/world.h"

#include "platform/scene/fault.h"

namespace vandrel {
namespace {

World* current = nullptr;

}  // namespace

World::World(const RuntimeSettings& settings) : Dice(settings.Seed) {
  // A throw here skips the destructor, so the first World stays current.
  if (current) throw std::logic_error("there is a runtime already");
  current = this;
  Clocks.StartDate = settings.StartDate;
  Loader.MayPrepareInBackground = settings.PrepareInBackground;
  SceneHolder.active_ = KeptHolder.active_ = true;
}

World::~World() { current = nullptr; }

World& World::Current() {
  if (!current) throw std::logic_error("there is no runtime");
  return *current;
}

Object& World::BuildTree(std::string name, Object* parent,
                         const std::function<void(Object&)>& build) {
  Object& root = (parent ? *parent : SceneHolder).AddChild(std::move(name));
  root.asleep_ = true;
  root.active_ = false;
  try {
    build(root);
  } catch (...) {
    Destroy(root);
    throw;
  }
  root.asleep_ = false;
  root.RefreshActive();
  return root;
}

void World::BuildScene(const std::function<void(Object&)>& build) {
  SceneHolder.active_ = false;
  build(SceneHolder);
  SceneHolder.RefreshActive();
}

void World::ClearScene() {
  Empty(SceneHolder);
  Sweep();
}

void World::Clear() {
  Empty(SceneHolder);
  Empty(KeptHolder);
  // Clears the scene again, since the last callbacks of the kept roots may have added to it.
  ClearScene();
}

// The roots go as one tree, so that each can still reach the others while it is told.
void World::Empty(Object& holder) {
  while (!holder.children_.empty()) {
    // A copy, because Bury erases from children_; the outer loop takes roots that were added
    // meanwhile.
    const std::vector<Object*> roots = holder.children_;
    for (Object* root : roots) Finish(*root);
    for (Object* root : roots) Bury(*root);
  }
}

void World::Enlist(Component& component) {
  const Component::Overrides& wants = component.overrides_;
  // Without an OnStart override it counts as started, and never enters starts_.
  component.started_ |= !wants.Start;
  if (!component.started_) starts_.Add(component);
  if (wants.Step) steps_.Add(component);
  if (wants.Frame) frames_.Add(component);
  if (wants.AfterFrame) after_frames_.Add(component);
}

void World::Delist(Component& component) {
  const Component::Overrides& wants = component.overrides_;
  if (!component.started_) starts_.Remove(component);
  if (wants.Step) steps_.Remove(component);
  if (wants.Frame) frames_.Remove(component);
  if (wants.AfterFrame) after_frames_.Remove(component);
}

void World::RunStarts() {
  while (starts_.HasNewcomers()) {
    starts_.ForEach([this](Component& component) {
      // Removed and marked before the call, so that a Delist during OnStart does not remove it
      // again.
      starts_.Remove(component);
      component.started_ = true;
      Guarded(component, [&] { component.OnStart(); });
    });
  }
}

void World::Run(CallbackList& list, void (Component::*callback)()) {
  RunStarts();
  list.ForEach(
      [callback](Component& component) { Guarded(component, [&] { (component.*callback)(); }); });
}

void World::Destroy(Object& object) {
  if (object.dying_) return;
  Finish(object);
  Bury(object);
}

void World::Finish(Object& object) {
  // With dying_ set, a nested Destroy of this object returns at once.
  object.dying_ = object.asleep_ = true;
  object.RefreshActive();
  for (Component* component : object.GetAllBelow<Component>()) component->Finish();
}

void World::Bury(Object& object) {
  // A second entry in dead_objects_ would free the object twice.
  if (!object.IsAlive()) return;
  object.ExpireTree();
  std::erase(object.parent_->children_, &object);
  dead_objects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  component.SetEnabled(false);
  component.Finish();
  component.Expire();

  auto& siblings = component.owner_->components_;
  const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  dead_components_.push_back(std::move(*found));
  siblings.erase(found);
}

void World::Sweep() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The exchange empties the list first, so what is doomed meanwhile waits for the next round. A
    // Ref emptied by an earlier destruction is skipped.
    for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
      if (component) Destroy(*component);
    }
    for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
      if (object) Destroy(*object);
    }
  }
  dead_components_.clear();
  dead_objects_.clear();
}

}  // namespace vandrel
