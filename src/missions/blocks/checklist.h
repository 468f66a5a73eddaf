#pragma once

#include <functional>
#include <vector>

#include "platform/scene.h"

namespace vandrel {

/// Cockpit tasks that the player is shown one at a time, and that earn a star.
class Checklist : public Component {
 public:
  bool ChecklistOK = false;
  int CurrentCheck = 0;  ///< the line that is shown

  void StartChecklist();

 protected:
  struct Line {
    const char* Text;
    std::function<bool()> IsDone;
  };

  virtual std::vector<Line> Lines() const = 0;
  /// Seconds that the last line stays ticked.
  virtual float LastPause() const { return kPause; }

  static constexpr float kPause = 1.5f;

 private:
  Routine ChecklistInstructionFct();
};

/// Doors, seatbelt, lights, tower and, where it retracts, the gear.
class ChecklistInstruction : public Checklist {
  std::vector<Line> Lines() const override;
  float LastPause() const override;
};

/// Lights and tower.
class ChecklistInstructionHeli : public Checklist {
  std::vector<Line> Lines() const override;
};

}  // namespace vandrel
