#pragma once

#include <string_view>

#include "content/kit/sound.h"

namespace vandrel {

/// How long Speak takes over these words.
float SpeakingTime(std::string_view words);

/// A voice that follows the vowels, hisses and stops of lower-case words: the tune of speech rather
/// than its sense. `hertz` is its pitch over the seconds.
Sound Speak(std::string_view words, const Contour& hertz);

/// The words as they come over a radio, with its hiss and squelch.
AudioClip RadioCall(const std::string& words, float hertz);

}  // namespace vandrel
