/*
 * Shows the panels that suit the current mission and types its instructions letter by letter.
 * SetInstruction stores the text and resets the counters; OnFrame then waits out the delay, types
 * the plain text, swaps in the coloured one and finally takes the banner away. An empty
 * msgInstruction is the sign that nothing is to be typed.
 */
#include "ui/hud/mission_gui.h"

#include "missions/mission_one.h"
#include "missions/vandrel.h"
#include "platform/animation.h"

namespace vandrel {
namespace {

constexpr float kSecondsPerLetter = 0.04f;

// Only these four tags are taken out; another one would be typed out letter by letter.
std::string WithoutColours(std::string text) {
  for (const std::string_view tag : {"</color>", "<color=orange>", "<color=lime>", "<color=red>"}) {
    for (size_t at = 0; (at = text.find(tag, at)) != std::string::npos;) text.erase(at, tag.size());
  }
  return text;
}

}  // namespace

void MissionGui::ActiveMission(bool yes) {
  using enum Config::MissionTypeEnum;
  // Runs on both starting and ending, so that an instruction does not outlive its mission.
  InstructionEnd();
  Owner().SetActive(yes);
  if (!yes) return;

  // A panel shows if the current mission's type is among those listed, and is hidden otherwise.
  // CurrentMission must therefore be set before the display is turned on.
  const auto show_for = [](const Ref<Object>& panel, auto... types) {
    panel->SetActive(((Config::MyVandrel->CurrentMission->Type == types) || ...));
  };
  show_for(CanvasChecklist, Timeleft, ChecklistStar, ChecklistSatisfaction, ChecklistFollow,
           ChecklistRings);
  show_for(CanvasLabel, Timeleft, Stars, ChecklistStar, ChecklistRings, DockerStar, TimeleftStar,
           Race, Rockets, CheckpointCar, Gangster);
  show_for(CanvasLabel2, BucketStar, RazmotteStar, DockerStar, TimeleftStar, Race, Rockets,
           CheckpointCar, Gangster);
  show_for(CanvasLabel3, BucketStar);
  show_for(CanvasProgress, ChecklistSatisfaction, BucketStar, ChecklistFollow, RazmotteStar);
  show_for(SeuilStarSatisfied, ChecklistSatisfaction);
  show_for(SeuilStarFollow, ChecklistFollow);
  show_for(SeuilNearGround, RazmotteStar);
}

void MissionGui::SetInstruction(const std::string& msg, float time, float delay) {
  CanvasInstruction->SetActive(true);
  msgInstruction = msg;
  msgInstructionPur = WithoutColours(msg);
  delayInstruction = delay;
  // The time runs from this call and includes the delay: 5 seconds with a delay of 0.3 leave 4.7
  // for typing and reading.
  countTotalInstruction = time == 0 ? kInfinity : time;
  countDelayInstruction = countTimeInstruction = 0;
  countLettreInstruction = 0;
  InstructionText->Text.clear();
}

void MissionGui::InstructionEnd() {
  msgInstruction.clear();
  audioType->Stop();
  CanvasInstruction->SetActive(false);
}

// One letter a frame at most, so that a slow frame does not swallow a word.
void MissionGui::OnFrame() {
  if (msgInstruction.empty()) return;
  countDelayInstruction += Time::Delta();
  if (countDelayInstruction < delayInstruction) return;
  if (countDelayInstruction > countTotalInstruction) return InstructionEnd();

  // Colours come only after the whole plain text has been shown, because cutting a tagged string
  // could split a tag. For "Go" the counter shows nothing, "G" and "Go" at 0, 1 and 2, and
  // switches at 3.
  if (countLettreInstruction > msgInstructionPur.size()) {
    audioType->Stop();
    InstructionText->Text = msgInstruction;
    return;
  }
  countTimeInstruction += Time::Delta();
  InstructionText->Text = msgInstructionPur.substr(0, countLettreInstruction);
  if (countTimeInstruction > kSecondsPerLetter) {
    ++countLettreInstruction;
    // Subtracting rather than zeroing carries the surplus over, which keeps the typing speed even.
    countTimeInstruction -= kSecondsPerLetter;
    if (!audioType->IsPlaying()) audioType->Play();
  }
}

void MissionGui::SetProgressBarLabel(Gauge label) {
  progressBar->Source = label == Gauge::Water ? spriteJaugeBlue : spriteJaugeRed;
  // Throws if the gauge has no entry in GaugeIcons.
  progressBarLabel->Source = GaugeIcons.at(label);
}

void MissionGui::SetLabel3(bool yes) {
  txtLabel3->Text = yes ? "<color=lime>OK</color>" : "<color=white>OK</color>";
  spriteLabel3->Tint = yes ? Color{0, 1, 0} : kWhite;
}

void MissionGui::SetNewCheck(std::string msg) {
  checkAnim->Owner().SetActive(true);
  // The trigger is sent only when a tick is showing, as there is nothing to clear otherwise.
  if (checkAnim->State() == "Check") checkAnim->SetTrigger("Uncheck");
  checkListTexte->Text = std::move(msg);
}

void MissionGui::SetCheckOK() {
  checkAnim->SetTrigger("Check");
  Config::MyVandrel->audioOK->PlayDelayed(0.25f);
}

void MissionGui::SetCheckAllOK() {
  checkListTexte->Text = "Checklist <color=lime>OK</color>";
  checkAnim->Owner().SetActive(false);  // which also clears the tick
}

}  // namespace vandrel
