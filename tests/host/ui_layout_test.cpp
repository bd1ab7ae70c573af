/*
 * Checks where UI nodes end up and what is drawn for them: anchors and canvas scaling, rows and
 * columns that fit their content, text measuring, images, labels and gradients. The layout tests
 * change a node, run a frame and compare positions worked out by hand from a 1280 by 720 screen.
 * The drawing tests read the draw list through Drawn, which rebuilds it on each call, so a changed
 * fill or position shows without a frame. Screen positions have y pointing up.
 */
#include "host/ui/canvas.h"
#include "host/ui/font.h"
#include "host/ui/gradient.h"
#include "ui_test.h"

namespace test {
namespace {

using namespace host;
using ui::Glyph;
using ui::Quad;

class UiLayoutTest : public UiTest {};
class UiDrawingTest : public UiTest {};

TEST_F(UiLayoutTest, NodesKeepToTheirAnchorsOnAnyScreenEvenWhileInactive) {
  StartHud(R"(
    {"name": "Corner", "active": false, "components": {
      "Rect": {"anchors": [1, 1], "pivot": [1, 1], "size": 100, "position": [-20, -20]}}},
    {"name": "Bar", "components": {
      "Rect": {"anchors": [0, 0, 1, 0], "pivot": [0.5, 0], "size": [-40, 60]}},
     "children": [{"name": "End", "components": {"Rect": {"anchors": [1, 0.5]}}}]})");
  // Corner's pivot sits 20 units inside the top right corner. Bar is 1280 - 40 = 1240 wide and
  // centred on 640, so its right edge, where End is anchored, is at 1260; half its height is 30.
  EXPECT_TRUE(Near(NodeAt("Hud/Corner").Position(), {1260, 700, 0}));
  EXPECT_TRUE(Near(NodeAt("Hud/Bar/End").Position(), {1260, 30, 0}));

  input::SetScreenSize(540, 960);
  Step();
  // The canvas scale is now 0.75, which makes the canvas 720 by 1280 units. The offset of 20
  // becomes 15 pixels, Bar is 720 - 40 = 680 units wide, and End's height is 30 * 0.75 = 22.5.
  // Corner follows although it is inactive.
  EXPECT_TRUE(Near(NodeAt("Hud/Corner").Position(), {525, 945, 0}));
  EXPECT_TRUE(Near2(At<Rect>("Hud/Corner").AnchoredPosition(), {-20, -20}));
  EXPECT_TRUE(Near2(At<Rect>("Hud/Bar").Size(), {680, 60}));
  EXPECT_TRUE(Near(NodeAt("Hud/Bar/End").Position(), {525, 22.5F, 0}));
}

TEST_F(UiLayoutTest, ANodeFromCodeGoesWhereItIsPutAndHidesBehindTheCamera) {
  StartHud(R"({"name": "Map", "components": {"Rect": {"pivot": 0, "size": 200}}})");
  Node& icon = Node::Create("Icon", &NodeAt("Hud/Map"));
  icon.Add<Image>();
  Node::Create("Badge", &icon).Add<Image>();
  icon.Get<Rect>().SetAnchoredPosition({10, -10});
  // With its pivot at 0, Map reaches from the screen centre to 840, 560, so its own centre is 740,
  // 460. The icon is anchored there and moved by 10, -10.
  EXPECT_TRUE(Near(icon.Position(), {750, 450, 0}));

  icon.SetParent(&NodeAt("Hud"));
  input::SetScreenSize(2560, 1440);
  Step();
  // The new parent keeps the icon at 750, 450, which is 110, 90 from the centre of Hud. The offset
  // is in canvas units, so doubling the screen leaves it alone.
  EXPECT_TRUE(Near2(icon.Get<Rect>().AnchoredPosition(), {110, 90}));

  icon.SetPosition({300, 200, 15});
  Step();
  ASSERT_EQ(Drawn<Quad>().size(), 2);
  // At canvas scale 2 the icon's 100 units are 200 pixels, so its lower left corner is 100 pixels
  // from 300, 200. The depth of 15 is flattened to 0 in the quad.
  EXPECT_TRUE(Near(Drawn<Quad>()[0].corners[0], {200, 100, 0}));
  icon.SetPosition({300, 200, -15});
  // A negative depth hides the icon together with its child Badge.
  EXPECT_THAT(Drawn<Quad>(), IsEmpty());
}

TEST_F(UiLayoutTest, NestedLayoutsFollowTheirTextAndTheirChildren) {
  WriteAsset("Line", R"({
    "components": {"Row": {"spacing": 5, "align": "Left", "fitWidth": true, "fitHeight": true}},
    "children": [{"name": "Icon", "components": {"Rect": {"size": 50}}},
                 {"name": "Text", "components": {"Label": {"text": "<mspace=1em>12", "size": 20}}}]})");
  StartHud(R"({"name": "List", "components": {
      "Rect": {"anchors": [0, 1], "pivot": [0, 1]},
      "Column": {"spacing": 4, "padding": 10, "align": "Left", "fitWidth": true, "fitHeight": true}},
    "children": [{"name": "A", "template": "Line"}, {"name": "B", "template": "Line"}]})");
  auto& list = At<Rect>("Hud/List");
  const Node& icon = NodeAt("Hud/List/B/Icon");
  // Two characters of 20 make the text 40 wide, so a line is 50 + 5 + 40 = 95 and the list 95 + 2
  // * 10 = 115. Its height is 50 + 4 + 50 + 2 * 10 = 124. The icon in B is centred at 720 - 10 -
  // 50 - 4 - 25 = 631.
  EXPECT_TRUE(Near2(list.Size(), {115, 124}));
  EXPECT_TRUE(Near(icon.Position(), {35, 631, 0}));

  At<Label>("Hud/List/A/Text").SetText("<mspace=1em>1234");
  Step();
  // Four characters are 80 wide, so the row grows by 40 and the list with it, within a single
  // frame.
  EXPECT_TRUE(Near2(list.Size(), {155, 124}));
  EXPECT_TRUE(Near(icon.Position(), {35, 631, 0}));

  NodeAt("Hud/List/B").SetSiblingIndex(0);
  Step();
  EXPECT_TRUE(Near(icon.Position(), {35, 685, 0}));

  NodeAt("Hud/List/A").SetActive(false);
  Step();
  // An inactive child takes neither room nor spacing: 50 + 2 * 10 = 70. The width falls back to
  // that of the shorter text in B.
  EXPECT_TRUE(Near2(list.Size(), {115, 70}));

  Instantiate(LoadTemplate("Line"), &NodeAt("Hud/List"));
  Step();
  EXPECT_TRUE(Near2(list.Size(), {115, 124}));
}

TEST_F(UiLayoutTest, TextIsMeasuredWithoutItsTagsOrTrailingBlanks) {
  StartWith();
  // Widths count characters, as the mspace tag put in front makes each one 1 wide. A surplus
  // closing tag vanishes, a comma works as the decimal point, and unknown or unfinished tags count
  // as plain text: 3 + 10 = 13 letters. A cut-off UTF-8 sequence yields one letter. Blanks are not
  // letters but do take width, except at the end of a line.
  const struct {
    std::string_view text;
    std::size_t letters;
    float width;
    float lines;
  } cases[] = {
      {"<color=#3FC36D>ab</color></color>", 2, 2, 1},
      {"<mspace=0,5em>abcd", 4, 2, 1},
      {"<b><color=#12", 13, 13, 1},
      {"\xC3\xA9\xE2\x82", 2, 2, 1},
      {"ab\n\nc", 3, 2, 3},
      {"ab cd ", 4, 5, 1},
  };
  for (const auto& [text, letters, width, lines] : cases) {
    TextBlock block;
    Typeset("<mspace=1em>" + std::string(text), 0, block);
    EXPECT_EQ(block.letters.size(), letters) << text;
    EXPECT_TRUE(Near2(block.size, {width, lines * Font::Main().LineHeight()})) << text;
  }
}

TEST_F(UiDrawingTest, ImagesAreSlicedAndFilled) {
  WriteSprite("bar.png", 40, 20);
  StartHud(R"(
    {"name": "Bar", "components": {"Rect": {"anchors": 0, "pivot": 0, "size": [200, 20]},
                                   "Image": {"sprite": "bar.png", "border": [10, 0, 10, 0]}}},
    {"components": {"Rect": {"anchors": 0, "pivot": 0, "size": 100},
                    "Image": {"sprite": "bar.png", "fill": 0.5}}})");
  const Quad icon = Drawn<Quad>().back();
  // Without a border, half a fill cuts both the quad and its texture: 50 of 100 units, and u up to
  // 0.5.
  EXPECT_TRUE(Near(icon.corners[2], {50, 100, 0}));
  EXPECT_TRUE(Near2(icon.uv[2], {0.5F, 0}));

  const struct {
    float fill;
    std::size_t patches;
    float rightX;
    float rightU;
  } cases[] = {{7, 3, 200, 1}, {0.5F, 3, 100, 1}, {0.025F, 1, 5, 0.125F}};
  for (const auto& [fill, patches, rightX, rightU] : cases) {
    At<Image>("Hud/Bar").SetFill(fill);
    const auto quads = Drawn<Quad>();
    // The extra quad is the icon, which is drawn after the bar.
    ASSERT_EQ(quads.size(), patches + 1) << fill;
    EXPECT_FLOAT_EQ(quads[patches - 1].corners[1].x, rightX);
    EXPECT_FLOAT_EQ(quads[patches - 1].uv[1].x, rightU);
  }
  At<Image>("Hud/Bar").SetFill(std::nanf(""));
  // A fill that is not a number draws no bar at all; the remaining quad is the icon.
  EXPECT_EQ(Drawn<Quad>().size(), 1);
}

TEST_F(UiDrawingTest, OutlinesGoUnderAllLettersAndGroupsFadeTagColoursToo) {
  StartHud(R"({"components": {"OpacityGroup": {"opacity": 0.5}}, "children": [{"components": {
    "Label": {"text": "a<color=#FF0000>b", "tint": [0, 0, 1, 0.5], "outline": 0.1,
              "align": "Right"}}}]})");
  const auto glyphs = Drawn<Glyph>();
  // The two outlines come first and the two letters after them, so no outline covers a
  // neighbouring letter. Alpha is the tint's 0.5 times the group's 0.5, for the outline and the
  // tagged letter as well; the tag replaces just the colour.
  ASSERT_EQ(glyphs.size(), 4);
  EXPECT_FLOAT_EQ(glyphs[1].outline, 0.1F);
  EXPECT_EQ(glyphs[1].color, (Color{0, 0, 0, 0.25F}));
  EXPECT_EQ(glyphs[2].color, (Color{0, 0, 1, 0.25F}));
  EXPECT_EQ(glyphs[3].color, (Color{1, 0, 0, 0.25F}));
  // The last pen position plus that letter's advance is the end of the line, which right alignment
  // puts at 640.
  EXPECT_NEAR(glyphs[3].pen.x + glyphs[3].right.x * Font::Main().Advance('b'), 640, 1e-3);
}

TEST_F(UiDrawingTest, WorldLabelsArePaintedFromFarToNear) {
  StartHud("", R"(,
    {"position": [0, 0, 5], "components": {"Label": {"text": "n", "size": 0.5}}},
    {"position": [0, 0, 7], "scale": 0, "components": {"Label": {"text": "x"}}},
    {"position": [0, 0, 9], "components": {"Canvas": {"space": "World"}},
     "children": [{"components": {"Label": {"text": "f"}}}]})");
  const auto glyphs = Drawn<Glyph>(&ui::DrawList::world);
  // The label scaled to 0 yields no glyph. The far f comes before the nearer n although its node
  // is listed later, and neither reaches the screen list.
  ASSERT_EQ(glyphs.size(), 2);
  EXPECT_EQ(glyphs[0].codePoint, U'f');
  EXPECT_TRUE(Near(glyphs[1].right, {0.5F, 0, 0}));
  EXPECT_THAT(Drawn<Glyph>(), IsEmpty());
}

TEST_F(UiDrawingTest, AGlyphsFieldIsInsideOnTheStrokeOnly) {
  StartWith();
  const GlyphField field = Font::Main().Rasterise('l');
  ASSERT_EQ(std::ssize(field.values), field.width * field.height);
  // The middle of the bitmap lies on the stroke of the l and its first value in an empty corner.
  // As the letter stands on the baseline, the field starts one reach below it.
  EXPECT_GT(field.values.at(field.height / 2 * field.width + field.width / 2), 150);
  EXPECT_LT(field.values.front(), 10);
  EXPECT_NEAR(field.min.y, -Font::kFieldReach, 0.03);
  EXPECT_EQ(Font::Main().Rasterise(' ').width, 0);
  EXPECT_THAT([] { Font("gone.ttf"); }, testing::ThrowsMessage<Failure>(HasSubstr("gone.ttf")));
}

struct Gauge final : Component {
  void Describe(Fields& fields) override { fields("colors", colors); }
  Gradient colors;
};

TEST_F(UiDrawingTest, AGradientBlendsBetweenItsStopsAndHoldsBeyondThem) {
  // The type must be known before StartWith reads a scene that names it.
  types.Add<Gauge>();
  StartWith(R"([{"name": "G", "components": {"Gauge": {
    "colors": [[0.25, "#000000"], [0.75, "#FF0000"], [0.75, "#0000FF"]]}}}])");
  const Gradient& colors = At<Gauge>("G").colors;
  EXPECT_EQ(colors.At(0), (Color{0, 0, 0, 1}));
  EXPECT_EQ(colors.At(0.5F), (Color{0.5F, 0, 0, 1}));
  // Two stops share 0.75, and the later one wins exactly there. At 0.5, halfway from 0.25 to 0.75,
  // red is at half.
  EXPECT_EQ(colors.At(0.75F), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace test
