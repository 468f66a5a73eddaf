/*
 * Builds the open world's interface under one object: a hub component, a canvas, and on it one
 * area for the display seen in play and one for the dialogs. Each helper adds a piece to the
 * display and stores what it made in the hub, whose methods the buttons call. The hub's canvases
 * must therefore be set before a helper runs. The clock's label and the holder of the map's icons
 * go back to the caller.
 */
#include "content/screens/game_screens.h"

#include "content/screens/notices.h"
#include "content/screens/picker_screens.h"
#include "content/screens/shop_screen.h"
#include "content/screens/symbols.h"
#include "ui/hud/map_gui.h"
#include "ui/hud/next_mission.h"
#include "ui/manage_dialog.h"
#include "ui/menu/shop_ui.h"

namespace vandrel {
namespace {

using namespace theme;

// Getting in, getting out and jumping out share the first pair, so it is meant for buttons that
// are not active together. The second pair serves free flight where a mission is offered beside
// it.
const std::vector<Key> kBoardKeys{Key::E, Key::PadY};
const std::vector<Key> kSecondBoardKeys{Key::F, Key::PadX};

// Its caption is two lines, which the game rewrites for each vehicle: they are set a size smaller
// and closer than one line would be, so that both clear the key cap, and the icon stands apart.
Button& AddFreeFlightButton(ManageDialog& hub, Object& group, ButtonKind kind,
                            std::vector<Key> keys) {
  Button& button = AddAction(
      group,
      {.Text = "FREE\nFLIGHT", .Kind = kind, .Keys = std::move(keys), .Where = Sized(200, 72)}, hub,
      [&hub] { hub.OnClickGoSelection(false); });
  Label& caption = button.Owner().NeedBelow<Label>();
  caption.Style.Size = kAction.Size;
  caption.Style.LineHeight = 0.95f;
  AddIcon(button.Owner(), "explore", Anchoring::At(anchor::kLeft, {34, 2}, Vec2(30)),
          caption.Style.Ink);
  // AddGetIn makes two of these buttons, so a rewrite of the caption has to go through the whole
  // list.
  hub.FreeFlight.emplace_back(caption);
  return button;
}

void AddMissionButton(ManageDialog& hub, Object& group) {
  AddAction(group,
            {.Text = "MISSION",
             .Icon = "flag",
             .Kind = ButtonKind::Primary,
             .Keys = kBoardKeys,
             .Where = Sized(200, 72)},
            hub, [&hub] { hub.OnClickGoSelection(true); });
}

void AddGetIn(ManageDialog& hub) {
  // The name takes 36 at the top and the buttons 76 at the bottom, 112 of the panel's 120, which
  // leaves 8 between them.
  Object& panel =
      AddArea(*hub.CanvasIngame, "Get in", Anchoring::At(anchor::kBottom, {0, 60}, {440, 120}));
  hub.GetInCar = panel;
  hub.GetInCarName = AddLabel(panel, "", OverScenery(kHeading), Anchoring::AlongTop(36));
  // The three groups lie on the same strip, so one at a time is to be active: free flight alone, a
  // mission alone, or both side by side.
  const auto add_group = [&](const char* name) -> Object& {
    Object& group = AddArea(panel, name, Anchoring::AlongBottom(76));
    MakeRow(group);
    return group;
  };
  hub.GetInCarFreeflight = add_group("Free flight");
  hub.GetInCarMission = add_group("Mission");
  hub.GetInCarMissionFreeflight = add_group("Either");
  AddFreeFlightButton(hub, *hub.GetInCarFreeflight, ButtonKind::Primary, kBoardKeys);
  AddMissionButton(hub, *hub.GetInCarMission);
  AddMissionButton(hub, *hub.GetInCarMissionFreeflight);
  // Both buttons of this group are live together, so free flight leaves E to the mission and
  // answers to F instead.
  AddFreeFlightButton(hub, *hub.GetInCarMissionFreeflight, ButtonKind::Secondary, kSecondBoardKeys);
  PopIn(panel);
}

// These take the clock's place, where they leave the view clear.
void AddGetOut(ManageDialog& hub) {
  const Anchoring where = Anchoring::At(anchor::kTop, {90, -14}, {176, 48});
  Object& display = *hub.CanvasIngame;
  hub.GetOutCar = AddAction(display,
                            {.Text = "GET OUT",
                             .Icon = "logout",
                             .Kind = ButtonKind::Glass,
                             .Keys = kBoardKeys,
                             .Where = where},
                            hub, &ManageDialog::OnClickGetOutCar)
                      .Owner();
  hub.GetJumpOutCar = AddAction(display,
                                {.Text = "JUMP OUT",
                                 .Icon = "paragliding",
                                 .Kind = ButtonKind::Glass,
                                 .Keys = kBoardKeys,
                                 .Where = where},
                                hub, &ManageDialog::OnCLickJumpOutCar)
                          .Owner();
}

Label& AddTopBar(ManageDialog& hub) {
  Object& display = *hub.CanvasIngame;
  AddAction(display,
            {.Icon = "pause",
             .Kind = ButtonKind::Glass,
             .Keys = {Key::Escape, Key::PadStart},
             .Where = Anchoring::At(anchor::kTopLeft, {16, -12}, Vec2(52))},
            hub, &ManageDialog::OnCickPauseBT);
  hub.Header = AddBalances(display, anchor::kTopLeft, 80);
  hub.SpeedText = AddChip(display, "speed", kSky, "0", anchor::kTop, {-70, -16});
  Label& clock = AddChip(display, "schedule", kMist, "12:00", anchor::kTop, {70, -16});
  // The label lies inside the chip, so its parent is the whole chip; hiding the label alone would
  // leave the icon and its plate behind.
  hub.TimeClock = clock.Owner().Parent();
  return clock;
}

void AddNextMissionPointer(ManageDialog& hub) {
  // The map starts 11 from the top and is 180 high, so it ends at 191; this card, as wide as the
  // map, starts at 208 and leaves 17 between them.
  Object& card = AddImage(*hub.CanvasIngame, "Next mission", {.Back = kGlass},
                          Anchoring::At(anchor::kTopRight, {-11, -208}, {180, 42}))
                     .Owner();
  auto& pointer = card.Add<NextMission>();
  pointer.imgFleche =
      AddIcon(card, "navigation", Anchoring::At(anchor::kCentre, {-66, 0}, Vec2(28)), kSun).Owner();
  pointer.txtMission = AddLabel(card, "", kBody, Anchoring::Fill({40, 0, 6, 0}));
  hub.Nextmission = pointer;
}

}  // namespace

GameScreens AddGameScreens(Object& scene) {
  auto& hub = scene.AddChild("Dialog hub").Add<ManageDialog>();
  Object& canvas = hub.Owner().AddChild("Screens");
  MakeCanvas(canvas, 10);
  hub.CanvasUI = canvas;
  hub.CanvasIngame = AddArea(canvas, "Heads-up display");
  hub.CanvasMenu = AddArea(canvas, "Dialogs");
  // This is a recipe and not an object: nothing of the notice is built until the template is used.
  hub.goAddCoins = FreeFlightPay();

  Label& clock = AddTopBar(hub);
  AddGetIn(hub);
  AddGetOut(hub);
  AddNextMissionPointer(hub);
  AddMissionDisplay(hub);
  Object& icons = AddMap(hub);
  AddDialogs(hub);
  AddVehiclePicker(hub);
  hub.CanvasShop = AddShop(canvas).Owner();
  // Both are references into the hub's tree, so they hold only as long as these screens exist.
  return {clock, icons};
}

}  // namespace vandrel
