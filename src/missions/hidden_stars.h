#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// The stars hidden round the island, which are its object's children.
class StarsMain : public Component {
 public:
  static constexpr int kCount = 90;

  int GiveCoins = 1;  ///< stars that each adds to the balance
  Template balloonExplode;
  Template FindBonusUi;  ///< carries a FindBonus
  Template goAddCoins;

  void ActiveAllStars(bool yes) { Owner().SetActive(yes); }
  void GetOneMore(Vec3 position);

 private:
  void LaunchCoinAnim();
};

/// A hidden star: once taken, it is gone for good.
class StarsOne : public Component {
 public:
  int ID = 0;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  std::string Key() const { return fmt::format("star-{}", ID); }
};

/// The notice of a star found.
class FindBonus : public Component {
 public:
  Ref<Label> txtText, txtText2;

  void OnStart() override { Owner().DestroyAfter(8); }
};

}  // namespace vandrel
