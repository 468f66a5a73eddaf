#include "core/fps.h"

#include "core/config.h"
#include "core/manage_quality.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/storage.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

constexpr int kSlowSecondsAllowed = 10;

}  // namespace

void Fps::OnStart() {
  lastTime = Time::Now();
  if (txtFPS) txtFPS->Owner().SetActive(Config::DEBUG);
}

void Fps::OnFrame() {
  if (Time::Now() - lastTime >= 1) {
    JudgeSecond();
    lastTime = Time::Now();
    nbFPS = std::exchange(currentFPS, 0);
  } else {
    ++currentFPS;
  }
  if (Config::DEBUG && txtFPS) txtFPS->Text = std::to_string(nbFPS);
  if (countLowFps > kSlowSecondsAllowed && IsWatching() && IsPlayerIdle()) Offer();
}

bool Fps::IsWatching() {
  return Config::checkLowFps && Config::Step == StepPlaying && Config::Quality >= QualityMedium;
}

void Fps::JudgeSecond() {
  if (IsWatching() && currentFPS < Config::constLowFps) ++countLowFps;
}

// A press that was going to board, brake or jump would be cancelled by the dialog, or land on it.
bool Fps::IsPlayerIdle() {
  // With the controls hidden, the player is boarding or leaving, or reading a dialog.
  return Config::MyControl->CanvasAllControl->IsActive() && !Input::AnythingHeld();
}

void Fps::Offer() {
  Config::checkLowFps = false;
  Preferences::SetInt("checklowfps", Preferences::GetInt("checklowfps") + 1);
  Preferences::Save();
  ShowCheckFpsDialog();
}

void Fps::ShowCheckFpsDialog() {
  Config::Step = StepLowFpsPause;
  Config::MyManageDialog->showPauseLowFps(true);
  AudioListener::SetPaused(true);
  Time::SetScale(0);
}

void Fps::HideCheckFpsDialog() {
  Config::Step = StepReady;
  Config::MyManageDialog->showPauseLowFps(false);
  if (!Config::muteAll) AudioListener::SetPaused(false);
  Time::SetScale(1);
}

void Fps::onClick_FpsIncreasePerf() {
  Config::Quality = QualityLow;
  Config::MyQuality->SetQuality(0);
  HideCheckFpsDialog();
}

}  // namespace vandrel
