/*
 * Builds two screens for choosing, one for vehicles inside a ManageDialog hub and one for
 * characters on a canvas of its own. The functions make the objects, store them in the fields of a
 * Picker component, and subscribe the buttons to its methods; what happens on a press is left to
 * the picker. The unlock panel, the shelf along the bottom edge and the rim for a chosen card are
 * shared by the two. They differ in how the shelf is filled: the vehicle picker is handed a
 * template for its tiles and starts with an empty strip, while the character picker gets finished
 * vignettes, one for each row of CharacterRows().
 */
#include "content/screens/picker_screens.h"

#include "content/player/characters.h"
#include "content/screens/cues.h"
#include "content/screens/symbols.h"
#include "player/widgets/pads.h"
#include "ui/manage_dialog.h"
#include "ui/pickers/character_ui.h"
#include "ui/pickers/selection_ui.h"

namespace vandrel {
namespace {

using namespace theme;

// The height also serves the character cards, which are 140 wide. Of the strip's 186 units a card
// leaves 36 free, so a larger tile needs a higher strip.
constexpr Vec2 kTileSize{225, 150};
// Buttons and text above the shelf are placed from this height, so they move along when it
// changes.
constexpr float kStripHeight = 186;
// The fill is clear because the rim lies on a card whose picture has to show through; only the
// edge is seen.
constexpr Plate kChosenRim{.Fill = kClear, .Radius = kRadius, .EdgeWidth = 4, .Edge = kSun};

const Anchoring kBackCorner = Anchoring::At(anchor::kTopLeft, {16, -12}, Vec2(56));

// Fills the fields that belong to the Picker base, so the same panel works for SelectionUI and
// CharacterUI. The panel is given no height of its own: it is 0 here and HugsChildren lets it grow
// with what it holds, so hiding a button also makes it shorter.
void AddUnlockPanel(Picker& picker, Object& screen) {
  Object& panel = AddPanel(screen, "Unlock", Anchoring::At(anchor::kLeft, {kMargin, 70}, {260, 0}));
  Layout& column = MakeColumn(panel, 6);
  column.Padding = Insets::All(20);
  column.HugsChildren = true;

  picker.UnlockPannel = panel;
  picker.UnlockImg = AddImage(AddRow(panel, 60), "Rule", {}, Sized(60, 60));
  picker.UnlockLineKey = AddText(panel, "", Inked(kAction, kMist));
  picker.UnlockLineValue = AddLabel(panel, "", kTitle, Sized(0, 48));
  // The two buttons below answer to the same keys, so one key means "unlock" whichever way is on
  // offer. They have to be shown one at a time, or a press would be ambiguous.
  const std::vector<Key> keys{Key::U, Key::PadX};
  picker.UnlockCashBT =
      AddAction(panel,
                {.Text = "BUY", .Icon = "lock_open", .Kind = ButtonKind::Positive, .Keys = keys},
                picker, &Picker::OnClickUnlockCash)
          .Owner();
  picker.UnlockAdsBT =
      AddAction(
          panel,
          {.Text = "WATCH", .Icon = "smart_display", .Kind = ButtonKind::Positive, .Keys = keys},
          picker, &Picker::OnClickAdsRewxard)
          .Owner();
  // The picture and the two lines of text above start out blank. These sprites are made once here,
  // so that the picker can swap them in without building any itself.
  picker.imgStar = StarSprite(true);
  picker.imgCash = IconSprite(kCoinIcon, kAmber);
  picker.imgTime = IconSprite("hourglass_top", kSky);
  picker.imgAds = IconSprite("smart_display", kLeaf);
  picker.audioLink = AddCue(picker.Owner(), Cues().PickUp);
  picker.Header = AddBalances(screen, anchor::kTopRight);
}

// Square corners, since the shelf runs the whole width of the screen's lower edge. It comes back
// empty: one caller puts a scroll list in it, the other a row of cards.
Object& AddShelf(Object& screen) {
  return AddPanel(screen, "Shelf", Anchoring::AlongBottom(kStripHeight), Rounded(kPanel, 0));
}

// The body of the template that AddVehiclePicker hands over. The component sits on the root and
// the card below it, and the root is given the card's size, so that a layout which places the root
// leaves the right room for the card.
void BuildVehicleTile(Object& root) {
  root.Add<Element>().Place(Anchoring::Centred(kTileSize));
  auto& tile = root.Add<VehicleSelectionPrefabUI>();
  Button& button = AddCard(root, "Tile", kTileSize);
  button.Clicked.Subscribe(tile, &VehicleSelectionPrefabUI::OnClickSelect);

  Object& card = button.Owner();
  // The 30 units left free at the bottom are for the name, whose band is 34 high and so overlaps
  // the picture by 4.
  tile.ImageVehicle = AddImage(card, "Picture", {}, Anchoring::Fill({4, 30, 4, 2}));
  tile.Name = AddLabel(card, "", kBody, Anchoring::AlongBottom(34, Insets::Sides(8, 2)));
  tile.RecommendedObj =
      AddIcon(card, "thumb_up", Anchoring::At(anchor::kTopLeft, {10, -10}, Vec2(24)), kLeaf)
          .Owner();

  Object& lock = AddImage(card, "Lock", {.Back = kGroove},
                          Anchoring::At(anchor::kTopRight, {-8, -8}, {122, 32}))
                     .Owner();
  tile.UnlockCanvas = lock;
  AddIcon(lock, "lock", Anchoring::At(anchor::kLeft, {7, 0}, Vec2(18)), kMist);
  tile.UnlockImg = AddImage(lock, "Rule", {}, Anchoring::At(anchor::kRight, {-6, 0}, Vec2(22)));
  // The padlock covers 7 to 25 from the left and the picture the last 28 on the right, so insets
  // of 28 and 31 keep the text 3 units clear of each. That leaves 63 of the 122 units for the
  // figure.
  tile.UnlockText = AddLabel(lock, "", kFigure, Anchoring::Fill({28, 3, 31, 3}));
  tile.SelectSprite = AddImage(card, "Chosen", {.Back = kChosenRim}).Owner();
}

/// From the head to the waist, on a clear background.
Sprite PortraitOf(int character) {
  // A model made only to be photographed: it is built, pictured and destroyed within this call,
  // and the texture is what remains.
  Object& sitter = Instantiate(
      {"Sitter", [&](Object& root) {
         // The camera stands at negative z. 200 degrees is a half turn and 20 more, which shows
         // the figure slightly from the side.
         MakeCharacterFigure(root.AddChild("Figure", kZero, AngleAxis(200, kUp)), character);
         // Switched off so that the model does not appear in the running scene; the photograph is
         // taken of the object passed to it.
         root.SetActive(false);
       }});
  const Picture picture = Graphics::Get().Photograph(sitter, {.From = {{0, 1.42f, -1.9f}}});
  // Destroyed at once, so that models do not pile up while the caller makes one portrait after
  // another.
  sitter.DestroyNow();
  return {.Picture = MakeTexture(picture), .KeepsAspect = true};
}

// Adds one character's card to the row and returns the entry for CharacterUI::AllChars, which the
// caller has to append. The press carries the character's id and not its place in the row, so the
// order of cards can change freely.
CharacterUIOne AddVignette(CharacterUI& picker, Object& row, const CharacterRow& character) {
  Button& button = AddCard(row, character.Name, {140, kTileSize.y});
  button.Clicked.Subscribe(picker, [&picker, id = character.Id] { picker.OnClickVignette(id); });
  Object& card = button.Owner();
  AddImage(card, "Portrait", PortraitOf(character.Id), Anchoring::Fill({4, 34, 4, 4}));
  AddLabel(card, character.Name, kBody, Anchoring::AlongBottom(34, Insets::Sides(8, 2)));
  // Members in braces are initialised in the order written, so the image for the rim is added to
  // the card before the padlock. It has no sprite yet; the rim is kept in the picker's
  // imgActiveSel.
  return {.UnlockType = character.UnlockType,
          .UnlockValue = character.UnlockValue,
          .Vignette = AddImage(card, "Chosen", {}),
          .Lock = AddIcon(card, "lock", Anchoring::At(anchor::kTopRight, {-8, -8}, Vec2(26)), kMist)
                      .Owner()};
}

}  // namespace

// The picker component goes on a child of the hub's object and its visible parts on the hub's menu
// canvas. The hub receives a reference to each, since neither leads to the other by ownership.
void AddVehiclePicker(ManageDialog& hub) {
  auto& picker = hub.Owner().AddChild("Vehicle picker").Add<SelectionUI>();
  hub.mySelection = picker;

  // Switched off before it gets its camera, so that building the picker does not change the view.
  Object& camera = picker.Owner().AddChild("Showroom camera");
  camera.SetActive(false);
  camera.Add<Camera>();
  picker.myCamera = camera.Add<ShowroomCamera>();
  picker.myCamera->Lift = 4;

  Object& screen = AddArea(*hub.CanvasMenu, "Vehicle picker");
  hub.CanvasSelection = screen;
  picker.Strip = AddScrollList(AddShelf(screen), ScrollAxis::Horizontal,
                               Anchoring::Fill(Insets::Sides(14, 6)));
  // The picker sizes the strip from its tiles, which start at its left.
  Layout& strip = *picker.Strip->Content->Owner().Get<Layout>();
  // With hugging left on, the layout would set the strip's width itself and undo the picker's.
  strip.HugsChildren = false;
  strip.Align = anchor::kLeft;
  picker.VehicleSelectionPrefab = {"Vehicle", BuildVehicleTile};
  AddUnlockPanel(picker, screen);

  // Leaving and going end in the same method: false here means back, true on the GO button means
  // go.
  AddAction(screen, {.Icon = "arrow_back", .Keys = {Key::Escape, Key::PadB}, .Where = kBackCorner},
            picker, [&picker] { picker.OnClickGo(false); });
  // Its offset is 76 above that of the GO button, which is 72 high, so 4 units stay free between
  // them.
  picker.txtGoMission =
      AddLabel(screen, "", OverScenery(kTitle),
               Anchoring::At(anchor::kBottomRight, {-kMargin, kStripHeight + 100}, {250, 44}));
  screen.Add<Modal>().FirstFocus = AddAction(
      screen,
      {.Text = "GO",
       .Icon = "play_arrow",
       .Kind = ButtonKind::Primary,
       .Keys = {Key::E, Key::PadY},
       .Where = Anchoring::At(anchor::kBottomRight, {-kMargin, kStripHeight + 24}, {250, 72})},
      picker, [&picker] { picker.OnClickGo(true); });
}

CharacterUI& AddCharacterPicker(Object& scene) {
  Object& screen = scene.AddChild("Character picker");
  MakeCanvas(screen);
  screen.Add<Modal>();
  auto& picker = screen.Add<CharacterUI>();
  picker.SetOrder(1);  // its panel and vignettes wake first
  picker.ctrlCenterPad = AddArea(screen, "Turntable").Add<CtrlCenterPad>();
  picker.imgActiveSel = {.Back = kChosenRim};

  Object& shelf = AddShelf(screen);
  MakeRow(shelf);
  // Each pass builds and photographs a model, so the time to set up this screen grows with the
  // number of characters.
  for (const CharacterRow& character : CharacterRows()) {
    picker.AllChars.push_back(AddVignette(picker, shelf, character));
  }
  AddUnlockPanel(picker, screen);
  AddLabel(screen, "CHARACTERS", OverScenery(Aligned(kTitle, anchor::kLeft)),
           Anchoring::At(anchor::kTopLeft, {90, -12}, {400, 56}));

  // Makes the handler for a button that leaves for another scene. The handler keeps the bare
  // pointer, so the name has to outlive the button, as string literals do.
  const auto go_to = [](const char* name) {
    return [name] {
      PlayClick();
      Scenes::Load(name);
    };
  };
  AddAction(
      screen,
      {.Icon = "arrow_back", .Keys = {Key::Escape, Key::Back, Key::PadB}, .Where = kBackCorner},
      picker, go_to("Menu"));
  AddAction(
      screen,
      {.Text = "PLAY",
       .Icon = "play_arrow",
       .Kind = ButtonKind::Primary,
       .Keys = {Key::E, Key::PadY},
       .Where = Anchoring::At(anchor::kBottomRight, {-kMargin, kStripHeight + 24}, {250, 72})},
      picker, go_to("FreeFlight"));
  return picker;
}

}  // namespace vandrel
