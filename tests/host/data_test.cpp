/*
 * Checks how scenes, templates and assets are read from JSON, how references and listeners in them
 * are resolved, and what errors bad data gives. The fixture adds the Recipe type and a template
 * called Pair, whose two probes point at each other. Tests write further files, start or check the
 * runtime, and compare the recorded calls and errors. Taking either list empties it, so some tests
 * take the calls once just to drop those made at the start.
 */
#include "probe.h"

namespace test {
namespace {

using namespace host;

// A plain value without a type name or file of its own. It is read in place as an element of a
// list, and fields absent from the data keep the defaults below.
struct Portion {
  void Describe(Fields& fields) {
    fields("ease", ease);
    fields("color", color);
  }

  Ease ease = Ease::Linear;
  Color color;
};

// An asset that can refer to another of its kind, by path or written in place. Describe binds the
// names used in the data to members, and Method makes Serve callable by name from a listener.
struct Recipe final : Asset {
  void Describe(Fields& fields) override {
    fields("next", next);
    fields("cook", cook);
    fields("portions", portions);
    fields.Method("Serve", &Recipe::Serve);
  }

  void Serve() { script.calls.push_back(Name() + " Serve"); }
  void OnEnable() override { script.calls.push_back(Name() + " Enable"); }

  Ref<Recipe> next;
  Template<Probe> cook;
  std::vector<Portion> portions;
};

class DataTest : public ProbeTest {
 protected:
  DataTest() {
    types.Add<Recipe>();
    // Pair names itself as its spawn, which is allowed because that is only a reference. A
    // template that has itself as a child is an error, as the Loop case shows. The listener gives
    // no value, so SetNumber receives the number that is raised.
    WriteAsset("Pair", R"({
      "components": {"Probe": {"number": 1, "other": "Inner", "spawn": "Pair",
                               "Rung": [{"target": "Inner", "method": "SetNumber"}]}},
      "children": [{"name": "Inner", "position": [0, 1, 0], "components": {"Probe": {"other": ".."}}}]})");
  }
};

TEST_F(DataTest, ASceneOverridesTemplatesAndRefersAcrossThem) {
  StartWith(R"([
    {"template": "Pair", "position": [5, 0, 0]},
    {"template": "Pair", "name": "Second", "components": {"Probe": {"number": 2}},
     "overrides": {"Inner": {"components": {"Probe": {"other": "Pair/Inner", "enabled": false}}}}}])");
  EXPECT_EQ(At<Probe>("Pair").number, 1);
  EXPECT_EQ(At<Probe>("Second").number, 2);
  // The data sets no number for Inner, so it has the default, 7.
  EXPECT_EQ(At<Probe>("Second/Inner").number, 7);
  // The override replaces only what it names. Second still points to its own Inner, while that
  // Inner now points into the other copy.
  EXPECT_EQ(At<Probe>("Second").other, At<Probe>("Second/Inner"));
  EXPECT_EQ(At<Probe>("Second/Inner").other, At<Probe>("Pair/Inner"));
  EXPECT_FALSE(At<Probe>("Second/Inner").IsEnabled());
  // The template's offset (0, 1, 0) is added to the parent's position.
  EXPECT_EQ(NodeAt("Pair/Inner").Position(), Vec3(5, 1, 0));
}

TEST_F(DataTest, ReferencesAndListenersPointIntoEachCopy) {
  StartWith();
  const auto pair = LoadTemplate<Probe>("Pair");
  Probe& first = Instantiate(pair, {1, 0, 0}, kNoRotation);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Pair Create", "Pair Enable", "Inner Create", "Inner Enable"));
  // Made below the first copy without a position, so its Inner ends at (1, 0, 0) + (0, 1, 0).
  Probe& second = Instantiate(first.spawn, &first.GetNode());
  // Clears only listeners added by code. The one from the data remains, which is why 42 still
  // arrives below.
  second.Rung.Clear();
  second.Rung.Raise(42);
  EXPECT_EQ(second.other->other, second);
  EXPECT_EQ(second.other->GetNode().Position(), Vec3(1, 1, 0));
  EXPECT_EQ(second.other->number, 42);
  // Neither the first copy nor the template is touched by a raise on the second.
  EXPECT_EQ(first.other->number, 7);
  EXPECT_EQ(pair->other->number, 7);
}

TEST_F(DataTest, ListenersTakeConstantsAndReachNodesAndAssets) {
  WriteAsset("Soup", R"({"type": "Recipe"})");
  StartWith(R"([{"name": "Lamp"}, {"name": "A", "components": {"Probe": {"Rung": [
    {"target": "Lamp", "method": "SetActive", "value": false},
    {"target": ".", "method": "SetNumber", "value": 3},
    {"target": ".", "method": "Ping"},
    {"asset": "Soup", "method": "Serve"}]}}}])");
  TakeCalls();
  At<Probe>("A").Rung.Raise(99);
  EXPECT_FALSE(NodeAt("Lamp").IsActive());
  // The constant 3 from the data wins over the raised 99.
  EXPECT_EQ(At<Probe>("A").number, 3);
  EXPECT_THAT(TakeCalls(), ElementsAre("A Ping", "Soup Serve"));
}

TEST_F(DataTest, AssetsLoadOnceInCirclesAndABadOneSpoilsNoOther) {
  // A and C refer to each other, so loading must hand out a recipe that is still being read.
  WriteAsset("Book/A", R"({"type": "Recipe", "next": "Book/C", "cook": "Pair",
                           "portions": [{"ease": "OutBack", "color": "#FF000000"}, {}]})");
  WriteAsset("Book/B",
             R"({"type": "Recipe", "next": {"type": "Recipe", "next": "Book/B"}, "salt": 1})");
  WriteAsset("Book/C", R"({"type": "Recipe", "next": "Book/A"})");
  StartWith();
  const auto book = LoadAll<Recipe>("Book");
  // B is left out because of its unknown field, and A and C load all the same.
  ASSERT_EQ(book.size(), 2U);
  EXPECT_EQ(book[0]->next->next, book[0]);
  EXPECT_EQ(book[0]->cook->number, 1);
  EXPECT_EQ(book[0]->portions.at(0).ease, Ease::OutBack);
  // The four pairs of digits FF 00 00 00 become 1, 0, 0, 0.
  EXPECT_EQ(book[0]->portions.at(0).color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(book[0]->portions.at(1).color, kWhite);
  // C comes first because it is completed while A is still being read. B and the recipe inside it
  // never get as far as being enabled.
  EXPECT_THAT(TakeCalls(), ElementsAre("C Enable", "A Enable"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Book/B.json:1: Recipe has no field \"salt\"")));
  EXPECT_THROW(LoadAsset<Recipe>("Book/B"), Failure);
}

TEST_F(DataTest, BadDataGivesOneErrorWithItsFileAndLine) {
  WriteAsset("Loop", R"({"children": [{"template": "Loop"}]})");
  const auto probe = [](std::string fields) {
    return R"("components": {"Probe": {)" + fields + "}}";
  };
  // Each case holds the members of one node and the start of the message they must give. The node
  // is written on the second line of the scene, hence Test.json:2.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("components": {"Sonde": {}})", "Test.json:2: there is no component type \"Sonde\""},
      {R"("postion": 1)", "Test.json:2: a node has no \"postion\""},
      {R"("position": [1, 2])", "Test.json:2: expected a list of 3 numbers"},
      {R"("name": "A" "tag": "B")", "Test.json:2: broken JSON"},
      {R"("tag": "A", "tag": "B")", "Test.json:2: \"tag\" is given twice"},
      {R"("children": )" + std::string(500, '['), "Test.json:2: the values are nested too deeply"},
      {R"("template": "Loop")", "Loop.json:1: the template \"Loop\" contains itself"},
      {R"("template": "../data/x")", "Test.json:2: the path \"../data/x.json\" must stay inside"},
      {R"("template": "Pair", "overrides": {"Outer": {}})",
       "Test.json:2: Pair has no child \"Outer\""},
      {probe(R"("numbr": 1)"),
       "Test.json:2: Probe has no field \"numbr\"; its fields are: number,"},
      {probe(R"("number": "1")"), "Test.json:2: expected a whole number, found a text"},
      {probe("\"number\": 1.5\n"), "Test.json:2: expected a whole number of 32 bits"},
      {probe(R"("other": "Nobody")"), "Test.json:2: there is no node \"Nobody\""},
      {probe(R"("other": "..")"), "Test.json:2: there is no node \"..\""},
      {probe(R"("spawn": "Nothing")"), "Test.json:2: there is no file \"Nothing.json\""},
      {probe(R"("Rung": [{"target": ".", "method": "Pong"}])"),
       "Test.json:2: Node has no method \"Pong\""},
      {probe(R"("Rung": [{"target": ".", "method": "SetActive"}])"),
       "Test.json:2: SetActive does not take"},
  };
  for (const auto& [members, message] : cases) {
    AddScene("Test", "[\n{" + members + "}]");
    // A new runtime for each case, so nothing loaded for an earlier one is reused.
    runtime.emplace(environment, types);
    EXPECT_FALSE(runtime->Open());
    // Exactly one error each, so a mistake must not set off further messages.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
  }
  // No probe was created in any of the cases, as a scene with an error is refused as a whole.
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(DataTest, TheDataCheckReadsEveryFileAndRunsNoOtherHandler) {
  AddScene("Test", R"([{"name": "A", "components": {"Probe": {}}}])");
  WriteAsset("Unused", R"({"type": "Recipe", "portions": [{"ease": "Swift"}]})");
  runtime.emplace(environment, types);
  runtime->CheckData();
  // Templates come before scenes, and no Create or Enable is heard.
  EXPECT_THAT(TakeCalls(), ElementsAre("Pair DataCheck", "Inner DataCheck", "A DataCheck"));
  // The file is read although nothing refers to it.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Unused.json:1: \"Swift\" is not one of Linear,")));
}

}  // namespace
}  // namespace test
