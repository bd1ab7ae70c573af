/*
 * Renders small scenes in a hidden window and checks the colours of single pixels. Show starts a
 * new run with a fixed camera and the given nodes, and Draw steps the host, draws, and reads the
 * picture back together with the draw counts. Most checks name a point of the world, which the
 * main camera turns into a pixel. The whole suite runs once for each of two qualities.
 */
#include <cstdlib>

#include "desktop/window.h"
#include "host/graphics/camera.h"
#include "host/graphics/skinned_renderer.h"
#include "host/input/input.h"
#include "support/host_test.h"
#include "support/test_model.h"

namespace test {
namespace {

using desktop::Quality;
using host::Vec3;

/// Looks at white test models from the south, with and without multisampling.
class PictureTest : public HostTest, public ::testing::WithParamInterface<Quality> {
 protected:
  PictureTest() {
    // Must be set before the window opens, as SDL picks its video driver when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    OpenWindow();
    TestMesh wool = Ball("Wool", 0.5F, {1.5F});
    wool.joint = "Root";
    const TestMesh floor{
        "Floor", {{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}}, {0, 1, 2, 0, 2, 3}};
    // The clip moves the joint, and with it the wool, 3 units along x in 0.1 seconds.
    WriteAsset("things.glb", Glb({.joints = {{"Root"}},
                                  .meshes = {Ball("Ball", 1), floor, wool},
                                  .clips = {{"slide", 0.1F, {{"Root", {{0, 0, 0}, {3, 0, 0}}}}}}}));
    WriteAsset("Ball", R"({"components": {"MeshRenderer": {"mesh": "things.glb#Ball"}}})");
    WriteAsset("Floor", R"({"components": {"MeshRenderer": {"mesh": "things.glb#Floor"}}})");
  }

  void OpenWindow() {
    // A window that is already open is destroyed before the new one is made.
    window.emplace(desktop::WindowSettings{
        .width = 320, .height = 240, .hidden = true, .quality = GetParam()});
  }

  void Show(const std::string& nodes) {
    Quit();
    // From 12 up and 12 back, a tilt of 45 degrees aims the camera at the origin.
    StartWith(
        R"([{"position": [0, 12, -12], "rotation": [45, 0, 0], "components": {"Camera": {}}},)" +
        nodes + "]");
    window->ReportSize();
    Draw();
  }

  void Draw() {
    Step();
    counts = window->Draw();
    picture = window->Read();
  }

  Vec3 Pixel(int x, int y) const {
    const auto [red, green, blue] = picture.At(x, y);
    return {red, green, blue};
  }

  /// The colour where that point of the world is seen, from 0 to 255.
  Vec3 Seen(const Vec3& point) const {
    const glm::ivec3 place = host::MainCamera()->WorldToScreen(point);
    return Pixel(place.x, place.y);
  }

  // Light and shadow change the strength of the red, so its limit is loose, while the lack of
  // green marks the tint.
  bool IsRed(const Vec3& point) const { return Seen(point).r > 120 && Seen(point).g < 10; }

  std::optional<desktop::Window> window;
  desktop::DrawCounts counts;
  desktop::Picture picture;
};

INSTANTIATE_TEST_SUITE_P(, PictureTest, ::testing::Values(Quality::Light, Quality::Best),
                         [](const auto& each) { return each.index == 0 ? "Light" : "Best"; });

TEST_P(PictureTest, ThingsAreTintedLitAndShadowed) {
  Show(R"({"template": "Floor", "components": {"MeshRenderer": {"tint": "#808080"}}},
          {"template": "Ball", "position": [-2, 2, 0], "scale": [-1, 1, 1],
           "components": {"MeshRenderer": {"tint": "#FF0000"}}})");
  EXPECT_TRUE(Near(Seen({3, 0, 0}), {129, 129, 128}, 4));
  // The ball 2 units up at x = -2 throws its shadow here, 1.5 to the east and 0.9 to the north.
  EXPECT_TRUE(Near(Seen({-0.5F, 0, 0.9F}), {93, 98, 107}, 4));  // Only the sky lights it.

  // Though mirrored, the ball shows its outside, which is brighter toward the sun.
  EXPECT_TRUE(IsRed({-2, 2, 0}));
  EXPECT_GT(Seen({-2.7F, 2.2F, 0}).r, Seen({-1.3F, 1.8F, 0}).r + 30);
}

TEST_P(PictureTest, NothingStandsInTheWayOfACloseUpsSubject) {
  Show(R"({"template": "Floor", "components": {"MeshRenderer": {"tint": "#00FF00"}}},
          {"template": "Ball", "position": [0, 2, -4]},
          {"name": "Cow", "children": [
            {"template": "Ball", "position": [0, 1, 0], "components": {"MeshRenderer": {"tint": "#FF0000"}}},
            {"name": "View", "position": [0, 3, -8], "rotation": [14, 0, 0],
             "components": {"VirtualCamera": {}}}]})");
  // The line from the view at (0, 3, -8) to the red ball at (0, 1, 0) passes through (0, 2, -4),
  // the centre of the white ball, which therefore hides it.
  EXPECT_FALSE(IsRed({0, 1, 0}));
  host::LiveCamera()->subject = NodeAt("Cow");
  Draw();
  EXPECT_TRUE(IsRed({0, 1, 0}));
  EXPECT_LT(Seen({-2, 0, 0}).b, 10);
}

TEST_P(PictureTest, AFadedThingShowsOnlyItsNearestSurface) {
  Show(R"({"template": "Floor"}, {"name": "Ghost", "components": {"Animator": {"graph":
            {"type": "AnimationGraph", "layers": [{"states": {"still": {"length": 1}}}]}}},
          "children": [
            {"template": "Ball", "position": [0, 1, -1], "components": {"MeshRenderer": {"tint": "#00000066"}}},
            {"template": "Ball", "position": [0, 3, -3], "components": {"MeshRenderer": {"tint": "#00000066"}}}]})");
  // An alpha of 0x66 is 102 / 255 = 0.4, so one surface leaves 0.6 of the floor's colour. Both
  // balls lie on the line of sight, and blending both would leave 0.6 * 0.6 = 0.36.
  EXPECT_TRUE(Near(Seen({0, 0, 0}), Seen({4, 0, 0}) * 0.6F, 4));
}

TEST_P(PictureTest, SkinsAndBlendShapesMoveWhatIsSeen) {
  Show(R"({"name": "Sheep", "components": {
    "SkinnedRenderer": {"mesh": "things.glb#Wool", "tint": "#FF0000"},
    "Animator": {"graph": {"type": "AnimationGraph", "model": "things.glb",
                           "layers": [{"states": {"slide": {"loop": false}}}]}}}})");
  // Longer than the clip, which does not loop, so the wool comes to rest at x = 3. With a radius
  // of 0.5 it ends short of x = 2.
  RunFor(0.2F);
  Draw();
  EXPECT_FALSE(IsRed({0, 0, 0}));
  EXPECT_TRUE(IsRed({3, 0, 0}));
  EXPECT_FALSE(IsRed({2, 0, 0}));

  // At full weight the blend shape makes the wool wide enough to reach x = 2.
  At<host::SkinnedRenderer>("Sheep").SetBlendWeight(0, 100);
  Draw();
  EXPECT_TRUE(IsRed({2, 0, 0}));
}

TEST_P(PictureTest, FoamAndShallowsFollowTheShoreAndFishShowThrough) {
  Show(R"({"components": {"Sea": {"deep": "#000080", "shallows": "#00FF80", "foam": "#FFFFFF"}}},
          {"name": "Isle", "position": [-7, 0, 0], "components": {"Shore": {"size": 8}}},
          {"template": "Ball", "position": [3, -0.5, -2], "scale": [1, 0.1, 1],
           "components": {"MeshRenderer": {"tint": "#FF0000"}}})");
  // The isle is 8 wide around x = -7, so its shore lies at -7 + 4 = -3.
  EXPECT_GT(Seen({-3, 0, 0}).r, 230);
  EXPECT_GT(Seen({-1.5F, 0, 0}).g, Seen({4, 0, 1}).g + 80);
  EXPECT_GT(Seen({3, -0.5F, -2}).r, 150);
  // The sunken ball's tint has no blue, so this blue comes from the water above it.
  EXPECT_GT(Seen({3, -0.5F, -2}).b, 10);

  NodeAt("Isle").SetActive(false);
  Draw();
  // White foam would have a green near 255, and the deep colour has none.
  EXPECT_LT(Seen({-3, 0, 0}).g, 120);
}

TEST_P(PictureTest, CopiesShareACallAndWhatIsOutOfSightCostsNothing) {
  const auto costOf = [&](int copies, int x) {
    std::string nodes = R"({"template": "Ball"})";
    for (int copy = 0; copy < copies; ++copy) {
      nodes += R"(, {"template": "Ball", "position": [)" + std::to_string(x) + ", 0, 0]}";
    }
    Show(nodes);
    return counts;
  };
  const desktop::DrawCounts one = costOf(0, 0);
  EXPECT_EQ(costOf(50, 2).calls, one.calls);
  // The member now holds the counts for 51 balls, while the first scene's were copied into a
  // variable.
  EXPECT_GT(counts.triangles, 40 * one.triangles);
  EXPECT_EQ(costOf(50, 200).triangles, one.triangles);
}

TEST_P(PictureTest, TextIsSolidWithSharpEdgesHoweverLarge) {
  Show(R"({"components": {"Canvas": {}}, "children": [
    {"components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {"tint": "#000000"}}},
    {"components": {"Label": {"text": "H", "size": 700}}}]})");
  int solid = 0;
  int blurred = 0;
  for (int x = 0; x < picture.width; ++x) {
    // Row 160 of 240 misses the crossbar in the middle of the H and cuts its two stems.
    const float red = Pixel(x, 160).r;
    solid += red > 250 ? 1 : 0;
    blurred += red > 5 && red <= 250 ? 1 : 0;
  }
  EXPECT_THAT(solid, ::testing::AllOf(::testing::Gt(30), ::testing::Lt(80)));  // Two stems.
  // Two stems have four edges, and each may blur two pixels.
  EXPECT_LE(blurred, 8);
}

TEST_P(PictureTest, IsTheSameWhereNumbersHaveADecimalComma) {
  const std::string nodes =
      R"({"template": "Ball"}, {"components": {"Label": {"text": "a", "size": 5}}})";
  Show(nodes);
  const desktop::Picture usual = picture;

  environment.culture = {.decimalSeparator = ",", .groupSeparator = "."};
  Restart();
  // The window is opened anew so that its own set-up also runs under the decimal comma.
  OpenWindow();
  Show(nodes);
  EXPECT_TRUE(picture.pixels == usual.pixels);
}

TEST_P(PictureTest, OneWindowServesNewRunsAndNewSizes) {
  const std::string nodes = R"(
    {"template": "Ball", "components": {"MeshRenderer": {"tint": "#FF0000"}}},
    {"components": {"Canvas": {}}, "children": [{"components": {
      "Rect": {"anchors": 1, "pivot": 1, "size": 90}, "Image": {"sprite": "white.png"}}}]})";
  WriteSprite("white.png");
  Show(nodes);
  EXPECT_FALSE(IsRed({2, 0, 0}));

  // The file keeps its name but its ball grows from radius 1 to 3, so a mesh kept from the last
  // run would fail the check at x = 2.
  WriteAsset("things.glb", Glb({.meshes = {Ball("Ball", 3)}}));
  Show(nodes);
  host::input::SetScreenSize(400, 700);
  Draw();
  EXPECT_TRUE(IsRed({2, 0, 0}));
  // The image fills the top right corner, so y counts from the bottom. The point also lies outside
  // the window's first size of 320 by 240.
  EXPECT_EQ(Pixel(390, 690), Vec3(255));
}

}  // namespace
}  // namespace test
