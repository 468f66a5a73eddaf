#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

/// The notice of the coins earned by a free flight.
class GiveFreeflightCoins : public Component {
 public:
  Ref<Label> textCoinsPrice, textDistance;
  Ref<AudioSource> audioCoins, audioPopup;

  void SetParameters(int giveCoins, float distance);
  void SetCoins(int c);

 private:
  Routine Count(int coins);
};

/// Twelve seconds of music and fireworks. The music is its object's source.
class Achievement : public Component {
 public:
  std::array<Ref<Object>, 3> Fireworks;

  void RetourBT() { Owner().Destroy(); }
  void GarageBT() { Scenes::Load("Garage"); }

  void OnStart() override;

 private:
  Routine Celebrate();
};

}  // namespace vandrel
