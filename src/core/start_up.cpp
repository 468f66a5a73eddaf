#include "core/start_up.h"

#include <algorithm>

#include "core/cos_sin_fast.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/storage.h"
#include "services/tenjin_manager.h"

namespace vandrel {
namespace {

void LoadSave() {
  const bool weak_device = Graphics::Get().Tier() == GraphicsTier::Lowest;
  Config::STARS = Preferences::GetInt("stars");
  Config::COINS = Preferences::GetInt("coins");
  Config::CHARACTER = Preferences::GetInt("character");
  // A lifetime of play stays far below these, which keep the figures to a line of the menu.
  constexpr float kLongestDistance = 1e8f;  // km
  constexpr float kLongestFlight = 1e10f;   // seconds
  Config::StatDistance = std::clamp(Preferences::GetFloat("distancekm"), 0.0f, kLongestDistance);
  Config::StatTimeflight = std::clamp(Preferences::GetFloat("flighttime"), 0.0f, kLongestFlight);
  Config::leftHand = Preferences::GetInt("lefthand", 1) != 0;
  Config::greenBlood = Preferences::GetInt("greenblood") != 0;
  Config::PadMode = Preferences::GetInt("pad", PadModeButtons);
  Config::Quality = Preferences::GetInt("quality", weak_device ? QualityLow : QualityMedium);
  Config::muteAll = Preferences::GetInt("muteall") != 0;
  AudioListener::SetPaused(Config::muteAll);
  Config::muteMusic = Preferences::GetInt("mutemusic") != 0;
}

void Initialize() {
  Application& application = Application::Get();
  application.KeepScreenAwake = true;
  Graphics::Get().SetPreset(1);
  application.TargetFrameRate = 50;
  Config::WidthRatio = application.ScreenSize.x / 1280.0f;
  LoadSave();
  CosSinFast::InitTab();
  Instantiate(Resources::Get("ClicButton"));
  Instantiate(Resources::Get("ThirdParty"));
  Config::isInitailzed = true;
}

void NoteGameplay() {
  const Ref<MasterManager>& master = MasterManager::Instance;
  if (master && TenjinManager::Instance && !master->hasEnteredGameplayThisSession) {
    TenjinManager::Instance->LogEvent("reached_gameplay");
    master->hasEnteredGameplayThisSession = true;
  }
  constexpr const char* kEntered = "entered_gameplay_atleast_once";
  if (!Preferences::HasKey(kEntered)) Preferences::SetInt(kEntered, 1);
}

}  // namespace

void StartUp::OnWake() {
  // The save and the services first: a run that opens straight into the world must still find the
  // attribution manager, which "ThirdParty" brings, to send its event.
  if (!Config::isInitailzed) Initialize();
  if (Scene == Config::SceneEnum::Game) NoteGameplay();
  Config::checkLowFps = Preferences::GetInt("checklowfps") < 2;
}

void AudioClic::OnWake() {
  Config::MyAudioClic = Owner().Need<AudioSource>();
  Config::MyAudioClic->IgnoreListenerPause = !Config::muteAll;
}

}  // namespace vandrel
