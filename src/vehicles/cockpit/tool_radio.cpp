/*
 * Runs a radio that is either off or playing one exchange. SetState is the switch: turning it on
 * starts a routine, which speaks its phrases and then calls SetState again to turn itself off.
 * Chatter comes from a timer that renews itself and gives way to an exchange in progress.
 */
#include "vehicles/cockpit/tool_radio.h"

#include "core/utils.h"
#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

bool IsPlayerOnGround() {
  const ControlManager& control = *Config::MyControl;
  if (Config::PlayerControl != Config::PlayerControlEnum::Airplane)
    return control.MyHeli->IsOnGround;
  return control.MyAircraft->Status == AircraftPhysics::StatusEnum::Ground;
}

}  // namespace

const AudioClip& ToolRadio::Phrases::Next() {
  const int count = static_cast<int>(Clips.size());
  const int drawn = Utils::nbRandom(count);
  // With three clips and Last at 2, drawing 2 again gives (2 + 1) % 3 = 0. A single clip does
  // repeat.
  Last = drawn == Last ? (drawn + 1) % count : drawn;
  return Clips.at(Last);
}

void ToolRadio::OnWake() {
  thisAudio = Owner().Need<AudioSource>();
  imageButton = Owner().Need<Image>();
}

void ToolRadio::SetState(bool fromCPU, bool playClipSound) {
  onOff = !onOff;
  // Both routines switch the radio off as their last step, so the one stopped here may be the
  // caller itself.
  Stop(radioRoutine);
  if (onOff) {
    radioRoutine = Start(fromCPU ? Chatter() : AskClearance());
  } else {
    thisAudio->Stop();
    audioRadio->Stop();
    // The next chatter is already scheduled while one plays; cancelling it keeps the radio quiet
    // until OnEnable.
    if (currentSoundUseless && !fromCPU) CancelInvokes();  // the player has had enough of it
  }
  imageButton->Source = onOff ? textureOn : textureOff;
  // Must follow the Stop above, which would cut the click off.
  if (playClipSound) thisAudio->Play();
}

void ToolRadio::ResetIsAsked(bool istakeoff, bool island) {
  if (istakeoff) isAskedTakeOff = false;
  if (island) isAskedLand = false;
}

void ToolRadio::Reset() {
  CancelInvokes();
  Stop(radioRoutine);
  thisAudio->Stop();
  audioRadio->Stop();
  onOff = isAskedTakeOff = isAskedLand = false;
  imageButton->Source = textureOff;
}

Wait ToolRadio::Say(Phrases& phrases) {
  audioRadio->Clip = phrases.Next();
  audioRadio->Play();
  return Seconds(audioRadio->Clip.Length());
}

Routine ToolRadio::AskClearance() {
  currentSoundUseless = false;
  // Read once, so the answer fits the request even if the vehicle leaves the ground in between.
  const bool on_ground = IsPlayerOnGround();
  (on_ground ? isAskedTakeOff : isAskedLand) = true;
  Phrases& request = on_ground ? askTakeoff : askLand;
  Phrases& answer = on_ground ? answerTakeoff : answerLand;

  co_await Say(request);
  thisAudio->Play();
  co_await Seconds(1);
  thisAudio->Play();
  co_await Say(answer);
  SetState(false, true);
}

Routine ToolRadio::Chatter() {
  currentSoundUseless = true;
  co_await Say(uselessRadio);
  SetState(true, false);
}

void ToolRadio::ScheduleChatter() {
  // With 35 and 10 this is 35 + (0 to 10) - 5, so 30 to 40 seconds.
  const int seconds = UselessSoundHZ + Utils::nbRandom(UselessSoundRD + 1) - UselessSoundRD / 2;
  Invoke(&ToolRadio::PlayUseless, seconds);
}

void ToolRadio::PlayUseless() {
  // Scheduled first, so the chain goes on even when this turn is skipped.
  ScheduleChatter();
  if (!onOff) SetState(true, true);
}

}  // namespace vandrel
