/*
 * Checks which object a singleton hands out in the course of a run: the first one placed, one
 * found in the scene, or one made on demand. The tests place nodes from JSON and run frames after
 * destroying them, and the logged messages tell which path was taken.
 */
#include "foundation/singletons.h"

#include "foundation/global_data.h"
#include "host/scene/scenes.h"
#include "support/host_test.h"

namespace Town {

struct Mayor final : Kestrune::Utils::ManualSingletonMono<Mayor> {
  void OnDisable() override { validWhenDisabled = IsInstanceValid(); }
  static inline bool validWhenDisabled = false;
};

// Shares the slot of `Mayor` without being one, so waking it leaves the slot empty and logs an
// error.
struct Impostor final : Kestrune::Utils::ManualSingletonMono<Mayor> {};
struct Crier final : Kestrune::Utils::SingletonMono<Crier> {};

struct Ledger : Kestrune::Utils::Singleton<Ledger> {
  int pages = 0;
};

}  // namespace Town

namespace test {
namespace {

using namespace Town;

class SingletonsTest : public HostTest {
 protected:
  SingletonsTest() { types.Add<Mayor, Crier, Kestrune::Utils::GlobalData>(); }
};

TEST_F(SingletonsTest, TheFirstPlacedInstanceWinsUntilItIsDestroyed) {
  StartWith(
      R"([{"name": "A", "components": {"Mayor": {}}}, {"name": "B", "components": {"Mayor": {}}}])");
  Step();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Already has intsance of Town.Mayor"));
  EXPECT_EQ(NodeAt("B").Find<Mayor>(), nullptr);
  EXPECT_EQ(Mayor::Instance(), At<Mayor>("A"));

  host::Destroy(NodeAt("A"));
  Step();
  EXPECT_FALSE(Mayor::IsInstanceValid());
  // A missing instance gives null and a warning; unlike with `Crier`, none is made.
  EXPECT_FALSE(Mayor::Instance());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Cannot find Object with type Town.Mayor"));
  NodeAt("B").Add<Impostor>();
  EXPECT_THAT(TakeErrors(), ElementsAre("Awake xong van NULL Town.Mayor"));

  NodeAt("B").Add<Mayor>();
  NodeAt("B").SetActive(false);
  EXPECT_TRUE(Mayor::validWhenDisabled);
  NodeAt("B").SetActive(true);
  Quit();
  // Switching the node off left the instance valid, but quitting has ended it before `OnDisable`
  // runs.
  EXPECT_FALSE(Mayor::validWhenDisabled);
}

TEST_F(SingletonsTest, LazyInstancesAreFoundOrMadeOncePerRun) {
  StartWith(R"([{"name": "Placed", "components": {"Crier": {}}}])");
  EXPECT_FALSE(Crier::IsInstanceValid());
  EXPECT_EQ(Crier::Instance(), At<Crier>("Placed"));
  host::Destroy(NodeAt("Placed"));
  Step();
  const auto made = Crier::Instance();
  EXPECT_EQ(made, At<Crier>("[@Crier]"));
  EXPECT_EQ(made, Crier::Instance());

  ++Ledger::Instance().pages;
  EXPECT_EQ(Ledger::Instance().pages, 1);
  Restart();
  EXPECT_EQ(Ledger::Instance().pages, 0);
}

TEST_F(SingletonsTest, GlobalDataKeepsTheFirstNodeOfEachNameAndTheNameStaysTaken) {
  StartWith(
      R"([{"name": "A", "components": {"GlobalData": {}}}, {"name": "B", "components": {"GlobalData": {}}}])");
  const host::Ref<host::Node> first = NodeAt("A");
  host::Destroy(NodeAt("B"));
  host::LoadScene("Test");
  RunFrames(2);
  // The reloaded scene brings A and B again. The new A yields to the living one, and B's name
  // stays taken although its node was destroyed.
  EXPECT_THAT(host::SceneRoot().Children(), ElementsAre(first));
  EXPECT_TRUE(first);
}

}  // namespace
}  // namespace test
