#pragma once

#include <vector>

#include "missions/actors/slung_tool.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace vandrel {

/// Something that the slung magnet can carry: a container, or a wrecked car. Its object is tagged
/// "Aimant", and has a trigger a little larger than itself, which lights it up while the magnet is
/// near.
class CanMagnet : public Component {
 public:
  bool isConnect = false;  ///< held by the magnet
  bool isInTrash = false;  ///< delivered; it is never taken or lit up again
  Color colorActive = kWhite;
  float countBeforeConnect = 0;  ///< seconds before it can be taken again
  float massFly = 8;             ///< kg while carried
  float massGround = 80;         ///< kg once let go
  Ref<MeshRenderer> meshColor;   ///< left empty, its own, if it has one
  Ref<RigidBody> thisBody;
  bool isTrigerred = false;  ///< the magnet is inside its trigger
  Ref<AudioSource> myAudio;  ///< its knocks

  void SetNormalColor() { SetColor(kWhite); }
  void SetDetachColor() { SetColor(isTrigerred && !isInTrash ? colorActive : kWhite); }

  void OnWake() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void SetColor(Color color) {
    if (meshColor) meshColor->OwnSurface().Tint = color;
  }
};

/// A magnet slung under a helicopter. It takes whatever it touches that it can carry, and lets
/// all go together.
class Aimant : public SlungTool {
 public:
  bool isMagnet = false;                    ///< it holds at least one
  std::vector<Ref<CanMagnet>> AttachedObj;  ///< in the order they were taken
  Event<> GetAttachEvent;
  Event<> GetTwoInSameTimeEvent;  ///< a take left it holding more than one

  void AttachObject(CanMagnet* can);
  void DettachObj();

  void OnCollisionEnter(const Collision& collision) override;
};

/// The place where carried loads are set down. It reports each once, as soon as it lies free
/// inside.
class DockerEnd : public Component {
 public:
  Event<bool> SetOneMoreTrashEvent;

  void OnTriggerEnter(Collider& other) override { Check(other); }
  void OnTriggerStay(Collider& other) override { Check(other); }

 private:
  void Check(Collider& other);
};

}  // namespace vandrel
