/*
 * Launches the game as a separate process and judges it from outside: by exit status, printed
 * lines, a screenshot, recorded sound, and the pixels of an X server. Each fixture adds to the
 * last: ProgramTest launches, SoundTest records the mix to a file and measures single frequencies
 * in it, and DisplayTest runs its own server and sends pointer and key input. The program runs at
 * its own pace, so checks made while it runs poll until they hold or time is up.
 */
#include <arpa/inet.h>

#include <complex>
#include <cstring>
#include <fstream>
#include <numbers>

#include "host/graphics/sprite.h"
#include "process.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::StartsWith;

const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";
const std::string kNoSound = "ALSOFT_DRIVERS=null";

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0;

/// On black: a red button at the top left, which lights a green lamp at the top right, and a
/// joystick with a blue knob in the middle.
constexpr std::string_view kControls = R"([{"components": {"Canvas": {}}, "children": [
  {"components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {"tint": "#000000"},
                  "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 120}},
   "children": [{"name": "Base", "components": {"Rect": {}}, "children": [
     {"name": "Knob", "components": {"Rect": {"size": 60}, "Image": {"tint": "#0000FF"}}}]}]},
  {"name": "Lamp", "active": false, "components": {
    "Rect": {"anchors": 1, "pivot": 1, "size": 120}, "Image": {"tint": "#00FF00"}}},
  {"components": {
    "Rect": {"anchors": [0, 1], "pivot": [0, 1], "size": 120}, "Image": {"tint": "#FF0000"},
    "Button": {"onClick": [{"target": "Lamp", "method": "SetActive", "value": true}]}}}]}])";

/// Runs the game's own executable on the test's scenes.
class ProgramTest : public HostTest {
 protected:
  Process Launch(const Lines& options, const Lines& variables) const {
    Lines command{PROGRAM_FILE, "--assets", environment.assetFolders[0], "--data-dir", folder};
    command.insert(command.end(), options.begin(), options.end());
    // Process cannot be copied, so the braces build it directly as the caller's object.
    return {command, variables, folder / "program.log"};
  }

  const fs::path folder = environment.dataFolder;
};

TEST_F(ProgramTest, WithoutADisplayOrOpenGlOneLineNamesTheWayOut) {
  AddScene("Test", "[]");
  const std::vector<std::pair<Lines, std::string>> cases{
      {{}, "no display"}, {{"SDL_VIDEODRIVER=dummy"}, "no OpenGL ES 3"}};
  for (const auto& [variables, lack] : cases) {
    Process program = Launch({"--frames", "1"}, variables);
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Output(),
                ElementsAre(AllOf(StartsWith("error:"), HasSubstr(lack), HasSubstr("--headless"))));
  }
}

TEST_F(ProgramTest, AScreenshotNeedsNoDisplay) {
  AddScene("Test", kControls);
  const fs::path file = environment.assetFolders[0] / "shot.png";
  Process program =
      Launch({"--size", "90x160", "--frames", "2", "--screenshot", file}, {kOffscreen});
  ASSERT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(), IsEmpty());

  const auto asset = host::Sprite::FromPng(ContentOf(file));
  const auto& shot = dynamic_cast<host::Sprite&>(*asset);
  EXPECT_EQ(shot.Size(), host::Vec2(90, 160));
  // The first pixel belongs to the red button at the top left, so the rows run from the top.
  EXPECT_THAT(std::vector(shot.Pixels().begin(), shot.Pixels().begin() + 3),
              ElementsAre(255, 0, 0));

  EXPECT_EQ(Launch({"--frames", "1", "--screenshot", folder / "no/such.png"}, {kOffscreen}).Wait(),
            1);
}

class SoundTest : public ProgramTest {
 protected:
  using Mix = std::vector<float>;  ///< From -1 to 1.

  static constexpr int kRate = 16000;

  /// Each source loops a 400 Hz tone, and has the given further fields.
  void AddSources(const Lines& sources) {
    // A quarter of a second holds 400 / 4 = 100 whole waves, so the loop joins without a jump.
    std::vector<std::int16_t> tone(kRate / 4);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      tone[i] = static_cast<std::int16_t>(12000 * std::sin(Phase(400, i)));
    }
    WriteSound("tone.wav", tone, kRate);
    std::string nodes;
    for (const std::string& fields : sources) {
      nodes += (nodes.empty() ? "[" : ",") + (R"({"components": {"AudioSource": {
        "clip": "tone.wav", "playOnEnable": true, "loop": true, )" +
                                              fields + "}}}");
    }
    AddScene("Test", nodes + "]");
  }

  /// The variable that sends a program's sound to a file, as plain floats.
  std::string ToRecorder() const {
    const fs::path settings = folder / "openal.conf";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // program reads it.
    std::ofstream(settings) << "drivers=wave\nchannels=mono\nsample-type=float32\nfrequency="
                            << kRate << "\n[wave]\nfile=" << (folder / "mix.wav").string() << "\n";
    return "ALSOFT_CONF=" + settings.string();
  }

  /// The last second that was recorded; empty before there is one.
  Mix LastSecond() const {
    constexpr std::size_t kLongestHeader = 128;
    constexpr std::size_t kBytes = kRate * sizeof(float);
    const std::string bytes = ContentOf(folder / "mix.wav");
    // Leaves room for a whole second after the header, so that no header byte is read as sound.
    if (bytes.size() < kLongestHeader + kBytes) return {};
    Mix mix(kRate);
    // The file may end within a sample while it is being written, so its end is rounded down to a
    // multiple of 4. Of 64130 bytes, the copy takes the 64000 from 128 up to 64128.
    std::memcpy(mix.data(), &bytes[bytes.size() / sizeof(float) * sizeof(float) - kBytes], kBytes);
    return mix;
  }

  /// A second of the mix, well after the tone has begun to loop.
  Mix Record() const {
    Process program = Launch({"--size", "16x16"}, {kOffscreen, ToRecorder()});
    const auto isHeard = [](float sample) { return sample > 0.1F; };
    EXPECT_TRUE(Eventually([&] { return std::ranges::any_of(LastSecond(), isHeard); }));
    const auto samples = [&] { return fs::file_size(folder / "mix.wav") / sizeof(float); };
    // Two more seconds, or 32000 samples, put the whole last second after the first sound.
    const auto enough = samples() + 2 * kRate;
    EXPECT_TRUE(Eventually([&] { return samples() > enough; }));
    Mix mix = LastSecond();
    EXPECT_EQ(program.Stop(), 0);
    EXPECT_THAT(program.Output(), IsEmpty());
    return mix;
  }

  static double Phase(double hertz, std::size_t sample) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / kRate;
  }

  // Correlates the mix with one frequency, like a single term of a Fourier transform. Over exactly
  // one second, tones of other whole hertz cancel out, and the factor 2 / kRate gives a sine its
  // peak value. An empty mix gives 0.
  static double Amplitude(const Mix& mix, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      sum += double{mix[i]} * std::polar(1.0, Phase(hertz, i));
    }
    return 2 * std::abs(sum) / kRate;
  }
};

TEST_F(SoundTest, EachSourceIsHeardAtItsPitchAndVolume) {
  AddSources({R"("pitch": 1.5)", R"("pitch": 2.5, "volume": 0.5)"});
  const Mix mix = Record();
  // The pitches turn 400 Hz into 400 * 1.5 = 600 and 400 * 2.5 = 1000, so nothing may remain at
  // 400.
  EXPECT_GT(Amplitude(mix, 600), 0.2);
  EXPECT_NEAR(Amplitude(mix, 1000) / Amplitude(mix, 600), 0.5, 0.03);
  EXPECT_LT(Amplitude(mix, 400), 0.01);
}

TEST_F(SoundTest, ManyAtOnceDoNotClip) {
  // Each tone peaks at 12000 / 32768, or about 0.37, so 80 in step would add up to about 29.
  AddSources(Lines(80, R"("pitch": 1)"));
  const Mix mix = Record();
  ASSERT_GT(Amplitude(mix, 400), 0.2);
  EXPECT_LE(std::ranges::max(mix), 1.001);
  // 1200 Hz is the third harmonic of 400, which a clipped sine gains.
  EXPECT_LT(Amplitude(mix, 1200), 0.02);  // Flattened peaks would ring here.
}

TEST_F(SoundTest, WithoutADeviceItWarnsOnceAndPlaysOn) {
  AddSources({R"("pitch": 1)"});
  Process program =
      Launch({"--size", "16x16", "--frames", "5"}, {kOffscreen, "ALSOFT_DRIVERS=wave"});
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_THAT(program.Output(), ElementsAre(AllOf(StartsWith("warning:"), HasSubstr("sound"))));
}

/// An X server of the test's own, which keeps its screen in a file. Points are from the top left.
class DisplayTest : public SoundTest {
 protected:
  void SetUp() override {
    // The server starts with the fixture and prints its display number when it can take clients.
    ASSERT_TRUE(Eventually([&] { return !DisplayNumber().empty(); })) << "Xvfb did not start";
    display = "DISPLAY=:" + DisplayNumber();
  }

  void Do(Lines actions) const {
    actions.insert(actions.begin(), "xdotool");
    // The tool ends once the input is sent, not when the game has answered, so the tests poll with
    // Shows afterwards.
    EXPECT_EQ(Process(actions, {display}, folder / "xdotool.log").Wait(), 0);
  }

  [[nodiscard]] bool Shows(int x, int y, std::uint32_t color) const {
    return Eventually([&] { return ColorAt(x, y) == color; });
  }

  std::string display;

 private:
  std::string DisplayNumber() const {
    for (const std::string& line : server_.Output()) {
      // Other messages share the log, so the first line that is a number counts. Output holds back
      // an unfinished line, so a half-written number is not taken.
      if (host::ParseInteger(line)) return line;
    }
    return {};
  }

  /// The file is a big-endian header, a palette of 12 bytes to a colour, and the pixels.
  std::uint32_t ColorAt(int x, int y) const {
    const std::string dump = ContentOf(folder / "Xvfb_screen0");
    const auto word = [&](std::size_t place) {
      std::uint32_t value = 0;
      std::memcpy(&value, &dump.at(place), sizeof(value));
      return value;
    };
    const std::size_t firstRow = ntohl(word(0)) + 12 * ntohl(word(76));
    const std::size_t rowSize = ntohl(word(48));
    // Pixels are read in the machine's own byte order, 4 bytes each, and the mask drops the top
    // byte. With rows of 1920 bytes, the point (30, 30) is 30 * 1920 + 4 * 30 = 57720 bytes after
    // the start of the first row.
    return word(firstRow + y * rowSize + 4 * x) & 0xFFFFFF;
  }

  // Built after the folder, which a base class holds, and destroyed after the programs, which are
  // locals of the tests.
  Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "480x360x24", "-fbdir", folder,
                   "-nocursor", "-noreset", "-nolisten", "tcp"},
                  {},
                  folder / "server.log"};
};

TEST_F(DisplayTest, TheWindowAnswersToThePointerTheKeysAndANewSize) {
  AddScene("Test", kControls);
  // As large as the screen, so that points in the window and on the screen agree.
  Process program = Launch({"--size", "480x360"}, {display, kNoSound});
  ASSERT_TRUE(Shows(30, 30, kRed)) << ::testing::PrintToString(program.Output());
  ASSERT_TRUE(Shows(450, 30, kBlack));

  Do({"mousemove", "30", "30", "click", "1"});
  ASSERT_TRUE(Shows(450, 30, kGreen));

  // The knob comes to the press, follows the drag as far as its radius, and goes home.
  Do({"mousemove", "100", "280", "mousedown", "1"});
  ASSERT_TRUE(Shows(100, 280, kBlue));
  Do({"mousemove", "220", "120"});
  // The drag is (120, -160), which is 200 pixels long. The knob stops after 60 of them, at (100 +
  // 36, 280 - 48), as the radius of 120 units covers 60 pixels at this size.
  ASSERT_TRUE(Shows(136, 232, kBlue));
  Do({"mouseup", "1"});
  ASSERT_TRUE(Shows(240, 180, kBlue));

  Do({"keydown", "w"});
  ASSERT_TRUE(Shows(240, 120, kBlue));
  Do({"keyup", "w"});
  ASSERT_TRUE(Shows(240, 180, kBlue));

  Do({"search", "--name", "Orvallo", "windowsize", "240", "300"});
  // The lamp keeps to the new top right corner, and the joystick to the new middle at (240 / 2,
  // 300 / 2).
  ASSERT_TRUE(Shows(225, 15, kGreen));
  ASSERT_TRUE(Shows(120, 150, kBlue));

  EXPECT_EQ(program.Stop(), 0);
  EXPECT_THAT(program.Output(), IsEmpty());
}

TEST_F(DisplayTest, TheShippedGameGoesFromTheTitleIntoItsFirstLevel) {
  constexpr std::uint32_t kCream = 0xFFF6E3;
  constexpr std::uint32_t kGold = 0xFFC83D;
  UseShippedAssets("orvallo");
  Process program = Launch({"--size", "480x360"}, {display, kNoSound});
  ASSERT_TRUE(Shows(192, 313, kGold)) << "no start button";
  Do({"mousemove", "192", "313", "click", "1"});
  ASSERT_TRUE(Shows(60, 14, kCream)) << "no coin counter";
  EXPECT_EQ(program.Stop(), 0);
  EXPECT_THAT(program.Output(), IsEmpty());
  EXPECT_TRUE(fs::exists(folder / "Level01.dat"));
}

TEST_F(DisplayTest, AWindowThatIsPutAwayPausesTheProgram) {
  AddSources({R"("pitch": 1)"});
  Process program = Launch({"--size", "64x64"}, {display, ToRecorder()});
  const auto isHeard = [&] { return Amplitude(LastSecond(), 400) > 0.1; };
  ASSERT_TRUE(Eventually(isHeard));
  Do({"search", "--name", "Orvallo", "windowunmap"});
  // The recording must go on in silence: if the file merely stopped growing, its last second would
  // still hold the tone.
  ASSERT_TRUE(Eventually([&] { return Amplitude(LastSecond(), 400) < 0.001; }));
  Do({"search", "--name", "Orvallo", "windowmap"});
  ASSERT_TRUE(Eventually(isHeard));
  EXPECT_EQ(program.Stop(), 0);
}

}  // namespace
}  // namespace test
