#pragma once

#include "content/island/models.h"

namespace vandrel::landscaping {

/// The walls of a facade repeat after this many bays and storeys.
inline constexpr int kBaysToATile = 8;

/// The wall between windows is a little darker than its paint, so that their frames stand out.
inline constexpr float kWallShade = 0.96f;

/// The solid of one shape of a model's list of parts, in the part's own space.
Solid SolidOfPart(const Table& part);

/// The skins of such a shape, in its own space.
std::vector<Model::Skin> SkinsOfPart(const Table& part, Color paint);

/// Adds a flat face whose corners run clockwise. A four-cornered one spans `tiles` of its texture.
void AddFace(Mesh& mesh, std::initializer_list<Vec3> corners, Color paint, Vec2 tiles = Vec2(0));

}  // namespace vandrel::landscaping
