#pragma once

#include <string>

#include "content/kit/theme.h"

namespace vandrel {

/// Turns the object into the root of a screen.
Canvas& MakeCanvas(Object& root, int sort_order = 0);

/// A bare rectangle, to group things or to carry a component of the game.
Object& AddArea(Object& parent, std::string name, const Anchoring& where = Anchoring::Fill());

/// Of anything that these builders return.
Element& ElementOf(const Object& object);
Element& ElementOf(const Component& component);

Layout& MakeRow(Object& object, float gap = theme::kGap);
/// Its children take its whole width, from the top down.
Layout& MakeColumn(Object& object, float gap = theme::kGap);
Layout& MakeGrid(Object& object, Vec2 cell, float gap = theme::kGap);

Image& AddImage(Object& parent, std::string name, Sprite sprite,
                const Anchoring& where = Anchoring::Fill());
Image& AddIcon(Object& parent, std::string icon, const Anchoring& where, Color ink = kWhite);
/// It stops presses from reaching what lies behind it.
Object& AddPanel(Object& parent, std::string name, const Anchoring& where,
                 const Plate& plate = theme::kPanel);

/// Text that is fitted into a box.
Label& AddLabel(Object& parent, std::string text, const TextStyle& style,
                const Anchoring& where = Anchoring::Fill());
/// Text in a row or a column, which takes the room that it needs.
Label& AddText(Object& parent, std::string text, const TextStyle& style = theme::kBody);

/// A pill with an icon and a figure, such as a balance. It is as wide as they need.
Label& AddChip(Object& parent, std::string icon, Color icon_ink, std::string text,
               Vec2 point = anchor::kCentre, Vec2 offset = {0, 0});

/// Set the FillAmount of what it returns, whose parent is the bar's frame.
Image& AddBar(Object& parent, const Anchoring& where, Color top = theme::kLeaf,
              Color bottom = theme::kForest);
/// A ring that fills clockwise.
Image& AddDial(Object& parent, const Anchoring& where, Color ink = theme::kSun);

}  // namespace vandrel
