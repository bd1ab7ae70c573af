/*
 * Builds short sounds from noise, gliding tones and instrument notes, and hands them to a Studio
 * by name. Small helpers return a Sound, which their callers filter, shape and mix through Add,
 * giving a start time and a weight. AtLevel closes the chains passed to studio.Add, so the weights
 * settle the balance inside a sound and the last number settles its loudness beside the others.
 * Sounds meant to repeat pass through Looped, which Endless and Ratchet call for their callers.
 * MakeEffects is the way in, and runs the farm and water groups after its own sounds.
 */
#include <cmath>
#include <utility>

#include "host/math/random.h"
#include "studio.h"

namespace art {
namespace {

Sound Run(const std::vector<int>& notes, float gap, Sound (*instrument)(int, float), float ring) {
  Sound sound;
  float start = 0;
  // std::exchange hands over the old start and then moves it on by `gap`, so a gap of 0.1 puts
  // three notes at 0, 0.1 and 0.2. `ring` has no part in the spacing: when it is longer than the
  // gap, neighbouring notes overlap.
  for (const int note : notes) sound.Add(instrument(note, ring), std::exchange(start, start + gap));
  return sound;
}

Sound Hiss(float seconds, float pitch, float sharpness, std::uint64_t seed = 1) {
  // The second pass with the same settings narrows the band further. Levelling afterwards keeps
  // the weights used in later mixing independent of how much noise the filters took away.
  return Noise(seconds, seed).Filtered(pitch, sharpness).Filtered(pitch, sharpness).AtLevel(1);
}

Sound Blip(float from, float to, float seconds = 0.1F) {
  return Glide(seconds, from, to).Struck(seconds / 3);
}

/// `count` little sounds at random moments, each made from a random value between 0 and 1.
Sound Sprinkle(int count, float seconds, const std::function<Sound(float)>& make) {
  // Seeded by the count, so a sound comes out the same on each run, and two sprinkles of equal
  // count share their sequence of random values.
  host::Random random(static_cast<std::uint64_t>(count));
  Sound sound;
  for (int i = 0; i < count; ++i) {
    const Sound grain = make(random.Value());
    // A grain may start right up to `seconds`, so a late one rings on past that length.
    const float start = random.Range(0.0F, seconds);
    sound.Add(grain, start, random.Range(0.4F, 1.0F));
  }
  return sound;
}

Sound Bubbles(int count, float seconds) {
  return Sprinkle(count, seconds,
                  [](float size) { return Blip(500 + 700 * size, 900 + 1200 * size, 0.05F); });
}

Sound Splash() {
  return Hiss(0.7F, 1500, 0.6F)
      .Struck(0.16F)
      .Add(Blip(260, 90, 0.2F), 0, 0.8F)
      .Add(Bubbles(9, 0.45F), 0.08F, 0.3F);
}

/// A steady sound as a loop, its ends faded across each other.
Sound Endless(const std::function<Sound(float)>& make, float seconds) {
  constexpr float kOverlap = 0.1F;
  // For a loop of 2 s this makes 2.1 s: the last 0.1 s fades out over the first 0.1 s fading in,
  // which hides the seam. `make` must therefore honour the length it is given.
  return make(seconds + kOverlap).Shaped(kOverlap, kOverlap).Looped(seconds);
}

/// A buzzing throat behind two resonances of a mouth.
Sound Voice(float seconds, const std::function<float(float)>& pitchAt, float lowVowel,
            float highVowel) {
  std::vector<float> harmonics;
  for (int multiple = 1; multiple <= 14; ++multiple) {
    harmonics.push_back(1 / static_cast<float>(multiple));
  }
  const Sound throat = Tone(seconds, pitchAt, harmonics);
  // Both resonances filter the same throat, so the two vowel values change the timbre and leave
  // the pitch to `pitchAt`.
  return throat.Filtered(lowVowel, 3)
      .Add(throat.Filtered(highVowel, 5), 0, 0.6F)
      .Shaped(seconds / 6, seconds / 3);
}

Sound Cluck() {
  const auto call = [](float seconds, float pitch) {
    return Voice(
        seconds, [=](float t) { return pitch * (1 + 0.3F * Wave(t, 0.5F)); }, 900, 1700);
  };
  // The calls start at 0, 0.13 and 0.28 s and last 0.07, 0.07 and 0.24 s, which leaves short
  // silences before the longer, higher last one.
  return call(0.07F, 380).Add(call(0.07F, 400), 0.13F).Add(call(0.24F, 520), 0.28F);
}

Sound Ratchet(int clicks, float pitch) {
  constexpr float kLength = 0.6F;
  Sound sound;
  for (int click = 0; click < clicks; ++click) {
    // Clicks are spread evenly over the loop: 6 of them start 0.1 s apart, the last at 0.5 s.
    // Pitches alternate, so an even count keeps the alternation going across the seam.
    sound.Add(Hiss(0.04F, click % 2 == 0 ? pitch : pitch * 0.85F, 5).Struck(0.008F),
              kLength * static_cast<float>(click) / static_cast<float>(clicks));
  }
  return sound.Looped(kLength);
}

Sound Razor(float seconds) {
  // The hiss flutters at the tone's own 120, so the two are heard as one buzz. A loop of 0.5 s
  // holds 60 whole cycles, which keeps the overlapped ends in step; a length with a fraction of a
  // cycle would not.
  return Tone(seconds, [](float /*t*/) { return 120.0F; },
              {1, 0.7F, 0.6F, 0.45F, 0.3F, 0.2F, 0.12F})
      .Add(Hiss(seconds, 2600, 1).Fluttering(120, 0.8F), 0, 0.9F);
}

void MakeFarmSounds(const Studio& studio) {
  for (int take = 1; take <= 3; ++take) {
    const auto variation = static_cast<float>(take);
    const auto seed = static_cast<std::uint64_t>(take);
    // The take changes both pitch and seed, giving 730, 860 and 990 here, so repeated steps don't
    // sound identical.
    studio.Add("step_grass_" + std::to_string(take), Hiss(0.14F, 600 + 130 * variation, 0.8F, seed)
                                                         .Struck(0.03F)
                                                         .Add(Blip(120, 70, 0.07F), 0, 0.5F)
                                                         .AtLevel(0.09F));
    studio.Add("step_wood_" + std::to_string(take),
               Blip(210 + 25 * variation, 170, 0.09F)
                   .Add(Hiss(0.05F, 1100, 2, seed).Struck(0.01F), 0, 0.4F)
                   .AtLevel(0.16F));
  }
  studio.Add("seeds", Sprinkle(16, 0.22F, [](float size) {
                        return Hiss(0.03F, 2200 + 2000 * size, 4).Struck(0.007F);
                      }).AtLevel(0.18F));
  // Bubbles may start as late as 2 s and so outlast the loop that Endless made; the second Looped
  // brings the mix back to 2 s.
  studio.Add("water", Endless([](float seconds) { return Hiss(seconds, 2600, 0.6F); }, 2)
                          .Add(Bubbles(46, 2), 0, 0.4F)
                          .Looped(2)
                          .AtLevel(0.16F));
  studio.Add("scythe", Hiss(0.24F, 2800, 0.9F)
                           .Shaped(0.07F, 0.16F)
                           .Add(Bell(96, 0.04F), 0.06F, 0.1F)
                           .AtLevel(0.22F));
  studio.Add("rustle",
             Hiss(0.42F, 3000, 0.6F).Fluttering(17, 0.6F).Shaped(0.05F, 0.3F).AtLevel(0.22F));
  studio.Add("bounce", Sprinkle(8, 0.4F, [](float size) {
                         return Blip(190 + 120 * size, 110);
                       }).AtLevel(0.36F));
  studio.Add("hen", Cluck().AtLevel(0.3F));
  studio.Add("cow", Voice(
                        1.1F, [](float t) { return 112 + 30 * Wave(t, 0.55F); }, 360, 760)
                        .AtLevel(0.36F));
  studio.Add("sheep", Voice(
                          0.75F, [](float t) { return 290 - 35 * t + 10 * Wave(t, 7); }, 750, 1750)
                          .Fluttering(9.3F, 0.55F)
                          .AtLevel(0.3F));
  studio.Add(
      "milk",
      Hiss(0.4F, 2300, 2).Shaped(0.03F, 0.28F).Add(Bubbles(6, 0.3F), 0.08F, 0.5F).AtLevel(0.28F));
  studio.Add("razor", Endless(Razor, 0.5F).AtLevel(0.14F));
}

void MakeWaterSounds(const Studio& studio) {
  studio.Add("splash", Splash().AtLevel(0.36F));
  // Starting from an empty Sound lets the hiss itself come in late, after 0.3 s of silence.
  studio.Add("cast", Sound()
                         .Add(Hiss(0.35F, 1700, 1.4F).Shaped(0.14F, 0.2F), 0.3F)
                         .Add(Blip(300, 750), 0.95F, 0.7F)
                         .AtLevel(0.26F));
  studio.Add("hooked", Splash().Add(Run({84, 84}, 0.1F, Mallet, 0.08F), 0, 0.7F).AtLevel(0.36F));
  studio.Add(
      "escaped",
      Run({72, 68, 65, 60}, 0.13F, Pluck, 0.14F).Add(Bubbles(7, 0.5F), 0, 0.3F).AtLevel(0.3F));
  studio.Add("caught",
             Run({72, 76, 79, 84, 88}, 0.085F, Mallet, 0.2F).Add(Splash(), 0, 0.5F).AtLevel(0.36F));
  studio.Add("reel_in", Ratchet(14, 2400).AtLevel(0.2F));
  studio.Add("reel_out", Ratchet(6, 1500).AtLevel(0.16F));
}

}  // namespace

void MakeEffects(const Studio& studio) {
  studio.Add("pop", Blip(330, 720, 0.09F).AtLevel(0.26F));
  studio.Add("coin", Run({88, 93}, 0.055F, Bell, 0.06F).AtLevel(0.16F));
  studio.Add("cash", Run({79, 84, 88, 91, 96}, 0.05F, Bell, 0.14F).AtLevel(0.3F));
  studio.Add("accept", Run({72, 79}, 0.08F, Mallet, 0.12F).AtLevel(0.32F));
  studio.Add("decline", Run({67, 60}, 0.09F, Mallet, 0.1F).AtLevel(0.3F));
  studio.Add("select", Mallet(76, 0.08F).AtLevel(0.28F));
  studio.Add(
      "rotor",
      Endless([](float seconds) { return Hiss(seconds, 190, 0.9F).Fluttering(10, 0.95F); }, 1)
          .AtLevel(0.3F));
  MakeFarmSounds(studio);
  MakeWaterSounds(studio);
}

}  // namespace art
