/*
 * Lets the player collect hidden stars and remembers each in the preferences. A star that was
 * taken before switches itself off at the start; a fresh one, when touched, marks its own key and
 * hands over to the StarsMain above it, which counts it, pays the reward and shows the effects.
 */
#include "missions/hidden_stars.h"

#include "core/layers.h"
#include "core/progress.h"
#include "core/utils.h"
#include "platform/physics.h"
#include "platform/storage.h"
#include "ui/manage_dialog.h"

namespace vandrel {

void StarsMain::GetOneMore(Vec3 position) {
  const int found = Preferences::GetInt("findstars") + 1;
  Preferences::SetInt("findstars", found);
  GainStars(GiveCoins);

  // The burst appears half a unit above the star; a container scaled by 2 gives it a scale of 0.6.
  Instantiate(balloonExplode, Pose{position + kUp * 0.5f, Owner().Rotation()})
      .SetLocalScale(Vec3(0.3f * Owner().LocalScale().x));
  const FindBonus& notice = Instantiate(FindBonusUi).Need<FindBonus>();
  notice.txtText->Text =
      fmt::format("You found <color=orange>{}</color> star", Utils::FormatSpaceNumber(GiveCoins));
  notice.txtText2->Text = fmt::format("(Hidden Stars : {} / {})", found, kCount);

  Invoke(&StarsMain::LaunchCoinAnim, 0.6f);
  Config::MyManageDialog->RefreshCoinUI();
}

void StarsMain::LaunchCoinAnim() {
  Instantiate(goAddCoins, Config::MyManageDialog->CanvasIngame.Get());
}

void StarsOne::OnStart() {
  // Each ID needs to be unique, since stars that share one also share the key and vanish together.
  if (Preferences::GetInt(Key()) != 0) Owner().SetActive(false);
}

void StarsOne::OnTriggerEnter(Collider& other) {
  const bool player = other.Layer() == PlayerVehicleLayer || other.Layer() == PlayerCharacterLayer;
  if (!player || !Owner().IsActiveSelf()) return;
  // Hidden first, so that the vehicle's next collider fails the test above and cannot earn a
  // second reward.
  Owner().SetActive(false);
  // Written first, so that one save holds the star and its reward, or neither.
  Preferences::SetInt(Key(), 1);
  Owner().NeedAbove<StarsMain>().GetOneMore(Owner().Position());
}

}  // namespace vandrel
