/*
 * Copies the open text entry into the labels after each frame, and hides the window when there is
 * none.
 */
#include "platform/canvas/text_entry_view.h"

#include "platform/input.h"

namespace vandrel {

void TextEntryView::OnAfterFrame() {
  const auto entry = Input::CurrentTextEntry();
  Window->SetActive(entry != nullptr);
  if (!entry) return;

  Prompt->Text = entry->Placeholder;
  Typed->Text.clear();
  for (const char byte : entry->Text) {
    if (!entry->Masked) {
      Typed->Text += byte;
    } else if ((byte & 0xC0) != 0x80) {
      // One bullet a character: UTF-8 continuation bytes are skipped, so a two-byte letter gives
      // one.
      Typed->Text += "•";
    }
  }
  const bool caret_lit = std::fmod(Time::RealNow(), 1.0) < 0.5;
  // The unlit caret is drawn transparent, so that the text keeps its width as it blinks.
  Typed->Text += caret_lit ? "|" : "<color=#00000000>|";
}

}  // namespace vandrel
