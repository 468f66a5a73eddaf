/*
 * Builds the display of the running mission: a banner for instructions at the top, and at the left
 * a column of strips for a checklist, two scores, a gauge and an aim. Each strip is kept in the
 * MissionGui as an object of its own, so that it can be shown or hidden apart from the others. The
 * column stacks them in the order in which they are added. The texts start empty and are filled
 * through the fields set here.
 */
#include "content/screens/cues.h"
#include "content/screens/game_screens.h"
#include "content/screens/symbols.h"
#include "platform/animation.h"
#include "ui/hud/mission_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

using namespace theme;

// The lead icon covers 12 to 40 from the left, and the checklist's box 10 to 42, so a text that
// starts at 50 clears both.
constexpr Insets kBesideIcon{50, 2, 10, 2};

Object& AddStrip(Object& column, const char* name) {
  return AddImage(column, name, {.Back = kGlass}, Sized(0, 44)).Owner();
}

Image& AddLeadIcon(Object& strip, const char* icon, Color ink) {
  return AddIcon(strip, icon, Anchoring::At(anchor::kLeft, {12, 0}, Vec2(28)), ink);
}

Label& AddReadout(Object& strip, const Insets& margin = kBesideIcon) {
  return AddLabel(strip, "", Aligned(kBody, anchor::kLeft), Anchoring::Fill(margin));
}

void AddInstruction(MissionGui& gui) {
  Object& banner = AddImage(gui.Owner(), "Instruction", {.Back = Rounded(kPanel, kRadius)},
                            Anchoring::At(anchor::kTop, {0, -78}, {620, 68}))
                       .Owner();
  AddIcon(banner, "headset_mic", Anchoring::At(anchor::kLeft, {16, 0}, Vec2(36)), kSky);
  TextStyle style = Aligned(kHeading, anchor::kLeft);
  style.Size = 23;
  gui.InstructionText = AddLabel(banner, "", style, Anchoring::Fill({66, 4, 14, 4}));
  gui.CanvasInstruction = banner;
  gui.audioType = AddCue(gui.Owner(), Cues().Typing, 0.15f);
}

void AddChecklist(MissionGui& gui, Object& column) {
  Object& strip = AddStrip(column, "Checklist");
  gui.CanvasChecklist = strip;
  gui.checkListTexte = AddReadout(strip);
  AddLeadIcon(strip, "checklist", kMist);

  // The box takes the lead icon's place and starts switched off, so that the strip shows the plain
  // icon first.
  Object& box = AddImage(strip, "Box", {.Back = Rounded(kGroove, 7)},
                         Anchoring::At(anchor::kLeft, {10, 0}, Vec2(32)))
                    .Owner();
  // The clips below find this object by its name, so both have to say "Tick".
  AddIcon(box, "check", Anchoring::Fill(), kLeaf).Owner().SetName("Tick");
  const auto tick = [](std::vector<KeyFrame<Vec3>> scale) {
    return AnimationClip{.Length = 0.3f, .Joints = {{.Name = "Tick", .Scale = std::move(scale)}}};
  };
  // At scale 0 the tick cannot be seen. "Check" pops it up to 1.7 at 0.18 seconds and settles it
  // at 1.1 by 0.3; with a fade of 0 the pop is not blended with the empty state.
  gui.checkAnim = box.Add<Animator>(AnimationGraph({
      .States = {{"Empty", tick({{0, kZero}})},
                 {"Check", tick({{0, kZero}, {0.18f, Vec3(1.7f)}, {0.3f, Vec3(1.1f)}})}},
      .Entry = "Empty",
      .Transitions = {{.To = "Check", .Trigger = "Check", .Fade = 0},
                      {.To = "Empty", .Trigger = "Uncheck"}},
  }));
  box.SetActive(false);
}

void AddGauge(MissionGui& gui, Object& column) {
  using enum MissionGui::Gauge;
  Object& strip = AddStrip(column, "Gauge");
  gui.CanvasProgress = strip;
  gui.progressBarLabel = AddLeadIcon(strip, "water_drop", kWhite);
  gui.GaugeIcons = {
      {Content, IconSprite("sentiment_very_satisfied", kLeaf)},
      {PasContent, IconSprite("sentiment_very_dissatisfied", kCoral)},
      {Distance, IconSprite("link", kLeaf)},
      {PasDistance, IconSprite("link_off", kCoral)},
      {NearGround, IconSprite("landscape", kLeaf)},
      {PasNearGround, IconSprite("vertical_align_bottom", kCoral)},
      {Water, IconSprite("water_drop", kSky)},
  };

  Image& bar = AddBar(strip, Anchoring::Fill({50, 12, 14, 12}), kSky, kOcean);
  gui.progressBar = bar;
  // Both start from the bar's own sprite and so keep its shape; the red one then changes just its
  // two colours. This relies on the bar having a plate, as Back is used unchecked.
  gui.spriteJaugeBlue = gui.spriteJaugeRed = bar.Source;
  gui.spriteJaugeRed.Back->Fill = kCoral;
  gui.spriteJaugeRed.Back->FillBelow = kBrick;

  // Both anchors are the same point, so a mark keeps its size of 26 and sits at that share of the
  // parent's width: 0.5 is halfway, 0.8 would be four fifths along.
  const auto add_mark = [&](float share) -> Object& {
    const Vec2 along(share, 0.5f);
    return AddImage(*bar.Owner().Parent(), "Mark", StarSprite(true),
                    {.AnchorMin = along, .AnchorMax = along, .Size = Vec2(26)})
        .Owner();
  };
  gui.SeuilStarFollow = add_mark(0.5f);
  gui.SeuilStarSatisfied = add_mark(0.5f);
  gui.SeuilNearGround = add_mark(0.5f);
}

}  // namespace

void AddMissionDisplay(ManageDialog& hub) {
  auto& gui = AddArea(*hub.CanvasIngame, "Mission").Add<MissionGui>();
  hub.myMissionGui = gui;
  AddInstruction(gui);

  Object& column =
      AddArea(gui.Owner(), "Panels", Anchoring::At(anchor::kTopLeft, {16, -86}, {280, 200}));
  // Aligned to the top, the strips begin at the same height however few are shown. Four of them
  // take 4 x 44 + 3 x 6 = 194 of the column's 200.
  MakeColumn(column, 6).Align = anchor::kTop;
  AddChecklist(gui, column);
  gui.CanvasLabel = AddStrip(column, "Score");
  gui.scoreTexte = AddReadout(*gui.CanvasLabel, Insets::Sides(16, 2));
  gui.CanvasLabel2 = AddStrip(column, "Second score");
  gui.scoreTexte2 = AddReadout(*gui.CanvasLabel2, Insets::Sides(16, 2));
  AddGauge(gui, column);
  gui.CanvasLabel3 = AddStrip(column, "Aim");
  gui.spriteLabel3 = AddLeadIcon(*gui.CanvasLabel3, "my_location", kWhite);
  gui.txtLabel3 = AddReadout(*gui.CanvasLabel3);
}

}  // namespace vandrel
