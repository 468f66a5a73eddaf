/*
 * Checks the instruction banner's timing: a blank delay, letters typed without colour tags, the
 * tagged text once typing ends, then closing.
 */
#include "ui/hud/mission_gui.h"

#include "platform/audio.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

class InstructionTest : public SceneTest {
 protected:
  InstructionTest() {
    gui_.CanvasInstruction = Make("Banner");
    gui_.InstructionText = gui_.CanvasInstruction->Add<Label>();
    gui_.audioType = gui_.CanvasInstruction->Add<AudioSource>();
  }

  bool Shown() const { return gui_.CanvasInstruction->IsActiveSelf(); }
  const std::string& Typed() const { return gui_.InstructionText->Text; }

  MissionGui& gui_ = Make("Mission").Add<MissionGui>();
};

TEST_F(InstructionTest, WaitsTypesPlainlyThenColoursAndGoesOnTime) {
  const std::string plain = "Fly to the tower";
  gui_.SetInstruction("Fly to <color=orange>the</color> tower", 5, 1);
  RunFor(0.95f, 40);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Typed(), "");

  RunFor(0.45f, 40);  // some 0.4 s of typing, at 25 letters a second
  EXPECT_THAT(Typed().size(), testing::AllOf(testing::Ge(8u), testing::Le(11u)));
  EXPECT_TRUE(plain.starts_with(Typed())) << Typed();
  // By now 0.8 s of typing allows 20 letters, more than the 16 of the plain text, so the tagged
  // text has replaced it.
  RunFor(0.4f, 40);
  EXPECT_EQ(Typed(), "Fly to <color=orange>the</color> tower");

  RunFor(3.1f, 40);
  EXPECT_TRUE(Shown());
  RunFor(0.2f, 40);
  EXPECT_FALSE(Shown()) << "five seconds from the call, the delay included";
}

// At 10 frames a second the typing rate would allow 2.5 letters a frame, yet a frame adds at most
// one: three frames give "La", six the whole word.
TEST_F(InstructionTest, ASlowFrameAddsOneLetter) {
  gui_.SetInstruction("Land", 0, 0);
  RunFor(0.3f, 10);
  EXPECT_EQ(Typed(), "La");
  RunFor(0.3f, 10);
  EXPECT_EQ(Typed(), "Land");
  RunFor(60, 10);
  EXPECT_TRUE(Shown()) << "a time of 0 keeps it";
}

TEST_F(InstructionTest, ClosesAtTheDelayWhenTheTimeIsShorter) {
  gui_.SetInstruction("Go", 0.5f, 1);
  RunFor(0.9f);
  EXPECT_TRUE(Shown());
  RunFor(0.2f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Typed(), "");
}

}  // namespace
}  // namespace vandrel
