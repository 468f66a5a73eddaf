#pragma once

#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

class Animator;

/// The heads-up display of a running mission, which its script writes.
class MissionGui : public Component {
 public:
  /// What the progress bar measures, and whether that is going well ("pas" is not).
  enum class Gauge {
    Content,
    PasContent,
    Distance,
    PasDistance,
    NearGround,
    PasNearGround,
    Water,
  };

  Ref<Object> CanvasInstruction;
  Ref<Label> InstructionText;
  Ref<AudioSource> audioType;

  Ref<Object> CanvasChecklist;
  Ref<Label> checkListTexte;
  Ref<Animator> checkAnim;  ///< the tick: the triggers "Check" and "Uncheck", the state "Check"

  Ref<Object> CanvasLabel, CanvasLabel2, CanvasLabel3;
  Ref<Label> scoreTexte, scoreTexte2, txtLabel3;
  Ref<Image> spriteLabel3;

  Ref<Object> CanvasProgress;
  Ref<Image> progressBar;
  Ref<Image> progressBarLabel;  ///< the icon
  std::map<Gauge, Sprite> GaugeIcons;
  Sprite spriteJaugeRed, spriteJaugeBlue;
  Ref<Object> SeuilStarFollow, SeuilStarSatisfied, SeuilNearGround;  ///< marks on the bar

  /// Shows the panels that the current mission's type uses, or hides the whole display.
  void ActiveMission(bool yes);

  /// Types `msg` after `delay` seconds. It goes `time` seconds from now; with 0 it stays.
  void SetInstruction(const std::string& msg, float time, float delay = 0.3f);
  void InstructionEnd();
  /// The whole of what is being shown or typed; empty when the banner is away.
  const std::string& Instruction() const { return msgInstruction; }

  void SetScore(std::string msg) { scoreTexte->Text = std::move(msg); }
  void SetScore2(std::string msg) { scoreTexte2->Text = std::move(msg); }
  void SetProgressBar(float v) { progressBar->FillAmount = Clamp01(v); }
  void SetProgressBarLabel(Gauge label);
  void SetLabel3(bool yes);

  void SetNewCheck(std::string msg);
  void SetCheckOK();
  void SetCheckAllOK();

  void OnFrame() override;

 private:
  std::string msgInstruction;
  std::string msgInstructionPur;  ///< without its colours, as it is typed
  float delayInstruction = 0;
  float countTotalInstruction = 0;
  float countDelayInstruction = 0;  ///< seconds since it was set
  float countTimeInstruction = 0;   ///< seconds since the last letter
  size_t countLettreInstruction = 0;
};

}  // namespace vandrel
