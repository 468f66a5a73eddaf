/*
 * Builds object trees from recipes through the current World, which also keeps the recipes that
 * are found by path, so a World must exist before any call here.
 */
#include "platform/scene/template.h"

#include "platform/scene/world.h"

namespace vandrel {

Object& Instantiate(const Template& recipe, const Pose& pose, Object* parent) {
  return World::Current().BuildTree(recipe.Name, parent, [&](Object& root) {
    recipe.Build(root);
    // Set after Build, so it replaces a pose that the recipe gave its root.
    root.SetPose(pose);
  });
}

Object& Instantiate(const Template& recipe, Object* parent) {
  return World::Current().BuildTree(recipe.Name, parent, recipe.Build);
}

void Resources::Add(Template recipe) {
  const std::string path = recipe.Name;
  World::Current().Templates.insert_or_assign(path, std::move(recipe));
}

const Template& Resources::Get(const std::string& path) {
  const auto& templates = World::Current().Templates;
  const auto found = templates.find(path);
  if (found == templates.end()) throw std::out_of_range("there is no resource named " + path);
  return found->second;
}

}  // namespace vandrel
