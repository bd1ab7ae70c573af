/*
 * Checks how the main camera maps points to the screen and blends between virtual cameras, then
 * how particle systems emit and end. The camera tests share a scene that the fixture builds and
 * steps once, so Main already stands where Chase puts it. The particle test starts its own scene
 * and reads the live particles after a counted number of frames.
 */
#include "host/graphics/camera.h"

#include "host/graphics/particles.h"
#include "host/input/input.h"
#include "support/host_test.h"

namespace test {
namespace {

using namespace host;

class CameraTest : public HostTest {
 protected:
  CameraTest() {
    StartWith(R"([
      {"name": "Main", "components": {"Camera": {}}},
      {"name": "Walker", "position": [3, 0, 0]},
      {"name": "Chase", "rotation": [45, 0, 0],
       "components": {"VirtualCamera": {"follow": "Walker", "followOffset": [0, 10, -10]}}},
      {"name": "CloseUp", "active": false, "position": [3, 0, 4],
       "components": {"VirtualCamera": {"lookAt": "Walker", "fieldOfView": 60}}}])");
    Step();
  }
};

TEST_F(CameraTest, APointItsRayAndTheMatricesAgreeInBothOrientations) {
  const Vec3 point{5, 1, 2};
  for (const Vec2& size : {Vec2(1280, 720), Vec2(540, 960)}) {
    input::SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    const Camera& camera = *MainCamera();
    // Chase keeps Main at (3, 10, -10), tilted down by 45 degrees, so Walker is at the centre of
    // the screen and its depth is the root of 10 * 10 + 10 * 10.
    EXPECT_TRUE(Near(camera.WorldToScreen({3, 0, 0}), Vec3(size / 2.0F, std::sqrt(200.0F)), 0.01F));

    const Vec3 seen = camera.WorldToScreen(point);
    EXPECT_TRUE(seen.x > size.x / 2 && seen.y > size.y / 2);
    const Ray ray = camera.RayThrough(Vec2(seen));
    EXPECT_TRUE(Near(ray.origin + ray.direction * Distance(ray.origin, point), point));
    const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, and adding 1 and scaling by half the size gives pixels. The
    // depth that WorldToScreen returns in z is the clip w, which is negative behind the camera.
    EXPECT_TRUE(Near(Vec3((Vec2(clip) / clip.w + 1.0F) * size / 2.0F, clip.w), seen, 0.01F));
    EXPECT_LT(camera.WorldToScreen({3, 20, -20}).z, 0);
  }
}

TEST_F(CameraTest, BlendsToTheCameraSwitchedOnLastAndBack) {
  const Node& main = NodeAt("Main");
  NodeAt("CloseUp").SetActive(true);
  RunFor(0.5F);
  // Halfway through a blend of one second, between (3, 10, -10) and (3, 0, 4).
  EXPECT_TRUE(Near(main.Position(), {3, 5, -3}));
  RunFor(0.5F);
  EXPECT_TRUE(Near(main.Position(), {3, 0, 4}));
  EXPECT_TRUE(Near(main.Forward(), -kForward));

  NodeAt("Walker").SetPosition({8, 0, 0});
  Destroy(NodeAt("CloseUp"));
  RunFor(3);
  EXPECT_TRUE(Near(main.Position(), {8, 10, -10}));
}

using ParticlesTest = HostTest;

TEST_F(ParticlesTest, EmitForTheirDurationAndMayRemoveThemselves) {
  StartWith(R"([
    {"name": "Splash", "components": {"ParticleSystem": {"playOnEnable": true, "removeWhenDone": true,
      "burst": 5, "rate": 20, "duration": 0.5, "lifetime": 1, "gravity": 0, "spread": 0, "speed": 2}}},
    {"name": "Hose", "components": {"ParticleSystem": {"loop": true, "rate": 30, "duration": 0.1}}}])");
  const Ref<ParticleSystem> splash = At<ParticleSystem>("Splash");
  auto& hose = At<ParticleSystem>("Hose");
  hose.Play();
  RunFrames(46);
  EXPECT_FALSE(splash->IsPlaying());
  // The burst of 5 plus 20 a second for 0.5 seconds gives 15, and none has yet reached its
  // lifetime of 1.
  EXPECT_NEAR(static_cast<double>(splash->Particles().size()), 15, 1);
  EXPECT_TRUE(Near(splash->Particles()[0].position, {0, 0, 1.5F}));
  EXPECT_TRUE(hose.IsPlaying());

  hose.Stop();
  EXPECT_FALSE(hose.Particles().empty());
  // Stopping ends emission but leaves the living particles to run out. Splash needs 0.5 + 1
  // seconds in all, so it is gone by now too.
  RunFor(1.1F);
  EXPECT_TRUE(hose.Particles().empty());
  EXPECT_FALSE(splash);
}

}  // namespace
}  // namespace test
