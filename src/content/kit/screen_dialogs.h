#pragma once

#include <string>

#include "content/kit/theme.h"

namespace vandrel {

struct DialogSettings {
  std::string Title;  ///< also names the root
  std::string Icon;
  float Width = 620;
  Plate Banner = theme::Raised(theme::kSky, theme::kOcean);
};

struct DialogParts {
  Object& Root;  ///< covers the window and is the Modal: switch it to open and close the dialog
  Label& Title;
  Object& Body;     ///< a column; the dialog is as tall as it needs
  Object& Buttons;  ///< a row along the bottom
};

DialogParts AddDialog(Object& parent, const DialogSettings& settings);

/// The dialog that shows itself while the game asks for a line of text.
TextEntryView& AddTextPrompt(Object& parent);

}  // namespace vandrel
