#pragma once

// The GLSL of the scene. Positions are on world axes with the eye as their origin. Light is summed
// in screen colours: it costs nothing, and surfaces come out as they were painted.

#include "platform/math.h"
#include "platform/render/render_quality.h"

namespace vandrel {

/// What every program knows of the frame. It mirrors kFrameBlock.
struct FrameUniforms {
  struct Lamp {
    Vec4 Place;  ///< w: 1 / range squared
    Vec4 Cone;   ///< the axis, scaled so that dot(xyz, direction) + w is the cone's strength
    Vec4 Tint;
  };

  Mat4 ToClip;
  Mat4 ToShadow;
  Vec4 Eye;    ///< its place in the world; w: the number of lamps
  Vec4 ToSun;  ///< w: the width of a shadow texel
  Vec4 Sunlight, SkyLight, GroundLight;
  Vec4 Zenith, Horizon, SunwardHorizon;
  Vec4 Sunward;  ///< ToSun, made level
  Vec4 Haze;     ///< x: exponent per metre squared; y, z: slope and offset of the far plane's fade
  Lamp Lamps[RenderQuality::kMostLamps];
};

inline constexpr char kFrameBlock[] = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

struct Lamp { vec4 place; vec4 cone; vec4 tint; };

layout(std140) uniform Frame {
  mat4 uToClip;
  mat4 uToShadow;
  vec4 uEye;
  vec4 uToSun;
  vec4 uSunlight, uSkyLight, uGroundLight;
  vec4 uZenith, uHorizon, uSunwardHorizon;
  vec4 uSunward;
  vec4 uHaze;
  Lamp uLamps[4];
};

uniform vec4 uValues[6];
)";
static_assert(RenderQuality::kMostLamps == 4);

/// What both stages, and so every Shade(), have to work with. PASSED is `out` or `in`.
inline constexpr char kSceneLibrary[] = R"(
PASSED vec3 vPosition;
PASSED vec3 vNormal;
PASSED vec2 vUv;
PASSED vec4 vTint;
PASSED vec4 vHaze;  // for SPRITE: the haze's share of the colour, and the surface's

uniform sampler2D uTexture0, uTexture1, uTexture2;
uniform sampler2DShadow uShadowMap;

float gDistance;  // from the eye
vec3 gSight;      // the direction from the eye

void TakeSight() {
  float square = dot(vPosition, vPosition) + 1e-8;
  float inverse_distance = inversesqrt(square);
  gDistance = square * inverse_distance;
  gSight = vPosition * inverse_distance;
}

vec3 WorldPosition() { return vPosition + uEye.xyz; }

vec3 SkyColor(vec3 direction) {
  float sunward = dot(direction.xz, uSunward.xz) * 0.5 + 0.5;
  vec3 horizon = mix(uHorizon.rgb, uSunwardHorizon.rgb, sunward * sunward * sunward);
  // Downwards it turns blue again, as the land does under deep air.
  float low = 1.0 - max(direction.y, -0.25 * direction.y);
  low *= low;
  return mix(uZenith.rgb, horizon, low * low);
}

// How much of this surface shows through the haze.
float Clearness() {
  float fade = clamp(gDistance * uHaze.y + uHaze.z, 0.0, 1.0);
  return exp2(gDistance * gDistance * uHaze.x) * fade * fade * (3.0 - 2.0 * fade);
}

vec3 Hazed(vec3 color) { return mix(SkyColor(gSight), color, Clearness()); }

// 0 in shadow, 1 in the sun.
float SunShare(vec3 normal) {
#ifdef SHADOWED
  vec3 place = (uToShadow * vec4(vPosition + normal * (1.5 * uToSun.w), 1.0)).xyz;
  vec3 edge = abs(place);
  float outside = clamp(max(max(edge.x, edge.y), edge.z) * 5.0 - 4.0, 0.0, 1.0);
  return mix(texture(uShadowMap, place * 0.5 + 0.5), 1.0, outside);
#else
  return 1.0;
#endif
}

vec3 Lamplight(vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef LAMPLIT
  for (int i = 0; i < int(uEye.w); ++i) {
    vec3 offset = uLamps[i].place.xyz - vPosition;
    float square = dot(offset, offset) + 1e-4;
    vec3 to_lamp = offset * inversesqrt(square);
    float falloff = max(1.0 - square * uLamps[i].place.w, 0.0);
    float cone = clamp(dot(uLamps[i].cone.xyz, to_lamp) + uLamps[i].cone.w, 0.0, 1.0);
    // Wrapped round a little, or a beam that skims the ground would hardly show.
    float facing = clamp(dot(normal, to_lamp) * 0.7 + 0.45, 0.0, 1.0);
    sum += uLamps[i].tint.rgb * (falloff * falloff * cone * facing);
  }
#endif
  return sum;
}

// All the light that falls on a matt surface.
vec3 Daylight(vec3 normal, float sun_share) {
  return mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) +
         uSunlight.rgb * (max(dot(normal, uToSun.xyz), 0.0) * sun_share) + Lamplight(normal);
}

// Close to pow(cosine, sharpness), at a fraction of the cost.
float Highlight(float cosine, float sharpness) {
  float lobe = max(1.0 - (1.0 - cosine) * sharpness * 0.25, 0.0);
  lobe *= lobe;
  return lobe * lobe;
}
)";

// A software driver runs vertices on one core and pixels on all, so meshes are lit by the pixel.
// Sprites lie many deep, and are lit here.
inline constexpr char kSceneVertex[] = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4x3 aToEye;
layout(location = 8) in vec4 aCopyTint;

uniform vec4 uTint;
uniform vec4 uPatternPlace;

void main() {
  vPosition = aToEye * vec4(aPosition, 1.0);
#if !defined(CASTER) || defined(CUTOUT)
  vec3 scale_squared =
      vec3(dot(aToEye[0], aToEye[0]), dot(aToEye[1], aToEye[1]), dot(aToEye[2], aToEye[2]));
  vNormal = mat3(aToEye) * (aNormal / max(scale_squared, 1e-12));
  vUv = aUv * uPatternPlace.xy + uPatternPlace.zw;
  vTint = aTint * aCopyTint * uTint;
#ifdef SPRITE
  TakeSight();
#ifdef LIT
  vTint.rgb *= Daylight(normalize(vNormal), 1.0);
#endif
  vHaze = vec4(SkyColor(gSight) * (1.0 - Clearness()), Clearness());
#endif
#endif
#ifdef CASTER
  gl_Position = uToShadow * vec4(vPosition, 1.0);
#else
  gl_Position = uToClip * vec4(vPosition, 1.0);
#endif
}
)";

/// The Shade() of every material that brings none. uValues[0] is its emission; uValues[1] its
/// shine and the sharpness of its highlight.
inline constexpr char kPlainShade[] = R"(
vec4 Shade() {
  vec4 color = vTint;
#ifdef PATTERN
  color *= texture(uTexture0, vUv);
#endif
#ifdef LIT
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  normal = gl_FrontFacing ? normal : -normal;
#endif
  float sun_share = SunShare(normal);
  color.rgb *= Daylight(normal, sun_share);
#ifdef SHINY
  vec3 mirrored = reflect(gSight, normal);
  float grazing = 1.0 - abs(dot(gSight, normal));
  vec3 surroundings = mix(uGroundLight.rgb * 0.6, SkyColor(mirrored),
                          clamp(mirrored.y * 6.0 + 0.8, 0.0, 1.0));
  float mirror = uValues[1].x * (uValues[1].x * 0.22 + 0.6 * grazing * grazing * grazing);
  float glint = Highlight(dot(mirrored, uToSun.xyz), uValues[1].y) * uValues[1].x * sun_share;
  color.rgb = mix(color.rgb, surroundings, mirror) + uSunlight.rgb * (glint * 1.6);
  color.a = min(color.a * (1.0 + mirror + 2.0 * glint), 1.0);
#endif
#endif
#ifdef EMISSION_PATTERN
  color.rgb += uValues[0].rgb * texture(uTexture1, vUv).rgb;
#else
  color.rgb += uValues[0].rgb;
#endif
#ifdef ADDITIVE
  return vec4(color.rgb, color.a * Clearness());
#else
  return vec4(Hazed(color.rgb), color.a);
#endif
}
)";

inline constexpr char kSpriteShade[] = R"(
vec4 Shade() {
  vec4 color = vTint;
#ifdef PATTERN
  color *= texture(uTexture0, vUv);
#endif
#ifdef ADDITIVE
  return vec4(color.rgb, color.a * vHaze.a);
#else
  return vec4(color.rgb * vHaze.a + vHaze.rgb, color.a);
#endif
}
)";

inline constexpr char kFragmentMain[] = R"(
out vec4 oColor;

void main() {
  TakeSight();
  vec4 color = Shade();
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#if defined(CASTER)
  oColor = vec4(1.0);
#elif defined(SEE_THROUGH)
  oColor = color;
#else
  oColor = vec4(color.rgb, 1.0);
#endif
}
)";

}  // namespace vandrel
