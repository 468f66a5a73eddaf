/*
 * Builds the dialogs for pause, briefing, victory, defeat and a low frame rate. Each builder makes
 * a closed dialog on the hub's menu canvas, stores its root in the hub so that it can be opened
 * from there, and ties its buttons to the component that runs it. That component also receives
 * references to the labels, images and sounds that it works with.
 */
#include "content/screens/cues.h"
#include "content/screens/game_screens.h"
#include "content/screens/notices.h"
#include "content/screens/symbols.h"
#include "content/services/promo_tiles.h"
#include "core/fps.h"
#include "ui/dialogs/loading_mission_gui.h"
#include "ui/dialogs/lost_gui.h"
#include "ui/dialogs/pause_gui.h"
#include "ui/dialogs/win_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

using namespace theme;
using enum ButtonKind;

/// In the room that a dialog of up to 720 design units leaves at the right.
const Anchoring kBesideDialog = Anchoring::At(anchor::kRight, {-40, 0}, Vec2(210));

/// A closed dialog that saves the player's place whenever it opens.
DialogParts AddGameDialog(ManageDialog& hub, const DialogSettings& settings) {
  const DialogParts dialog = AddDialog(*hub.CanvasMenu, settings);
  dialog.Root.Add<UIActive>();
  // Closed before the caller adds its widgets, so a half-built dialog is never on show.
  dialog.Root.SetActive(false);
  return dialog;
}

void FocusFirst(const DialogParts& dialog, Button& button) {
  // Need expects the Modal to be on the root already.
  dialog.Root.Need<Modal>().FirstFocus = button;
}

Label& AddStarCondition(Object& column, int stars) {
  Object& card = AddImage(column, "Condition", {.Back = kCard}, Sized(0, 46)).Owner();
  const StarRow row = AddStarRow(card, 30, anchor::kLeft, {14, 0});
  // Lights the first stars of the row: for 2, those at 0 and 1, while the others stay as
  // AddStarRow made them. `stars` must not exceed the length of the row. The label starts at 106,
  // clear of the stars.
  for (int i = 0; i < stars; ++i) row.Stars[i]->Source = StarSprite(true);
  return AddLabel(card, "", Aligned(kBody, anchor::kLeft), Anchoring::Fill({106, 0, 10, 0}));
}

Label& AddCoinSum(Object& row) {
  AddIcon(row, kCoinIcon, Sized(44, 44), kSun);
  return AddLabel(row, "", Aligned(kTitle, anchor::kLeft), Sized(140, 44));
}

void AddControlChoice(PauseGui& pause, Object& column) {
  Object& card = AddImage(column, "Control", {.Back = kCard}, Sized(0, 68)).Owner();
  // The 150 kept free at the right hold the two buttons: 14 of margin, 52 for the gamepad, a gap
  // of 12 and 52 for the gyro make 130.
  pause.textControl =
      AddLabel(card, "", Aligned(kBody, anchor::kLeft), Anchoring::Fill({20, 0, 150, 0}));
  const auto add_choice = [&](const char* icon, float x, auto choose) -> Image& {
    const Anchoring where = Anchoring::At(anchor::kRight, {x, 0}, Vec2(52));
    // `choose` is a deduced type, which makes this lambda a template and the result of AddAction
    // dependent on it; hence the word `template` before Need. The image is returned so that the
    // pause component can change the button's face.
    return AddAction(card, {.Icon = icon, .Where = where}, pause, choose)
        .Owner()
        .template Need<Image>();
  };
  pause.imgCtrlGyro =
      add_choice("screen_rotation", -78, [&pause] { pause.onClick_ControlGyro(true); });
  pause.imgCtrlButton = add_choice("gamepad", -14, [&pause] { pause.onClick_ControlButton(true); });
  // Faces numbered 1 have the Positive colours, those numbered 2 the default ones. Both are made
  // here, so the component can mark a choice by swapping one for the other.
  pause.ctrlButton1 = IconFace("gamepad", Positive);
  pause.ctrlButton2 = IconFace("gamepad");
  pause.ctrlGyro1 = IconFace("screen_rotation", Positive);
  pause.ctrlGyro2 = IconFace("screen_rotation");
}

void AddPause(ManageDialog& hub) {
  const DialogParts dialog = AddGameDialog(hub, {.Title = "PAUSE", .Icon = "pause", .Width = 720});
  auto& pause = dialog.Root.Add<PauseGui>();
  hub.PauseUI = dialog.Root;
  hub.pauseMenu = pause;

  Slider& quality = AddSlider(
      dialog.Body, {.Text = "Quality", .Icon = "auto_awesome", .Stops = {"Low", "Normal", "High"}});
  // The range and step give exactly three positions, one for each stop: 0 is Low, 0.5 Normal and 1
  // High.
  quality.Min = 0;
  quality.Max = 1;
  quality.Step = 0.5f;
  // Subscribed after the range is set, so that no change made by the lines above can call the
  // handler while sliderQuality is still unset. The handler is not passed the new value.
  quality.Changed.Subscribe(pause, [&pause](float) { pause.onClick_Quality(); });
  pause.sliderQuality = quality;
  pause.textQuality = quality.Owner().GetBelow<Label>();
  AddControlChoice(pause, dialog.Body);
  pause.optLefthand = AddToggle(dialog.Body, "Left hand (cars and boats)", "back_hand");
  pause.optLefthand->Changed.Subscribe(pause, [&pause](bool) { pause.onClickOptionLefthand(); });

  AddAction(dialog.Buttons, {.Icon = "home", .Keys = {Key::H, Key::PadSelect}}, pause,
            &PauseGui::onClick_Home);
  // This button goes straight to the hub and not through PauseGui, so it has to lift the freeze
  // itself, and first, or the garage could open with the game still frozen.
  AddAction(dialog.Buttons, {.Icon = "person"}, hub, [&hub] {
    FreezeGame(false);
    hub.OnCickGarageBT();
  });
  // Keeps the button's label, not the button, so that its wording can be changed later.
  pause.txtRetry =
      AddAction(
          dialog.Buttons,
          {.Text = "RESPAWN", .Icon = "replay", .Keys = {Key::R, Key::PadX}, .Where = Sized(270)},
          pause, &PauseGui::onClick_Retry)
          .Owner()
          .GetBelow<Label>();
  // RESUME has the focus as well as the back keys, so neither a hasty confirm nor Escape leaves
  // the game.
  FocusFirst(dialog, AddAction(dialog.Buttons,
                               {.Text = "RESUME",
                                .Icon = "play_arrow",
                                .Kind = Primary,
                                .Keys = {Key::Escape, Key::PadStart, Key::PadB}},
                               pause, &PauseGui::onClick_Resume));
  AddPromoTile(dialog.Root, kBesideDialog);
}

void AddBriefing(ManageDialog& hub) {
  const DialogParts dialog = AddGameDialog(hub, {.Title = "MISSION", .Icon = "flag", .Width = 680});
  auto& briefing = dialog.Root.Add<LoadingMissionGui>();
  hub.LoadingMission = dialog.Root;
  hub.myLoadingGui = briefing;
  // The dialog's own title doubles as the mission's name; "MISSION" is only what it says at first.
  briefing.txtMissionName = dialog.Title;
  briefing.txtMissionDesc = AddText(dialog.Body, "", kHeading);
  // The sound hangs from the hub and not from the dialog, so closing the dialog does not cut it
  // off. The victory and defeat sounds are placed likewise.
  briefing.audioLoading = AddCue(hub.Owner(), Cues().Briefing);

  Object& prizes = AddRow(dialog.Body, 64, 8);
  briefing.Best = AddStarRow(prizes, 60);
  AddArea(prizes, "Gap", Sized(50));
  briefing.textCoinsPrice = AddCoinSum(prizes);
  briefing.txtPalier2Stars = AddStarCondition(dialog.Body, 2);
  briefing.txtPalier3Stars = AddStarCondition(dialog.Body, 3);

  // It takes no focus, so that a press meant for GO cannot give the mission up.
  AddAction(dialog.Buttons,
            {.Text = "ABORT", .Icon = "close", .Kind = Negative, .Keys = {Key::Escape, Key::PadB}},
            briefing, &LoadingMissionGui::onClickAbort)
      .Focusable = false;
  // The label is as wide as a standard button and stands next to GO. BtGo keeps the button's whole
  // object, so that the component can switch it on and off as one piece.
  briefing.Loading = AddLabel(dialog.Buttons, "", Inked(kAction, kMist), Sized(kButtonSize.x));
  briefing.BtGo =
      AddAction(
          dialog.Buttons,
          {.Text = "GO", .Icon = "play_arrow", .Kind = Primary, .Keys = {Key::Enter, Key::PadA}},
          briefing, &LoadingMissionGui::onClickLaunchMission)
          .Owner();
  AddPromoTile(dialog.Root, kBesideDialog);
}

void AddWin(ManageDialog& hub) {
  const DialogParts dialog = AddGameDialog(hub, {.Title = "MISSION COMPLETE",
                                                 .Icon = "emoji_events",
                                                 .Width = 680,
                                                 .Banner = Raised(kLeaf, kForest)});
  auto& win = dialog.Root.Add<WinGui>();
  hub.WinUI = dialog.Root;
  hub.myWinGui = win;
  win.Header = AddBalances(dialog.Root, anchor::kTopLeft);
  win.goAddCoins = FlyingCoins();
  win.audioWin = AddCue(hub.Owner(), Cues().Win);
  win.audioStar = AddCue(hub.Owner(), Cues().Star);
  // Quieter than the default of 0.7, as it is a run of sixteen quick notes.
  win.audioCoins = AddCue(hub.Owner(), Cues().Coins, 0.4f);

  win.Won = AddStarRow(AddRow(dialog.Body, 96), 110);
  for (const Ref<Image>& star : win.Won.Stars) PopIn(star->Owner(), 0);
  win.txtScore = AddText(dialog.Body, "");
  win.txtPalier2Stars = AddStarCondition(dialog.Body, 2);
  win.txtPalier3Stars = AddStarCondition(dialog.Body, 3);
  Object& reward = AddRow(dialog.Body, kControlHeight, 8);
  win.textCoinsPrice = AddCoinSum(reward);
  // The object is kept, not the button, so that the offer can be hidden while the coin sum beside
  // it stays.
  win.DoubleRewardGO = AddAction(reward,
                                 {.Text = "DOUBLE IT",
                                  .Icon = "smart_display",
                                  .Kind = Positive,
                                  .Keys = {Key::V, Key::PadY},
                                  .Where = Sized(220, 52)},
                                 win, &WinGui::OnClick_WatchVideo)
                           .Owner();

  // Not Space, as in the lost dialog.
  AddAction(dialog.Buttons, {.Icon = "home", .Keys = {Key::H, Key::PadSelect}}, win,
            &WinGui::OnClickMenu);
  AddAction(dialog.Buttons, {.Text = "RETRY", .Icon = "replay", .Keys = {Key::R, Key::PadX}}, win,
            &WinGui::OnClickRetryMission);
  // Focus and Enter both fall to CONTINUE; the other buttons answer to keys of their own, so no
  // key has two meanings in this dialog.
  FocusFirst(dialog, AddAction(dialog.Buttons,
                               {.Text = "CONTINUE",
                                .Icon = "play_arrow",
                                .Kind = Primary,
                                .Keys = {Key::Enter, Key::PadA}},
                               win, &WinGui::OnClickContinue));
}

void AddLost(ManageDialog& hub) {
  // The button groups need 750, hence a width of 800. That is more than the 720 which
  // kBesideDialog allows for, so this dialog has no promo tile.
  const DialogParts dialog = AddGameDialog(
      hub, {.Title = "FAILED", .Icon = "report", .Width = 800, .Banner = Raised(kCoral, kBrick)});
  auto& lost = dialog.Root.Add<LostGui>();
  hub.LostUI = dialog.Root;
  hub.myLostGui = lost;
  lost.audioLost = AddCue(hub.Owner(), Cues().Lost);
  lost.txtExplication = AddLabel(dialog.Body, "", kHeading, Sized(0, 96));

  // The first button of each group is the one that takes the focus.
  const auto add_group = [&](const char* name) -> Object& {
    // Two groups of 750 cannot stand side by side in this dialog, so only one may be active at a
    // time. The component gets both, to choose between them.
    Object& group = AddArea(dialog.Buttons, name, Sized(750));
    MakeRow(group);
    return group;
  };
  Object& mission = add_group("After a mission");
  Object& simple = add_group("In free roam");
  lost.goLostMission = mission;
  lost.goLostSimple = simple;
  // Each has a key of its own; Escape stays the back key, which silences the dialog, and Space,
  // which a player still braking would press by the way, takes none.
  const std::vector<Key> first{Key::Enter, Key::PadA};
  // Only the group for missions has RETRY, which takes the confirm keys there.
  AddAction(
      mission,
      {.Text = "RETRY", .Icon = "replay", .Kind = Primary, .Keys = first, .Where = Sized(190)},
      lost, &LostGui::OnClickRetryMission);
  for (Object* group : {&mission, &simple}) {
    // RESPAWN leads in free roam, where it is the first button: it is Primary and answers to
    // Enter. After a mission RETRY has those keys, so RESPAWN falls back to Secondary with R and
    // pad X.
    const bool leads = group == &simple;
    AddAction(*group,
              {.Text = "RESPAWN",
               .Icon = "place",
               .Kind = leads ? Primary : Secondary,
               .Keys = leads ? first : std::vector{Key::R, Key::PadX},
               .Where = Sized(200)},
              lost, &LostGui::OnClickRespawn);
    // These keys serve both groups without a clash, as long as just one group is active.
    AddAction(
        *group,
        {.Text = "NEXT MISSION", .Icon = "flag", .Keys = {Key::N, Key::PadY}, .Where = Sized(250)},
        lost, &LostGui::OnClickNextMission);
    AddAction(*group, {.Icon = "home", .Keys = {Key::H, Key::PadSelect}}, lost,
              &LostGui::OnClickMenu);
  }
}

void AddLowFrameRateOffer(ManageDialog& hub) {
  // The watch lives on a child of the hub and not on the dialog, which starts closed: it has to
  // measure frames while the dialog is out of sight. Its figure goes on the canvas of the game,
  // not on that of the menus.
  auto& watch = hub.Owner().AddChild("Fps").Add<Fps>();
  watch.txtFPS = AddLabel(*hub.CanvasUI, "", OverScenery(kFigure),
                          Anchoring::At(anchor::kTop, {230, -16}, {70, 40}));

  const DialogParts dialog = AddGameDialog(hub, {.Title = "RUNNING SLOWLY", .Icon = "speed"});
  hub.PauseLowFpsUI = dialog.Root;
  AddText(dialog.Body,
          "The game would be smoother at <color=orange>low quality</color>.\nSwitch to it?");
  // YES is given no key here, while Escape and pad B mean NO, so backing out never accepts the
  // offer.
  AddAction(dialog.Buttons, {.Text = "YES", .Icon = "check", .Kind = Primary}, watch,
            &Fps::onClick_FpsIncreasePerf);
  AddAction(dialog.Buttons, {.Text = "NO", .Icon = "close", .Keys = {Key::Escape, Key::PadB}},
            watch, &Fps::onClick_FpsNo);
}

}  // namespace

// The hub's CanvasMenu and CanvasUI must be set before this call: each dialog is built on the
// first, and the frame rate label on the second.
void AddDialogs(ManageDialog& hub) {
  AddPause(hub);
  AddBriefing(hub);
  AddWin(hub);
  AddLost(hub);
  AddLowFrameRateOffer(hub);
}

}  // namespace vandrel
