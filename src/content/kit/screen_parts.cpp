/*
 * Assembles the basic pieces of a screen, each as a child object with an Element for its place
 * and, where needed, an Image, Label or Layout. The builders stack: AddArea makes and places the
 * child, AddImage and AddLabel put a component on it, and panels, chips, bars and dials combine
 * those. They return the part that a caller is likely to change later, so a chip gives its label
 * and a bar its fill; the surrounding frame is reached through the object tree.
 */
#include "content/kit/screen_parts.h"

namespace vandrel {
namespace {

constexpr float kChipHeight = 44;
constexpr float kChipIcon = 28;
constexpr float kBarInset = 3;
constexpr float kDialWidth = 8;

Layout& MakeLayout(Object& object, Flow kind, float gap, Vec2 align) {
  Layout& layout = object.Add<Layout>();
  layout.Kind = kind;
  layout.Gap = gap;
  layout.Align = align;
  return layout;
}

// The middle is clear and only the edge is inked, so what lies behind shows through the hole.
Plate Ring(Color ink) {
  return {.Fill = kClear, .Radius = Plate::kRound, .EdgeWidth = kDialWidth, .Edge = ink};
}

}  // namespace

Canvas& MakeCanvas(Object& root, int sort_order) {
  root.Add<Element>();
  Canvas& canvas = root.Add<Canvas>();
  canvas.SortOrder = sort_order;
  return canvas;
}

Object& AddArea(Object& parent, std::string name, const Anchoring& where) {
  Object& area = parent.AddChild(std::move(name));
  // ElementOf needs this component, so an object made without AddArea or MakeCanvas must be given
  // its own Element first.
  area.Add<Element>().Place(where);
  return area;
}

Element& ElementOf(const Object& object) { return object.Need<Element>(); }
Element& ElementOf(const Component& component) { return ElementOf(component.Owner()); }

Layout& MakeRow(Object& object, float gap) {
  return MakeLayout(object, Flow::Row, gap, anchor::kCentre);
}

Layout& MakeColumn(Object& object, float gap) {
  Layout& column = MakeLayout(object, Flow::Column, gap, anchor::kTop);
  column.Stretches = true;
  return column;
}

Layout& MakeGrid(Object& object, Vec2 cell, float gap) {
  Layout& grid = MakeLayout(object, Flow::Grid, gap, anchor::kTop);
  grid.Cell = cell;
  return grid;
}

Image& AddImage(Object& parent, std::string name, Sprite sprite, const Anchoring& where) {
  Image& image = AddArea(parent, std::move(name), where).Add<Image>();
  image.Source = std::move(sprite);
  return image;
}

Image& AddIcon(Object& parent, std::string icon, const Anchoring& where, Color ink) {
  return AddImage(parent, "Icon", {.Icon = std::move(icon), .IconInk = ink}, where);
}

Object& AddPanel(Object& parent, std::string name, const Anchoring& where, const Plate& plate) {
  Object& panel = AddImage(parent, std::move(name), {.Back = plate}, where).Owner();
  // AddImage leaves this flag alone, so plain images and icons do not get it here.
  ElementOf(panel).BlocksPointer = true;
  return panel;
}

Label& AddLabel(Object& parent, std::string text, const TextStyle& style, const Anchoring& where) {
  Label& label = AddArea(parent, "Label", where).Add<Label>();
  label.Text = std::move(text);
  label.Style = style;
  return label;
}

Label& AddText(Object& parent, std::string text, const TextStyle& style) {
  // The size can be zero because HugsText makes the label take its size from the text.
  Label& label = AddLabel(parent, std::move(text), style, Anchoring::Centred({0, 0}));
  label.HugsText = true;
  return label;
}

Label& AddChip(Object& parent, std::string icon, Color icon_ink, std::string text, Vec2 point,
               Vec2 offset) {
  // The chip starts as a 44 by 44 square and its row widens it. Padding, icon and gap take 10 + 28
  // + 8 + 18 = 64, and the text adds its own width.
  Object& chip = AddImage(parent, "Chip", {.Back = theme::Rounded(theme::kGlass)},
                          Anchoring::At(point, offset, Vec2(kChipHeight)))
                     .Owner();
  Layout& row = MakeRow(chip, 8);
  row.Padding = {.Left = 10, .Right = 18};
  row.HugsChildren = true;
  AddIcon(chip, std::move(icon), Anchoring::Centred(Vec2(kChipIcon)), icon_ink);
  return AddText(chip, std::move(text), theme::kFigure);
}

Image& AddBar(Object& parent, const Anchoring& where, Color top, Color bottom) {
  Object& frame = AddImage(parent, "Bar", {.Back = theme::kGroove}, where).Owner();
  const Plate fill{.Fill = top, .FillBelow = bottom, .Radius = Plate::kRound};
  // The inset leaves a rim of groove all round: a bar 24 high has a fill 18 high.
  return AddImage(frame, "Fill", {.Back = fill}, Anchoring::Fill(Insets::All(kBarInset)));
}

Image& AddDial(Object& parent, const Anchoring& where, Color ink) {
  Object& frame = AddImage(parent, "Dial", {.Back = Ring(theme::kGroove.Fill)}, where).Owner();
  // Both rings have the same box and edge width, so the fill covers the groove exactly as it goes
  // round.
  Image& fill = AddImage(frame, "Fill", {.Back = Ring(ink)});
  fill.Fill = FillMethod::Clockwise;
  return fill;
}

}  // namespace vandrel
