/*
 * Builds the corner map: a frame with a clipped window, in which a picture of the island, far
 * larger than the window, lies with markers for the car, the goal and two stars. The frame also
 * carries the MapGui that holds these pieces and the button that reports a press to the hub. The
 * holder of the missions' icons is a child of the picture, so it follows wherever the picture is
 * moved.
 */
#include "content/island/island.h"
#include "content/screens/game_screens.h"
#include "content/screens/symbols.h"
#include "ui/hud/map_gui.h"
#include "ui/manage_dialog.h"

namespace vandrel {
namespace {

using namespace theme;

constexpr Color kOpenSea = Color::Hex(0x1c5fa8);

Image& AddMarker(Object& window, const char* icon, Color ink, float size) {
  Sprite sprite = IconSprite(icon, ink);
  sprite.Back = Plate{.Fill = kNight.WithAlpha(0.7f), .Radius = Plate::kRound};
  sprite.IconShare = 0.8f;
  return AddImage(window, icon, sprite, Anchoring::Centred(Vec2(size)));
}

void AddMarkers(MapGui& map, Object& window) {
  // The pivot at the left end lets the way grow from its start as its length is set, and turn
  // about that point. Its length is 0 until then.
  Anchoring from_its_start = Anchoring::Centred({0, 7});
  from_its_start.Pivot = anchor::kLeft;
  map.myLineDestUI = ElementOf(AddImage(
      window, "Way", {.Back = Plate{.Fill = kAmber.WithAlpha(0.8f), .Radius = Plate::kRound}},
      from_its_start));
  map.myDestUI = AddMarker(window, "flag", kAmber, 22).Owner();
  map.Star1UI = AddMarker(window, "star", kSun, 20).Owner();
  map.Star2UI = AddMarker(window, "star", kSun, 20).Owner();
  map.car = ElementOf(AddMarker(window, "navigation", kWhite, 24));
}

void AddDistance(MapGui& map, Object& frame) {
  Object& tag = AddImage(frame, "Distance", {.Back = Rounded(kPanel)},
                         Anchoring::At(anchor::kBottomLeft, {6, 6}, {116, 34}))
                    .Owner();
  map.myFlecheUI =
      AddIcon(tag, "navigation", Anchoring::At(anchor::kCentre, {-39, 0}, Vec2(26)), kSun).Owner();
  map.textDistance = AddLabel(tag, "", kFigure, Anchoring::Fill({34, 2, 8, 2}));
}

}  // namespace

Object& AddMap(ManageDialog& hub) {
  Object& frame =
      AddImage(*hub.CanvasIngame, "Map", {.Back = Plate{.Fill = kOpenSea, .Radius = kRadius}},
               Anchoring::At(anchor::kTopRight, {-11, -11}, Vec2(180)))
          .Owner();
  auto& map = frame.Add<MapGui>();
  map.myRoot = ElementOf(frame);
  hub.myMap = map;

  Object& window = AddArea(frame, "Window");
  // The window clips and the frame does not, so the 700 wide picture is cut to the frame's 180
  // while the rim and the distance tag stay whole.
  ElementOf(window).ClipsChildren = true;
  ElementOf(window).ClipRadius = kRadius;
  map.myMap = ElementOf(
      AddImage(window, "Island", {.Picture = IslandMap()}, Anchoring::Centred(Vec2(700))));
  Object& icons = AddArea(map.myMap->Owner(), "Missions");
  AddMarkers(map, window);

  AddImage(
      frame, "Rim",
      {.Back = Plate{
           .Fill = kClear, .Radius = kRadius, .EdgeWidth = 2.5f, .Edge = kWhite.WithAlpha(0.9f)}});
  AddDistance(map, frame);
  auto& button = frame.Add<Button>();
  // A scale of 1 keeps the map at its size while it is pressed.
  button.Look.PressedScale = 1;
  button.Clicked.Subscribe(hub, &ManageDialog::OnClickMapBT);
  AddShortcut(frame, {Key::M, Key::PadSelect});
  return icons;
}

}  // namespace vandrel
