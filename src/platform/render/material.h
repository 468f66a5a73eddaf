#pragma once

#include <array>
#include <memory>

#include "platform/render/texture.h"

namespace vandrel {

enum class Blend {
  Opaque,
  Cutout,    ///< opaque, with holes where alpha is below a half
  Alpha,     ///< see-through; drawn from far to near, and casts no shadow
  Additive,  ///< only brightens: flames, beams, sparks
};

/// A surface with a fragment program of its own, such as the terrain, the water or the sky.
struct Effect {
  /// GLSL that defines `vec4 Shade()`, with the help of what gl/shader_library.h offers. Its
  /// address names the program, so it must be a constant.
  const char* Source = nullptr;
  int Variant = 0;                        ///< VARIANT, for the preprocessor
  std::array<SharedTexture, 3> Textures;  ///< uTexture0 and so on
  std::array<Vec4, 6> Values{};           ///< uValues
};

// Land, water and sky are few triangles over many pixels. Drawn first, they keep a software
// driver's other cores busy while its main one works through the triangles of everything else.
inline constexpr int kGroundOrder = -3;
inline constexpr int kWaterOrder = -2;
inline constexpr int kBackdropOrder = -1;  ///< also puts it behind everything

/// How far each decal level comes forward, in pixels' worth of the surface's slope.
inline constexpr float kDecalPixels = 0.4f;

/// How a surface looks. Its colour is the product of the vertices' tint, `Tint` and `Pattern`.
struct Material {
  Color Tint = kWhite;
  SharedTexture Pattern;  ///< optional
  Vec2 PatternScale{1};   ///< multiplies the vertices' texture coordinates
  Vec2 PatternOffset{0};  ///< is then added to them

  Blend Blending = Blend::Opaque;
  bool Lit = true;  ///< when false it shows its plain colour by day and by night
  bool TwoSided = false;

  float Shine = 0;     ///< strength of highlight and sky reflection: paint 0.4, glass 1
  float Gloss = 0.6f;  ///< 0 spreads the highlight wide and 1 makes it a point

  Color Emission = kBlack;        ///< light of its own, added to the lit colour
  SharedTexture EmissionPattern;  ///< optional; multiplies Emission, laid out like Pattern
  bool EmitsOnlyAtNight = false;  ///< for windows and street lamps

  /// Among surfaces in one plane, the higher level shows at any distance without flicker: paving
  /// 1, markings 2, marks left on them 3. No gap between them is needed.
  int DecalLevel = 0;

  /// Opaque surfaces of a higher order are drawn later.
  int Order = 0;

  /// Replaces the colour, shine and emission above.
  std::shared_ptr<Effect> Custom;

  bool IsSeeThrough() const { return Blending == Blend::Alpha || Blending == Blend::Additive; }
};

/// A change to a shared material shows on everything that uses it.
using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace vandrel
