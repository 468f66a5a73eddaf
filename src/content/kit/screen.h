#pragma once

// Builders for screens in the game's theme. Each adds a child to `parent` and returns what the
// game's components are wired to. Inside a row, column or grid only a part's size counts.
//
//     const DialogParts pause = AddDialog(canvas, {.Title = "PAUSE", .Icon = "pause"});
//     AddToggle(pause.Body, "Left hand", "back_hand").Changed.Subscribe(options,
//     &Options::SetLeft); AddButton(pause.Buttons, {.Text = "RESUME", .Kind =
//     ButtonKind::Primary});

#include "content/kit/screen_controls.h"
#include "content/kit/screen_dialogs.h"
#include "content/kit/screen_parts.h"
#include "content/kit/theme.h"
