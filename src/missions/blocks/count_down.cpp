/*
 * Plays a four-beat countdown, each beat setting a sound, a colour, a word and an animation
 * trigger.
 */
#include "missions/blocks/count_down.h"

#include "platform/animation.h"
#include "platform/canvas.h"

namespace vandrel {

void CountDown::OnWake() {
  Owner().SetLocalScale(kZero);
  Owner().DestroyAfter(5);
}

Routine CountDown::Count() {
  static constexpr std::array kWords{"3", "2", "1", "GO"};
  const Ref source = Owner().Need<AudioSource>();
  const Ref label = Owner().Need<Label>();
  for (size_t i = 0; i < kWords.size(); ++i) {
    // The beats fall 0.5, 1.5, 2.5 and 3.5 seconds after Count starts.
    co_await Seconds(i == 0 ? 0.5f : 1);
    // A beat is skipped while the source is not running, but its wait still counts.
    if (!source->IsRunning()) continue;
    source->Clip = i + 1 < kWords.size() ? audioCount3 : audioCount0;
    source->Play();
    label->Style.Ink = allColor[i];
    label->Text = kWords[i];
    Owner().Need<Animator>().SetTrigger("Active");
  }
}

}  // namespace vandrel
