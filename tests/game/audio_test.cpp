/*
 * Plays effects and music in a running scene and checks which clips are sounding, so that
 * cooldown, fades and duplicate ids are judged by what is heard.
 */
#include "game/audio/audio_manager.h"
#include "game_test.h"
#include "host/scene/scenes.h"

namespace test {
namespace {

class AudioTest : public GameTest {
 protected:
  static AudioManager& Audio() { return *AudioManager::Instance(); }
  static float MusicVolume() { return At<host::AudioSource>("Audio/Music").Volume(); }
};

TEST_F(AudioTest, TheCooldownDropsEffectsUnlessWaived) {
  StartWith(R"([{"template": "Audio"}])");
  // Coin comes in the same frame as Pop and is dropped. Cash, two frames later, waives the wait,
  // and the Coin two frames after that is dropped again. UI_Select gets through after two more.
  PlaySound(AudioID::Pop);
  PlaySound(AudioID::Coin);
  RunFrames(2);
  Audio().PlaySFX(AudioID::Cash, false, 1, /*waitForCooldown=*/false);
  RunFrames(2);
  PlaySound(AudioID::Coin);
  RunFrames(2);
  PlaySound(AudioID::UI_Select, 2);
  EXPECT_THAT(Sounding(), ElementsAre("Pop", "Cash", "UI_Select"));
  EXPECT_EQ(At<host::AudioSource>("Audio/Effects").pitch, 2);
}

TEST_F(AudioTest, MusicFadesInPausesForAnEffectAndPlaysOnIntoTheNextLevel) {
  AddLevel("Level02", {});
  Play();
  RunFor(0.7F);
  EXPECT_THAT(Sounding(), IsEmpty());
  RunFor(1);
  EXPECT_EQ(MusicVolume(), 0.5F);

  Audio().PlaySFX(AudioID::Cash, /*pauseBGM=*/true, 1, true);
  EXPECT_THAT(Sounding(), ElementsAre("Cash"));
  RunFor(0.55F);
  EXPECT_THAT(Sounding(), ElementsAre("Theme"));
  EXPECT_LT(MusicVolume(), 0.2F);
  RunFor(1);

  // An equal id after the load means that the same voice plays on, which the clip's name and
  // volume alone could not show.
  const auto voice = host::Voices()[0].id;
  host::LoadScene("Level02");
  RunFor(0.5F);
  EXPECT_THAT(host::SceneRoot().FindAllInChildren<AudioManager>(), SizeIs(1));
  EXPECT_EQ(host::Voices()[0].id, voice);
  EXPECT_EQ(MusicVolume(), 0.5F);
}

TEST_F(AudioTest, OfTwoSoundsWithOneIdTheFirstStays) {
  StartWith(R"([{"template": "Audio", "components": {"AudioManager": {"SFXList": [
    {"id": "Pop", "clip": "Pop.wav"}, {"id": "Pop", "clip": "Cash.wav"}]}}}])");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pop twice")));
  PlaySound(AudioID::Coin);
  PlaySound(AudioID::Pop);
  EXPECT_THAT(Sounding(), ElementsAre("Pop"));
}

}  // namespace

}  // namespace test
