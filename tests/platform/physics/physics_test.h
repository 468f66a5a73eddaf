/*
 * Gives the physics tests a recorder of callbacks and a fixture of short scene builders. The
 * builders stack: Place makes the object, Box adds a collider, Crate a body, and Drifter turns
 * gravity off. They hand back references to components that live in the scene, so a reference ends
 * with its object. A test adds a Witness through Watch, runs frames, then compares what was heard.
 */
#pragma once

#include "platform/physics.h"
#include "support/scene_test.h"

namespace vandrel {

/// Writes down the collision and trigger callbacks that reach its object.
class Witness : public Component {
 public:
  struct Blow {
    Ref<Collider> Own;
    Vec3 RelativeVelocity;
    ContactPoint Contact;
  };

  std::vector<std::string> Heard;  ///< such as "enter ring"; stays are only counted
  std::vector<Blow> Blows;
  int Stays = 0;
  // Starts as a lambda that does nothing, because calling an empty std::function throws.
  std::function<void(Collider& other)> WhenMet = [](Collider&) {};

  void OnCollisionEnter(const Collision& collision) override {
    Blows.push_back({collision.Own, collision.RelativeVelocity, collision.Contacts.front()});
    // Noted before WhenMet runs, so the record stands even if that call hides an object.
    Note("hit", collision.Other);
    WhenMet(collision.Other);
  }
  void OnCollisionStay(const Collision&) override { ++Stays; }
  void OnCollisionExit(const Collision& collision) override { Note("part", collision.Other); }

  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    WhenMet(other);
  }
  void OnTriggerStay(Collider&) override { ++Stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const std::string& what, const Collider& other) {
    Heard.push_back(what + " " + other.Owner().Name());
  }
};

class PhysicsTest : public SceneTest {
 protected:
  static Object& Place(std::string name, Vec3 position) {
    return Make(std::move(name), [=](Object& object) { object.SetPosition(position); });
  }

  static BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    auto& box = Place(std::move(name), position).Add<BoxCollider>();
    box.Size = size;
    return box;
  }

  static BoxCollider& Zone(std::string name, Vec3 position, Vec3 size) {
    auto& box = Box(std::move(name), position, size);
    box.SetTrigger(true);
    return box;
  }

  /// A slab whose top is at height 0.
  static BoxCollider& Floor() { return Box("floor", {0, -5, 0}, {20000, 10, 20000}); }

  /// 640 m of ground around the origin, in 10 m cells.
  static TerrainCollider& Terrain(const std::function<float(float x, float z)>& height) {
    std::vector<float> heights;
    // Gives 65 heights a side, row by row along x, to match the 65 below. Floats hold these tens
    // exactly, so 320 is reached.
    for (float z = -320; z <= 320; z += 10) {
      for (float x = -320; x <= 320; x += 10) heights.push_back(height(x, z));
    }
    // The field starts at its object's corner, so this shift puts the world origin in the middle.
    auto& terrain = Place("terrain", {-320, 0, -320}).Add<TerrainCollider>();
    terrain.Field = std::make_shared<HeightField>(65, 10.0f, std::move(heights));
    return terrain;
  }

  static RigidBody& Crate(Vec3 position, Vec3 size = Vec3(1)) {
    return Box("crate", position, size).Owner().Add<RigidBody>();
  }

  /// A metre cube that keeps its velocity.
  static RigidBody& Drifter(Vec3 position, Vec3 velocity = kZero) {
    RigidBody& body = Crate(position);
    body.SetUseGravity(false);
    body.AngularDrag = 0;
    body.SetVelocity(velocity);
    return body;
  }

  static Witness& Watch(const Component& component) { return component.Owner().Add<Witness>(); }
};

}  // namespace vandrel
