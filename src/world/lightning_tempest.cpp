/*
 * Strikes lightning ahead of the player at random intervals. Each strike moves this object and
 * plays the light and bolt animations; thunder follows unless the strike before set dontPlay. The
 * wait for the next strike is drawn last.
 */
#include "world/lightning_tempest.h"

#include "core/utils.h"
#include "platform/animation.h"
#include "player/camera/camera_move.h"

namespace vandrel {

void LightningTempest::OnStart() {
  nextStrikeTimer = GameRandom().Between(2, 5);
  // Read once, so a target that the camera takes later is not followed.
  playerObj = Config::MyCamera->target;
}

void LightningTempest::OnFrame() {
  nextStrikeTimer -= Time::Delta();
  if (nextStrikeTimer > 0 || !playerObj) return;

  Strike();
  if (!dontPlay) Thunder();

  // Half of the strikes flicker again at once, under the thunder of the first.
  dontPlay = Utils::nbRandom(100) < 50;
  nextStrikeTimer = dontPlay ? GameRandom().Between(0.1f, 0.3f) : GameRandom().Between(3, 6);
}

void LightningTempest::Strike() {
  const auto ahead = static_cast<float>(300 + Utils::nbRandom(50));
  // With the line above: 300 to 349 m ahead and up to 400 to either side, in the player's own
  // axes.
  const auto aside = static_cast<float>(Utils::nbRandom(800) - 400);
  const Pose& player = playerObj->WorldPose();
  // The 60 m are added in world space, so they go straight up however the player banks.
  Owner().SetPose({player.Point({aside, 0, ahead}) + kUp * 60.0f, player.Rotation});

  mainLight->Need<Animator>().Play("light_intensity");
  Owner().Need<Animator>().Play("lighting");
}

void LightningTempest::Thunder() {
  AudioSource& source = Owner().Need<AudioSource>();
  const std::array clips{&storm1, &storm2, &storm3, &storm4};
  // The other two draws repeat the last clip.
  if (const int drawn = Utils::nbRandom(6); drawn < std::ssize(clips)) source.Clip = *clips[drawn];
  source.Play();
}

}  // namespace vandrel
