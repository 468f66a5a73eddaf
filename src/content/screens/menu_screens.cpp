/*
 * Builds the main menu's screens under one root and ties them to the Menu46 component there, whose
 * methods answer many of the buttons. A screen is entered in the menu's table either as a bare
 * area or as the root of a dialog, and pieces that change later are stored in the menu's fields.
 * The screens in the table are switched off together at the end, so a new one has to be entered
 * before that loop. The mission statistics stay outside the table and are switched off on their
 * own.
 */
#include "content/screens/menu_screens.h"

#include "content/screens/cues.h"
#include "content/screens/shop_screen.h"
#include "content/screens/symbols.h"
#include "content/services/promo_tiles.h"
#include "content/services/service_screens.h"
#include "core/active_in_debug.h"
#include "core/debug_activator.h"
#include "core/take_screenshot.h"
#include "ui/menu/menu46.h"
#include "ui/menu/shop_ui.h"
#include "ui/ornaments.h"
#include "ui/services.h"

namespace vandrel {
namespace {

using namespace theme;
using enum ButtonKind;
using Screen = Menu46::Screen;

// What these keys do depends on the screen: on the main one they ask for the quit screen, in the
// quit dialog they answer NO, and elsewhere they go back or home. YES has no key of its own, so
// repeated presses do not confirm quitting.
const std::vector<Key> kBackKeys{Key::Escape, Key::PadB};

Object& AddScreen(Menu46& menu, Screen screen, const char* name) {
  Object& area = AddArea(menu.Owner(), name);
  menu.Screens[screen] = area;
  return area;
}

// Only the dialog's root goes into the table, so switching the screen covers title, body and
// buttons at once. The parts are returned for the caller to fill.
DialogParts AddPage(Menu46& menu, Screen screen, const DialogSettings& settings) {
  const DialogParts page = AddDialog(menu.Owner(), settings);
  menu.Screens[screen] = page.Root;
  return page;
}

void AddBack(Menu46& menu, const DialogParts& page) {
  AddAction(page.Buttons, {.Text = "BACK", .Icon = "arrow_back", .Keys = kBackKeys}, menu,
            &Menu46::onClickBack);
}

// The heights add up to the area's 170: 126 for the name, 40 for the ribbon and the 4 by which the
// ribbon is raised.
void AddLogo(Object& parent, Vec2 point, Vec2 offset) {
  Object& logo = AddArea(parent, "Logo", Anchoring::At(point, offset, {520, 170}));
  TextStyle name = OverScenery(kHero);
  name.Size = 112;
  AddLabel(logo, "VANDREL", name, Anchoring::AlongTop(126));
  Object& ribbon = AddImage(logo, "Ribbon", {.Back = Raised(kSun, kAmber, Plate::kRound)},
                            Anchoring::At(anchor::kBottom, {0, 4}, {400, 40}))
                       .Owner();
  AddLabel(ribbon, "FLY  •  SAIL  •  DRIVE", Inked(kAction, kNight));
}

void AddMainScreen(Menu46& menu) {
  Object& screen = AddScreen(menu, Screen::Menu, "Main");
  screen.Add<Modal>();
  AddLogo(screen, anchor::kTopLeft, {40, -40});
  menu.Header = AddBalances(screen, anchor::kTopRight);

  Object& buttons =
      AddArea(screen, "Buttons", Anchoring::At(anchor::kLeft, {130, -62}, {340, 330}));
  MakeColumn(buttons, 14);
  AddAction(buttons,
            {.Text = "PLAY",
             .Icon = "flight_takeoff",
             .Kind = Primary,
             .Keys = {Key::Enter, Key::PadA},
             .Where = Sized(0, 88)},
            menu, &Menu46::OnClickLoading);
  // This button changes the scene and not the screen; no method of the menu stands behind it, so
  // it plays the click itself.
  AddAction(buttons, {.Text = "CHARACTERS", .Icon = "person"}, menu, [] {
    PlayClick();
    Scenes::Load("Garage");
  });
  AddAction(buttons, {.Text = "FREE COINS", .Icon = kCoinIcon, .Kind = Positive}, menu,
            &Menu46::onClickBuy);
  Object& small = AddRow(buttons, kControlHeight, 24);
  AddAction(small, {.Icon = "settings"}, menu, &Menu46::onClickOption);
  AddAction(small, {.Icon = "info"}, menu, &Menu46::onClickAbout);
  // Without a promo server the button is left out altogether, not shown disabled.
  if (HasPromoServer()) AddAction(small, {.Icon = "sports_esports"}, menu, &Menu46::onClickPub);
  AddAction(small, {.Icon = "power_settings_new", .Keys = kBackKeys}, menu, [&menu] {
    PlayClick();
    menu.SelectUi(Screen::Quit);
  });

  AddPromoTile(screen, Anchoring::At(anchor::kRight, {-90, -30}, Vec2(260)));

  Object& footer =
      AddImage(screen, "Progress", {.Back = Rounded(kGlass, 0)}, Anchoring::AlongBottom(52))
          .Owner();
  const Anchoring inside = Anchoring::Fill(Insets::Sides(kMargin, 0));
  menu.txtMissionMenu = AddLabel(footer, "", Aligned(kBody, anchor::kLeft), inside);
  menu.txtFlightStatsMenu = AddLabel(footer, "", Aligned(kBody, anchor::kRight), inside);
}

Label& AddStatistic(Object& parent, const char* icon) {
  Object& card = AddImage(parent, icon, {.Back = kCard}, Sized(0, 40)).Owner();
  AddIcon(card, icon, Anchoring::At(anchor::kLeft, {14, 0}, Vec2(26)), kSky);
  return AddLabel(card, "", Aligned(kBody, anchor::kLeft), Anchoring::Fill({54, 0, 10, 0}));
}

/// Beside the main screen's buttons, below its tile and above its footer.
void AddMissionInfo(Menu46& menu) {
  // Standing 64 from the bottom, the panel clears the footer's 52 by 12.
  Object& panel = AddImage(menu.Owner(), "Statistics", {.Back = Rounded(kGlass, 16)},
                           Anchoring::At(anchor::kBottom, {200, 64}, {704, 112}))
                      .Owner();
  // Two columns and two rows fill the panel exactly: 12 + 336 + 8 + 336 + 12 = 704 across and 12 +
  // 40 + 8 + 40 + 12 = 112 down. A fifth statistic would need a higher panel.
  MakeGrid(panel, {336, 40}, 8).Padding = Insets::All(12);
  menu.uiMissionInfo = panel;
  menu.txtMission = AddStatistic(panel, "flag");
  menu.txtBonusstars = AddStatistic(panel, "star");
  menu.txtFlighttime = AddStatistic(panel, "schedule");
  menu.txtDistance = AddStatistic(panel, "route");
}

void AddOptions(Menu46& menu) {
  const DialogParts page = AddPage(menu, Screen::Option, {.Title = "OPTIONS", .Icon = "settings"});
  // The handlers take no argument, so the toggle's new state is dropped here; a handler has to
  // read it from the toggle kept in the menu.
  const auto add = [&](const char* text, const char* icon, void (Menu46::*changed)()) -> Toggle& {
    Toggle& toggle = AddToggle(page.Body, text, icon);
    toggle.Changed.Subscribe(menu, [&menu, changed](bool) { (menu.*changed)(); });
    return toggle;
  };
  menu.optSound = add("Mute all sound", "volume_off", &Menu46::onClickOptionSound);
  menu.optLefthand = add("Left hand (cars and boats)", "back_hand", &Menu46::onClickOptionLefthand);
  menu.optGreenBlood = add("Green blood", "water_drop", &Menu46::onClickGreenBlood);
  AddPrivacyButton(page.Body);
  AddBack(menu, page);
}

void AddAbout(Menu46& menu) {
  const DialogParts page = AddPage(menu, Screen::About, {.Title = "ABOUT", .Icon = "info"});
  AddText(page.Body,
          "One island, 52 vehicles and 20 missions.\nWin stars and coins to unlock them all.");
  AddBack(menu, page);
  // Each link appears only if the studio has that page, so the row may hold BACK alone.
  if (HasStudioPage("facebook"))
    AddAction(page.Buttons, {.Icon = "thumb_up"}, menu, &Menu46::onClickFB);
  if (HasStudioPage("youtube"))
    AddAction(page.Buttons, {.Icon = "subscriptions"}, menu, &Menu46::onClickYT);
  if (HasStudioPage("instagram"))
    AddAction(page.Buttons, {.Icon = "photo_camera"}, menu, &Menu46::onClickINSTA);
}

/// Behind the hidden gate, which is there only in developer mode.
void AddDeveloperScreen(Menu46& menu) {
  Object& tools = menu.Owner().AddChild("Developer");
  tools.Add<ActiveInDebug>();
  tools.Add<TakeScreenshot>();
  // The page's buttons call this gate and not the menu, although the page hangs from the menu's
  // root and not from the tools. The page itself is built in every mode.
  auto& gate = tools.Add<DebugActivator>();
  gate.myMenu = menu;

  const DialogParts page = AddPage(menu, Screen::Debug, {.Title = "DEVELOPER", .Icon = "build"});
  AddAction(page.Body, {.Text = "MEDIATION TEST", .Icon = "travel_explore"}, gate,
            &DebugActivator::OnClickMediationTest);
  AddAction(page.Body, {.Text = "TEST NOTIFICATION", .Icon = "notifications"}, gate,
            &DebugActivator::OnClickTestNotification);
  AddAction(page.Body, {.Text = "RESET ALL", .Icon = "delete_forever", .Kind = Negative}, gate,
            &DebugActivator::OnClickResetAll);
  AddAction(page.Body, {.Text = "TEXTURE PAINTER", .Icon = "brush"}, gate,
            &DebugActivator::OnClickTexturePainter);
  AddBack(menu, page);
}

/// The publisher's other games, on a tall tile; its quit part asks before the game closes, beside
/// a tall tile too.
void AddPub(Menu46& menu) {
  // Two dialogs share this screen, so it is entered by hand as a bare area, and each dialog's root
  // is kept in a field of its own to be switched separately.
  Object& screen = AddArea(menu.Owner(), "Pub");
  menu.Screens[Screen::Pub] = screen;
  const Anchoring beside = Anchoring::At(anchor::kRight, {-40, 0}, {210, 420});

  const DialogParts games = AddDialog(screen, {.Title = "TOP GAMES", .Icon = "sports_esports"});
  menu.uiPubIas = games.Root;
  AddText(games.Body,
          "More games from the makers of Vandrel.\nTap a poster to see it in the store.");
  AddBack(menu, games);
  AddPromoTile(games.Root, beside, IASAdSize::Tall);

  const DialogParts quit = AddDialog(
      screen, {.Title = "QUIT", .Icon = "power_settings_new", .Banner = Raised(kCoral, kBrick)});
  menu.uiPubQuit = quit.Root;
  AddLabel(quit.Body, "Do you really want to leave the island?", kHeading, Sized(0, 70));
  // Builds one row of answers, with or without RATE between NO and YES. Both rows are made in
  // advance and differ in that button alone, so the choice between them can wait until the
  // question is asked; showRate tells whether there is a page to rate on. NO carries the back keys
  // in both rows, so they are not meant to be active together.
  const auto add_answers = [&](bool rate) -> Object& {
    Object& row =
        AddArea(quit.Buttons, rate ? "Answers and rating" : "Answers", Sized(0, kControlHeight));
    MakeRow(row, 1.5f * kGap).HugsChildren = true;
    AddAction(row, {.Text = "NO", .Kind = Primary, .Keys = kBackKeys, .Where = Sized(170)}, menu,
              &Menu46::onClickQuitNo);
    if (rate) {
      AddAction(row, {.Text = "RATE", .Icon = "star", .Kind = Positive, .Where = Sized(170)}, menu,
                &Menu46::onClickQuitRate);
    }
    AddAction(row, {.Text = "YES", .Kind = Negative, .Where = Sized(170)}, menu,
              &Menu46::onClickQuitYes);
    return row;
  };
  menu.uiPubQuitYN = add_answers(false);
  menu.uiPubQuitYNR = add_answers(true);
  menu.showRate = HasRatePage();
  AddPromoTile(quit.Root, beside, IASAdSize::Tall);
}

void AddConsent(Menu46& menu) {
  const DialogParts page =
      AddPage(menu, Screen::AdUnpersonalised, {.Title = "ADVERTS", .Icon = "privacy_tip"});
  AddText(page.Body,
          "Adverts keep this game free. The next screen lets you choose how they use your data.");
  Object& choice = AddArea(page.Body, "Choice", Sized(0, 110));
  MakeColumn(choice);
  choice.SetActive(false);
  menu.personalisationCheckboxGO = choice;
  menu.personalisationToggle = AddToggle(choice, "Personalised adverts", "ads_click");
  // Set before the handler is subscribed, so that this first value is not taken for a change by
  // the player.
  menu.personalisationToggle->SetOn(true);
  menu.personalisationToggle->Changed.Subscribe(
      menu, [&menu](bool) { menu.onClickPersonalisationCheckbox(); });
  menu.AgreeTexts = {AddText(choice, "Adverts may follow your interests.", kCaption).Owner()};
  menu.DisagreeTexts = {
      AddText(choice, "You will see as many adverts, but less fitting ones.", kCaption).Owner()};
  // Called once by hand, after the toggle and both lists of texts are in place, so that the texts
  // can match the toggle from the start.
  menu.onClickPersonalisationCheckbox();
  AddAction(page.Buttons, {.Text = "CONTINUE", .Kind = Primary}, menu,
            &Menu46::onClickAdUnpersonalised);
  AddAction(page.Buttons, {.Text = "MANAGE"}, menu, &Menu46::onClickPersonalisationManage);
}

void AddSpinner(Object& parent, const Anchoring& where) {
  AddIcon(parent, "autorenew", where, kSky).Owner().Add<RotateLoading>().Speed = -240;
}

// Nothing here can be pressed, so the splash stays until code selects another screen.
void AddSplash(Menu46& menu) {
  Object& screen = AddScreen(menu, Screen::SplashLoading, "Splash");
  AddLogo(screen, anchor::kCentre, {0, 50});
  AddSpinner(screen, Anchoring::At(anchor::kCentre, {0, -110}, Vec2(64)));
}

// The icon reaches from 18 to 82 below the card's top, and the text begins at 86. With 12 kept
// free at the bottom, 92 of the card's 190 are left for the lines.
void AddTip(Object& row, const char* icon, Color ink, const char* text) {
  Object& card = AddImage(row, "Tip", {.Back = kPanel}, Sized(300, 190)).Owner();
  AddIcon(card, icon, Anchoring::At(anchor::kTop, {0, -18}, Vec2(64)), ink);
  AddLabel(card, text, kBody, Anchoring::Fill({18, 12, 18, 86}));
}

void AddLoading(Menu46& menu) {
  Object& screen = AddScreen(menu, Screen::Loading, "Loading");
  screen.Add<Modal>();
  AddLogo(screen, anchor::kCentre, {0, 220});
  // Three tips of 300 with two gaps of 20 come to 940 of these 960.
  Object& tips = AddArea(screen, "Tips", Sized(960, 190));
  MakeRow(tips, 20);
  AddTip(tips, "directions_walk", kSky,
         "Walk up to any <color=orange>vehicle</color> to take it for a ride.");
  AddTip(tips, "flag", kCoral,
         "Follow the arrow under the map to your next <color=orange>mission</color>.");
  AddTip(tips, "star", kSun, "90 <color=orange>stars</color> are hidden round the island.");

  // The progress text, the request to wait and the GO button all lie in this one place, so they
  // are meant to be shown in turn.
  const Anchoring below = Anchoring::At(anchor::kCentre, {0, -190}, {300, 84});
  menu.Loading = AddLabel(screen, "", OverScenery(kTitle), below);
  menu.BtPleasewait = AddLabel(screen, "PLEASE WAIT", OverScenery(kTitle), below).Owner();
  menu.BtGo = AddAction(screen,
                        {.Text = "GO",
                         .Icon = "play_arrow",
                         .Kind = Primary,
                         .Keys = {Key::Enter, Key::PadA},
                         .Where = below},
                        menu, &Menu46::OnClickPlay)
                  .Owner();
  Button& home = AddAction(screen,
                           {.Icon = "home",
                            .Keys = kBackKeys,
                            .Where = Anchoring::At(anchor::kTopLeft, {16, -12}, Vec2(56))},
                           menu, &Menu46::OnClickPlayAbort);
  home.Focusable = false;  // or a press meant for GO would go home
  menu.BtHome = home.Owner();
}

}  // namespace

Menu46& AddMenuScreens(Object& scene) {
  Object& root = scene.AddChild("Menu");
  MakeCanvas(root);
  auto& menu = root.Add<Menu46>();
  auto& music = root.Add<AudioSource>();
  music.Clip = Cues().MenuTune;
  music.Loop = true;
  music.Volume = 0.5f;

  menu.background = AddImage(root, "Veil", {});
  menu.background2 = {
      .Back = Plate{.Fill = kOcean.WithAlpha(0.25f), .FillBelow = kNight.WithAlpha(0.7f)}};
  AddMainScreen(menu);
  AddMissionInfo(menu);
  AddOptions(menu);
  AddAbout(menu);
  AddPub(menu);
  AddDeveloperScreen(menu);
  AddConsent(menu);
  AddSplash(menu);
  AddLoading(menu);
  menu.Screens[Screen::Buy] = AddShop(root).Owner();
  // This must follow the last entry in the table, or a screen entered later would miss being
  // switched off. Each entry has to hold an object, as it is used unchecked. The text prompt is
  // added afterwards, so the loop does not touch it.
  for (const auto& [screen, object] : menu.Screens) object->SetActive(false);
  menu.uiMissionInfo->SetActive(false);
  AddTextPrompt(root);
  return menu;
}

}  // namespace vandrel
