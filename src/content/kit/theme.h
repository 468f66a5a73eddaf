#pragma once

#include "platform/canvas.h"

/// The one look of every screen. Lengths are design units.
namespace vandrel::theme {

// Palette

constexpr Color kNight = Color::Hex(0x0B2150);
constexpr Color kNavy = Color::Hex(0x1A4C9E);
constexpr Color kOcean = Color::Hex(0x1673E6);
constexpr Color kSky = Color::Hex(0x35B6FF);
constexpr Color kMist = Color::Hex(0xB5D2F2);  ///< for text that matters less
constexpr Color kSun = Color::Hex(0xFFD43B);
constexpr Color kAmber = Color::Hex(0xFF9D1C);
constexpr Color kLeaf = Color::Hex(0x6FE05A);
constexpr Color kForest = Color::Hex(0x1FA84F);
constexpr Color kCoral = Color::Hex(0xFF7261);
constexpr Color kBrick = Color::Hex(0xDE3546);

// Measures

constexpr float kGap = 12;
constexpr float kMargin = 24;  ///< from the window's edge, and inside a panel
constexpr float kRadius = 14;
constexpr float kPanelRadius = 24;
constexpr float kControlHeight = 60;  ///< enough for a thumb
constexpr Vec2 kButtonSize{220, kControlHeight};

// Type scale. Every style shrinks a little rather than spill out of its box.

constexpr TextStyle kHero{.Face = Typeface::Display,
                          .Size = 84,
                          .Wrap = false,
                          .MinScale = 0.5f,
                          .LineHeight = 1.1f,
                          .ShadowOffset = {0, -4},
                          .ShadowInk = kNight.WithAlpha(0.35f)};
constexpr TextStyle kTitle{.Face = Typeface::Display,
                           .Size = 36,
                           .Wrap = false,
                           .MinScale = 0.5f,
                           .Tracking = 0.02f,
                           .ShadowOffset = {0, -2},
                           .ShadowInk = kNight.WithAlpha(0.3f)};
constexpr TextStyle kHeading{.Face = Typeface::Bold, .Size = 26, .MinScale = 0.6f};
constexpr TextStyle kAction{
    .Face = Typeface::Display, .Size = 24, .Wrap = false, .MinScale = 0.6f, .Tracking = 0.03f};
constexpr TextStyle kBody{
    .Face = Typeface::Medium, .Size = 21, .MinScale = 0.7f, .LineHeight = 1.35f};
constexpr TextStyle kCaption{.Face = Typeface::Medium, .Size = 16, .Ink = kMist, .MinScale = 0.8f};
constexpr TextStyle kFigure{
    .Face = Typeface::Condensed, .Size = 26, .Wrap = false, .MinScale = 0.6f};

constexpr TextStyle Aligned(TextStyle style, Vec2 point) {
  style.Align = point;
  return style;
}

constexpr TextStyle Inked(TextStyle style, Color ink) {
  style.Ink = ink;
  return style;
}

/// For text with no panel behind it, which must read against snow as well as sea.
constexpr TextStyle OverScenery(TextStyle style) {
  style.OutlineWidth = 1.2f + style.Size / 30;
  style.OutlineInk = kNight;
  return style;
}

// Surfaces

/// A glossy face that stands up from the screen: buttons, badges, the fill of a bar.
constexpr Plate Raised(Color top, Color bottom, float radius = kRadius) {
  return {.Fill = top,
          .FillBelow = bottom,
          .Radius = radius,
          .EdgeWidth = 2,
          .Edge = kWhite.WithAlpha(0.35f),
          .ShadowBlur = 7,
          .ShadowDrop = 4,
          .Shadow = kNight.WithAlpha(0.5f)};
}

/// Holds a dialog or a menu.
constexpr Plate kPanel{.Fill = kNavy.WithAlpha(0.95f),
                       .FillBelow = kNight.WithAlpha(0.95f),
                       .Radius = kPanelRadius,
                       .EdgeWidth = 1.5f,
                       .Edge = kSky.WithAlpha(0.45f),
                       .ShadowBlur = 22,
                       .ShadowDrop = 10,
                       .Shadow = kNight.WithAlpha(0.4f)};
/// Holds a readout or a control over the game, and lets the scene show through.
constexpr Plate kGlass{.Fill = kNavy.WithAlpha(0.72f),
                       .FillBelow = kNight.WithAlpha(0.72f),
                       .Radius = kRadius,
                       .EdgeWidth = 1.5f,
                       .Edge = kWhite.WithAlpha(0.4f)};
/// A row or a tile on a panel.
constexpr Plate kCard{.Fill = kSky.WithAlpha(0.2f),
                      .FillBelow = kSky.WithAlpha(0.13f),
                      .Radius = kRadius,
                      .EdgeWidth = 1,
                      .Edge = kWhite.WithAlpha(0.12f)};
/// The sunken track of a bar, a slider or a switch.
constexpr Plate kGroove{.Fill = Color::Hex(0x04102A, 0.7f),
                        .Radius = Plate::kRound,
                        .EdgeWidth = 1,
                        .Edge = kWhite.WithAlpha(0.22f)};

constexpr Plate Rounded(Plate plate, float radius = Plate::kRound) {
  plate.Radius = radius;
  return plate;
}

/// The pressed, disabled and focused states of a control whose corners have this radius.
constexpr ControlLook LookOf(float radius = kRadius) {
  ControlLook look;
  look.FocusRing = Plate{.Fill = kClear,
                         .Radius = radius + look.FocusRingGap,
                         .EdgeWidth = 3,
                         .Edge = kWhite,
                         .ShadowBlur = 8,
                         .Shadow = kSky.WithAlpha(0.8f)};
  return look;
}

}  // namespace vandrel::theme
