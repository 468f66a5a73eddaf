#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/callback_list.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/template.h"

namespace vandrel {

/// The runtime's objects and their bookkeeping. Private to this folder.
class World {
 public:
  explicit World(const RuntimeSettings& settings);
  ~World();

  static World& Current();

  /// Makes a child of `parent` (or a root), lets `build` fill it asleep, then wakes it.
  Object& BuildTree(std::string name, Object* parent, const std::function<void(Object&)>& build);
  void BuildScene(const std::function<void(Object&)>& build);
  void ClearScene();

  /// Destroys every object, also those kept across scenes.
  void Clear();

  /// Enters a component that starts running in the lists of the callbacks that it overrides.
  void Enlist(Component& component);
  void Delist(Component& component);

  void RunStarts();
  void RunSteps() { Run(steps_, &Component::OnStep); }
  void RunFrames() { Run(frames_, &Component::OnFrame); }
  void RunAfterFrames() { Run(after_frames_, &Component::OnAfterFrame); }

  void Doom(Object& object) { doomed_objects_.emplace_back(object); }
  void Doom(Component& component) { doomed_components_.emplace_back(component); }
  void Destroy(Object& object);

  /// Destroys what was doomed, then frees the memory of everything destroyed in this frame.
  void Sweep();

  Clock Clocks;
  Random Dice;
  Scheduler Timers{Clocks};
  SceneLoader Loader;
  std::map<std::string, Template> Templates;
  uint64_t ComponentsMade = 0;

  // The hidden parents of all roots.
  Object SceneHolder{"scene"};
  Object KeptHolder{"kept"};

 private:
  void Run(CallbackList& list, void (Component::*callback)());
  void Destroy(Component& component);
  void Empty(Object& holder);

  // The two halves of a destruction: the tree's last callbacks, then the emptying of its Refs.
  void Finish(Object& object);
  void Bury(Object& object);

  CallbackList starts_, steps_, frames_, after_frames_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  std::vector<std::unique_ptr<Object>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
};

}  // namespace vandrel
