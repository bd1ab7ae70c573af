#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/runtime.h"
#include "support/recording_services.h"

namespace test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

inline constexpr float kFrame = 1.0F / 60;

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
::testing::AssertionResult Near(const host::Vec3& actual, const host::Vec3& expected,
                                float tolerance = 1e-3F);

/// A real host without a window, with temporary assets and data folders, a set clock and recording
/// services. A warning or an error that the test does not take from the log fails it.
class HostTest : public ::testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  /// In place of the temporary assets: "orvallo" or "lumora-sample", with the art of this build.
  void UseShippedAssets(const std::string& program);

  /// Puts the temporary assets before the shipped ones, so that `WriteAsset` can replace a file.
  void PutOwnAssetsFirst();

  /// Writes into the assets folder; ".json" is added to a path without an extension.
  void WriteAsset(const std::string& path, std::string_view content);

  /// Write a white PNG and a silent WAV file. The paths have their extensions.
  void WriteSprite(const std::string& path, int width = 8, int height = 8);
  void WriteSound(const std::string& path, float seconds = 0.5F);
  void WriteSound(const std::string& path, const std::vector<std::int16_t>& samples, int rate);

  /// Writes a scene, given the JSON list of its nodes, and gives it the next build index.
  void AddScene(const std::string& name, std::string_view nodes);

  /// Starts a run in the named scene, by default the first. No frame has run yet.
  void Start(const std::string& scene = {});

  /// `AddScene` and `Start` in one, for a scene named "Test".
  void StartWith(std::string_view nodes = "[]");

  void Quit();

  /// Quits, and starts again on the same folders and services.
  void Restart(const std::string& scene = {});

  /// The wall clock moves along with the frames.
  void Step(float seconds = kFrame);
  void RunFrames(int frames);
  void RunFor(float seconds);

  /// Steps until the condition holds. False when it still does not after `limit` seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 30);

  /// The node at a path of names from the top level, or its component. Throws when there is none.
  static host::Node& NodeAt(std::string_view path);
  template <class T>
  static T& At(std::string_view path) {
    return NodeAt(path).Get<T>();
  }

  /// The names of the clips that are sounding, the oldest first.
  static Lines Sounding();

  /// The lines logged at that level since they were last taken.
  Lines TakeInfos() { return std::exchange(infos_, {}); }
  Lines TakeWarnings() { return std::exchange(warnings_, {}); }
  Lines TakeErrors() { return std::exchange(errors_, {}); }

  std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
  std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();
  std::shared_ptr<RecordingPhone> phone = std::make_shared<RecordingPhone>();

  // Each start uses these two as they then are.
  host::Environment environment;
  host::Types types;

  std::optional<host::Runtime> runtime;

 private:
  std::filesystem::path folder_;
  Lines scenes_;
  Lines infos_;
  Lines warnings_;
  Lines errors_;
};

}  // namespace test
