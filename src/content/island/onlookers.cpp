#include "content/island/onlookers.h"

#include "content/player/characters.h"
#include "content/player/player_sounds.h"
#include "core/layers.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace vandrel {

ManHurt& MakeOnlooker(Object& spot, int variety) {
  spot.SetLayer(SmallSceneryLayer);
  Animator& figure = AddBystander(spot, variety);
  figure.KeepStateWhileInactive = true;
  // Not beside his cry, which it would take for the sound of the call.
  figure.Owner().Add<ManAnim>();

  spot.SetLayer(DefaultLayer);
  auto& body = spot.Add<CapsuleCollider>();
  body.Center = kUp;
  body.Radius = 0.35f;
  body.SetTrigger(true);
  AddSpeaker(spot, 0.8f, PlayerSounds::Get().LowCries.front());
  return spot.Add<ManHurt>();
}

}  // namespace vandrel
