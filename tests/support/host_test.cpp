/*
 * Gives each test its own temporary folder, recording services and log lists, and drives a host
 * runtime frame by frame. Asset writers fill the folder, `Start` builds the runtime from the
 * environment as it then is, and the stepping methods move the set clock and the runtime together.
 * On destruction the runtime goes first, then leftover warnings and errors fail the test, and the
 * folder is removed last.
 */
#include "support/host_test.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <fstream>

#include "host/audio/audio_source.h"
#include "host/data/json.h"
#include "support/controls.h"
#include "support/test_model.h"

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "orvallo-test-XXXXXX";
  // `mkdtemp` replaces the X's in place, so the string returned below is the path of the new
  // folder.
  if (mkdtemp(pattern.data()) == nullptr) throw host::Failure("cannot make a temporary folder");
  return pattern;
}

}  // namespace

::testing::AssertionResult Near(const host::Vec3& actual, const host::Vec3& expected,
                                float tolerance) {
  if (host::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << host::Format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                         actual.z, tolerance, expected.x, expected.y, expected.z);
}

HostTest::HostTest() : folder_(MakeTemporaryFolder()) {
  environment = {.assetFolders = {folder_ / "assets"},
                 .dataFolder = folder_ / "data",
                 .seed = 1,
                 .clock = clock,
                 .analytics = analytics,
                 .attribution = attribution,
                 .social = social,
                 .phone = phone};
  // Sorts each line into the list of its level, where it stays until a test takes it.
  environment.log = [this](host::LogLevel level, std::string_view message) {
    (level == host::LogLevel::Info      ? infos_
     : level == host::LogLevel::Warning ? warnings_
                                        : errors_)
        .emplace_back(message);
  };
  fs::create_directories(environment.dataFolder);
}

HostTest::~HostTest() {
  // Comes before the checks, so that whatever is logged while shutting down counts too.
  Quit();
  EXPECT_THAT(warnings_, IsEmpty());
  EXPECT_THAT(errors_, IsEmpty());
  std::error_code ignored;
  // The overload with an error code reports a failure there instead of throwing out of a
  // destructor.
  fs::remove_all(folder_, ignored);
}

void HostTest::UseShippedAssets(const std::string& program) {
  const fs::path build = BUILD_FOLDER;
  environment.assetFolders = {build / "assets" / program, build / "art"};
}

void HostTest::PutOwnAssetsFirst() {
  // Has to follow `UseShippedAssets`, which replaces the whole list.
  environment.assetFolders.insert(environment.assetFolders.begin(), folder_ / "assets");
}

void HostTest::WriteAsset(const std::string& path, std::string_view content) {
  fs::path file = folder_ / "assets" / path;
  // "scenes/Test" becomes "scenes/Test.json", while a name that already has a dot in it, such as
  // "a.png", is kept.
  if (!file.has_extension()) file += ".json";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void HostTest::WriteSprite(const std::string& path, int width, int height) {
  // All four bytes of a pixel are 255, which is opaque white in any byte order.
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xFFFFFFFF);
  std::string png;
  const auto append = [](void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<char*>(bytes),
                                            static_cast<std::size_t>(size));
  };
  // Hands the PNG over through `append`, with `png` as its context. The last 0 means that rows
  // follow each other without gaps.
  stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), 0);
  WriteAsset(path, png);
}

void HostTest::WriteSound(const std::string& path, float seconds) {
  constexpr int kRate = 1000;
  WriteSound(path, std::vector<std::int16_t>(host::RoundToInt(seconds * kRate)), kRate);
}

void HostTest::WriteSound(const std::string& path, const std::vector<std::int16_t>& samples,
                          int rate) {
  // Copies the four bytes as they lie in memory, which matches WAV's little-endian numbers on a
  // little-endian machine.
  const auto word = [](int value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  const int size = 2 * static_cast<int>(samples.size());
  // Each shifted word packs two 16-bit fields: PCM format and one channel, then 2 bytes per frame
  // and 16 bits per sample. The 36 counts the header bytes after the first size field: 500 samples
  // give a size of 1000 and a first field of 1036.
  WriteAsset(path, "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(1 | 1 << 16) +
                       word(rate) + word(2 * rate) + word(2 | 16 << 16) + "data" + word(size) +
                       BytesOf(samples));
}

void HostTest::AddScene(const std::string& name, std::string_view nodes) {
  WriteAsset("scenes/" + name, "{\"nodes\": " + std::string(nodes) + "}");
  // A scene that is written again keeps its place in the list, and so its build index.
  if (std::ranges::count(scenes_, name) == 0) scenes_.push_back(name);
  host::Json project = host::Json::EmptyObject();
  project.Set("scenes", host::Json(host::Json::List(scenes_.begin(), scenes_.end())));
  WriteAsset("project", project.Dump());
}

void HostTest::Start(const std::string& scene) {
  runtime.emplace(environment, types);
  if (!runtime->Open(scene)) throw host::Failure("the scene did not open: " + errors_.back());
}

void HostTest::StartWith(std::string_view nodes) {
  AddScene("Test", nodes);
  Start("Test");
}

void HostTest::Quit() { runtime.reset(); }

void HostTest::Restart(const std::string& scene) {
  Quit();
  Start(scene);
}

void HostTest::Step(float seconds) {
  // Moves the clock before the frame runs, so the frame already sees the new time. A sixtieth of a
  // second is rounded to 16667 microseconds.
  clock->now +=
      std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  runtime.value().Step(seconds);
}

void HostTest::RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) Step();
}

void HostTest::RunFor(float seconds) { RunFrames(host::RoundToInt(seconds / kFrame)); }

bool HostTest::RunUntil(const std::function<bool()>& condition, float limit) {
  // Tests the condition before the first step and again after the last one. The default limit of
  // 30 seconds allows 1800 frames.
  for (int framesLeft = host::RoundToInt(limit / kFrame); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    Step();
  }
  return true;
}

Lines HostTest::Sounding() {
  Lines names;
  for (const host::Voice& voice : host::Voices()) {
    if (!voice.paused) names.push_back(voice.clip->Name());
  }
  return names;
}

host::Node& HostTest::NodeAt(std::string_view path) { return Below(host::SceneRoot(), path); }

}  // namespace test
