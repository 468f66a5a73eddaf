/*
 * Turns a line of note names into sound: the score is split at white space, each word takes one
 * beat, and the caller's instrument plays each note, which is mixed in at the time of its beat.
 */
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/kit/sound.h"

namespace vandrel {

float NoteHertz(std::string_view note) {
  constexpr std::string_view kSemitones = "C_D_EF_G_A_B";
  const bool sharp = note.size() == 3 && note[1] == '#';
  const bool flat = note.size() == 3 && note[1] == 'b';
  if ((note.size() != 2 && !sharp && !flat) || note.front() < 'A' || note.front() > 'G' ||
      note.back() < '0' || note.back() > '9') {
    throw std::invalid_argument("Not a note: " + std::string(note));
  }
  // The place in kSemitones counts semitones up from C, so A is 9 and A4 gives 440. C4 gives 440 *
  // 2^(-9/12), about 261.6, and Cb4 goes to -1, which is B3.
  const int semitone = static_cast<int>(kSemitones.find(note.front())) + sharp - flat;
  return 440 *
         std::exp2(static_cast<float>(note.back() - '4') + static_cast<float>(semitone - 9) / 12);
}

Sound Sound::Melody(std::string_view score, float beat_seconds,
                    const std::function<Sound(float hertz, float seconds)>& instrument) {
  std::istringstream text{std::string(score)};
  const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  const auto seconds = [=](std::size_t beats) { return static_cast<float>(beats) * beat_seconds; };

  Sound melody = Silence(seconds(words.size()));
  for (std::size_t beat = 0; beat < words.size(); ++beat) {
    if (words[beat] == "." || words[beat] == "-") continue;
    // In "C4 - . E4" at half a second a beat, C4 lasts 1 s from 0 and E4 lasts 0.5 s from 1.5.
    std::size_t held = 1;
    while (beat + held < words.size() && words[beat + held] == "-") ++held;

    std::istringstream chord(words[beat]);
    for (std::string note; std::getline(chord, note, '+');) {
      melody.Mix(instrument(NoteHertz(note), seconds(held)), 1, seconds(beat));
    }
  }
  return melody;
}

}  // namespace vandrel
