#include <array>

#include "studio.h"

namespace art {
namespace {

constexpr int kRest = 0;

struct Chord {
  int root;
  int third;  ///< Semitones above the root.
};

constexpr Chord kC{48, 4};
constexpr Chord kDm{50, 3};
constexpr Chord kEm{52, 3};
constexpr Chord kF{53, 4};
constexpr Chord kG{43, 4};
constexpr Chord kAm{45, 3};

struct Bar {
  Chord chord;
  std::array<int, 8> melody;  ///< In eighths.
};

/// The bars twice over: on mallets, then with bells an octave above. `swing` delays the off-beats.
Sound Tune(const std::vector<Bar>& bars, float beatsPerMinute, float swing) {
  const float eighth = 30 / beatsPerMinute;
  const Sound shaker = Noise(0.08F, 1).Filtered(6000, 1.2F).Struck(0.018F);
  Sound tune;
  float barStart = 0;
  for (const bool withBells : {false, true}) {
    for (const auto& [chord, melody] : bars) {
      const std::array<int, 8> broken{0, 19, 12 + chord.third, 19, 7, 24, 12 + chord.third, 19};
      for (std::size_t step = 0; step < melody.size(); ++step) {
        const bool offBeat = step % 2 == 1;
        const float start = barStart + eighth * (static_cast<float>(step) + (offBeat ? swing : 0));
        const bool isBass = step % 4 == 0;
        tune.Add(Pluck(chord.root + broken[step], isBass ? 0.4F : 0.17F), start,
                 isBass ? 0.55F : 0.2F);
        if (withBells) tune.Add(shaker, start, offBeat ? 0.1F : 0.05F);
        if (melody[step] == kRest) continue;
        tune.Add(Mallet(melody[step], 0.3F), start, 0.6F);
        if (withBells) tune.Add(Bell(melody[step] + 12, 0.25F), start, 0.11F);
      }
      barStart += 8 * eighth;
    }
  }
  const Sound echo = tune.Filtered(900, 0.5F);
  return tune.Add(echo, 1.5F * eighth, 0.2F)
      .Add(echo, 3 * eighth, 0.1F)
      .Looped(barStart)
      .AtLevel(0.4F);
}

}  // namespace

void MakeTunes(const Studio& studio) {
  studio.Add("title_tune", Tune({{kC, {72, 0, 76, 79, 84, 0, 79, 0}},
                                 {kF, {81, 0, 77, 81, 84, 0, 0, 0}},
                                 {kEm, {79, 0, 76, 79, 83, 0, 79, 76}},
                                 {kAm, {81, 0, 0, 76, 72, 0, 0, 0}},
                                 {kDm, {74, 0, 77, 81, 86, 0, 84, 81}},
                                 {kC, {79, 0, 84, 0, 76, 0, 0, 79}},
                                 {kG, {77, 0, 76, 74, 71, 0, 74, 0}},
                                 {kC, {72, 0, 0, 0, 0, 0, 67, 0}}},
                                92, 0));
  studio.Add("level_tune", Tune({{kC, {76, 0, 0, 79, 76, 0, 72, 0}},
                                 {kAm, {69, 72, 0, 76, 0, 0, 0, 0}},
                                 {kF, {77, 0, 0, 81, 77, 0, 72, 74}},
                                 {kG, {0, 0, 71, 0, 67, 0, 0, 0}},
                                 {kC, {76, 0, 0, 79, 84, 0, 79, 0}},
                                 {kEm, {83, 79, 0, 76, 0, 0, 0, 79}},
                                 {kF, {81, 0, 77, 0, 74, 0, 76, 77}},
                                 {kG, {79, 0, 0, 0, 0, 0, 0, 0}},
                                 {kF, {0, 0, 81, 84, 81, 0, 77, 0}},
                                 {kC, {0, 0, 79, 84, 79, 0, 76, 0}},
                                 {kDm, {0, 0, 77, 81, 77, 0, 74, 72}},
                                 {kG, {71, 0, 74, 0, 79, 0, 0, 0}},
                                 {kAm, {81, 0, 0, 76, 72, 0, 76, 0}},
                                 {kF, {77, 0, 0, 72, 69, 0, 72, 0}},
                                 {kG, {74, 0, 79, 77, 0, 74, 71, 0}},
                                 {kC, {72, 0, 0, 0, 0, 0, 0, 0}}},
                                108, 0.2F));
}

}  // namespace art
