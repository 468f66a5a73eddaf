#pragma once

#include "platform/canvas/visuals.h"

namespace vandrel {

/// Shows what the player is typing, for as long as Input has a text entry open.
class TextEntryView : public Component {
 public:
  Ref<Object> Window;  ///< a child, as the view's own object must stay active
  Ref<Label> Prompt;
  Ref<Label> Typed;

  void OnAfterFrame() override;
};

}  // namespace vandrel
