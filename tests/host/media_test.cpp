/*
 * Checks sound playback, the loading of media files and the order of input events. The fixture
 * writes short sounds and an image, then starts a scene with one looping speaker. Time advances
 * only by stepping, so each check follows from the lengths of the sounds and the frames run.
 */
#include "host/audio/audio_source.h"
#include "host/graphics/sprite.h"
#include "host/input/input.h"
#include "host/storage/files.h"
#include "support/host_test.h"

namespace test {
namespace {

using namespace host;

class MediaTest : public HostTest {
 protected:
  MediaTest() {
    WriteSound("tune.wav", 1);
    WriteSound("pop.wav", 0.5F);
    WriteSprite("icon.png", 4, 2);
    StartWith(
        R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "tune.wav", "loop": true}}}])");
  }
};

TEST_F(MediaTest, OneShotsOverlapAndPitchSetsTheirSpeed) {
  auto& source = At<AudioSource>("Speaker");
  source.Play();
  source.PlayOneShot(LoadAsset<AudioClip>("pop.wav"));
  RunFor(0.2F);
  source.PlayOneShot(LoadAsset<AudioClip>("pop.wav"));
  // Ends the looping tune but not the one-shots.
  source.Stop();
  EXPECT_THAT(Sounding(), ElementsAre("pop", "pop"));
  source.pitch = 2;
  RunFor(0.2F);
  // Pitch also affects sounds already playing. In 0.2 seconds 0.4 are played: the first had 0.3
  // left and ends, the second had 0.5 and keeps 0.1.
  EXPECT_THAT(Sounding(), ElementsAre("pop"));
  Destroy(source);
  Step();
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(MediaTest, ALoopPausesAndRunsOutOnceItIsNoLoop) {
  auto& source = At<AudioSource>("Speaker");
  source.Play();
  RunFor(2.5F);
  // The third pass is half over, so 0.5 seconds remain after the pause, which uses up none of
  // them.
  source.loop = false;
  source.Pause();
  RunFor(2);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  RunFor(0.4F);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2F);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaTest, AMissingOrCutFileIsAnErrorThatNamesIt) {
  EXPECT_EQ(LoadAsset<Sprite>("icon.png").Size(), Vec2(4, 2));
  for (const std::string file : {"icon.png", "pop.wav"}) {
    const auto namesIt = ::testing::ThrowsMessage<Failure>(HasSubstr("cut-" + file));
    const auto load = [&] { LoadAsset<Asset>("cut-" + file); };
    EXPECT_THAT(load, namesIt);
    const std::string bytes = *ReadFile(environment.assetFolders[0] / file);
    // From an empty file up to 49 bytes, each cut must raise an error that names the file.
    for (std::size_t size = 0; size < 50; ++size) {
      WriteAsset("cut-" + file, bytes.substr(0, size));
      EXPECT_THAT(load, namesIt);
    }
  }
}

TEST_F(MediaTest, ATapBetweenTwoFramesIsSeenAsAPressThenARelease) {
  input::PressPointer({10, 20});
  input::MovePointer({30, 40});
  input::ReleasePointer();
  input::SetKey(input::Key::Space, true);
  Step();
  EXPECT_TRUE(input::PointerPressed() && input::PointerHeld());
  // The release waits for the next frame so that the press is seen, and the move and the key sent
  // after the press wait with it.
  EXPECT_EQ(input::PointerPosition(), Vec2(10, 20));
  Step();
  EXPECT_TRUE(input::PointerReleased() && !input::PointerHeld() &&
              input::KeyPressed(input::Key::Space));
  EXPECT_EQ(input::PointerPosition(), Vec2(30, 40));
  Step();
  // Pressed and released last for one frame, while held stays until the key is let go.
  EXPECT_FALSE(input::PointerReleased() || input::KeyPressed(input::Key::Space));
  EXPECT_TRUE(input::KeyHeld(input::Key::Space));
}

}  // namespace
}  // namespace test
