// What the host adds to the bare work, and how that grows.

#include <algorithm>
#include <coroutine>
#include <functional>

#include "host/host.h"
#include "host/runtime.h"
#include "host/storage/files.h"
#include "report.h"

namespace bench {
namespace {

using namespace host;

/// The work of one frame.
using Work = std::function<void()>;

// 10,000 seconds are 600,000 frames, so no tween lands and drops out of the work while it is being
// timed.
constexpr float kLongTime = 1e4F;

/// The shortest of the rounds that fit in about `budget` seconds, which is what the machine's other
/// work disturbs least. With no budget, a single round.
double BestOf(double budget, const Work& work) {
  // The first round is not charged to the budget, so a budget of 0 ends here. With 0.02 and rounds
  // of 3 ms, seven more follow.
  double best = SecondsOf(work);
  for (double spent = 0; spent < budget;) {
    const double seconds = SecondsOf(work);
    best = std::min(best, seconds);
    spent += seconds;
  }
  return best;
}

struct Counter final : Component {
  void OnUpdate() override { ++count; }

  int count = 0;
};

struct Sleeper final : Component {
  void OnStart() override { Start(Count()); }

  Routine Count() {
    for (;; ++count) co_await NextFrame();
  }

  int count = 0;
};

// Gives the template a reference to another node by its path, so that a copy has a link to resolve
// as well as nodes to make.
struct Linked final : Component {
  void Describe(Fields& fields) override {
    fields("speed", speed);
    fields("other", other);
  }

  float speed = 1;
  Ref<Node> other;
};

/// Seconds for a frame of the host; `prepare` fills the scene and says what else a frame does.
double OnHost(double budget, const std::function<Work()>& prepare) {
  const auto folder = Scratch();
  ReplaceFile(folder / "Five.json", R"({
    "components": {"Linked": {"other": "Arm/Hand"}},
    "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Leg"}, {"name": "Head"}]
  })");
  Types types;
  types.Add<Linked>();
  Runtime runtime({.assetFolders = {folder}, .dataFolder = folder}, types);
  // Runs once the runtime exists, as it fills the scene, and before the timing. A `prepare` that
  // returns nullptr leaves the function empty, hence the test in each round.
  const Work work = prepare();
  return BestOf(budget, [&] {
    if (work) work();
    runtime.Step(kFrame);
  });
}

double Tweens(int count, double budget) {
  return OnHost(budget, [&] {
    for (int i = 0; i < count; ++i) tween::Move(Node::Create(""), Vec3(i, 1, 2), kLongTime);
    return nullptr;
  });
}

template <class T>
double Components(int count, double budget) {
  return OnHost(budget, [&] {
    for (int i = 0; i < count; ++i) Node::Create("").Add<T>();
    return nullptr;
  });
}

double Copies(int count, double budget) {
  return OnHost(budget, [&] {
    // The template is loaded here, outside the timing. Each copy is destroyed as soon as it is
    // made, so that copies do not pile up from round to round.
    return [count, five = LoadTemplate("Five")] {
      for (int i = 0; i < count; ++i) Destroy(Instantiate(five));
    };
  });
}

double BareTweens(int count, double budget) {
  struct Flight {
    Vec3 from, to, position;
    float elapsed, duration;
  };
  std::vector<Flight> flights(count, {kZero, kOne, kZero, 0, kLongTime});
  return BestOf(budget, [&] {
    for (Flight& flight : flights) {
      flight.elapsed += kFrame;
      // Stops at the end of the flight. The ease out t * (2 - t) is at 0.75 when t is 0.5.
      const float t = std::min(flight.elapsed / flight.duration, 1.0F);
      flight.position = flight.from + (flight.to - flight.from) * (t * (2 - t));
    }
  });
}

// A handle with no owner: it starts suspended, and would stay suspended at its end, so whoever
// creates it must destroy the frame.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() {
      return {std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };

  std::coroutine_handle<> handle;
};

// Keeps a reference, so the counter must outlive the coroutine. The first resume runs up to the
// first suspension without counting; each later one adds 1.
BareCoroutine CountBare(int& count) {
  for (;; ++count) co_await std::suspend_always();
}

double BareRoutines(int count, double budget) {
  std::vector<int> counts(count);
  std::vector<BareCoroutine> routines;
  routines.reserve(counts.size());
  for (int& each : counts) routines.push_back(CountBare(each));
  const double best = BestOf(budget, [&] {
    for (const BareCoroutine& routine : routines) routine.handle.resume();
  });
  // The loop in CountBare has no end, so the frames must be freed here by hand.
  for (const BareCoroutine& routine : routines) routine.handle.destroy();
  return best;
}

}  // namespace

/// Outside the unnamed namespace, or the compiler would know every override and inline the calls.
struct BareCounter {
  virtual ~BareCounter() = default;
  [[gnu::noinline]] virtual void Update() { ++count; }

  int count = 0;
};

void MeasureHost(Report& report, bool brief) {
  constexpr int kCount = 10'000;
  const double budget = brief ? 0.02 : 0.6;
  // Bare 50 us against 300 us on the host gives 6 times. For ten times the objects, linear growth
  // gives about 10 and quadratic about 100, so a limit of 20 tells them apart.
  const auto compare = [&](const std::string& name, double (*measure)(int, double), double bare,
                           int limit) {
    const double seconds = measure(kCount, budget);
    report.Add({name, seconds * 1e6, "us"});
    report.Add({name + "_to_bare", seconds / bare, "times", limit});
    report.Add({name + "_at_10x", measure(10 * kCount, budget) / seconds, "times", 20});
  };

  std::vector<std::unique_ptr<BareCounter>> counters(kCount);
  std::ranges::generate(counters, std::make_unique<BareCounter>);
  const double bareUpdates = BestOf(budget, [&] {
    for (const auto& counter : counters) counter->Update();
  });

  // The bare work is timed before `compare` is entered, so no runtime exists alongside it.
  compare("tweens_10k", Tweens, BareTweens(kCount, budget), 8);
  compare("routines_10k", Components<Sleeper>, BareRoutines(kCount, budget), 8);
  compare("updates_10k", Components<Counter>, bareUpdates, 3);

  const double copies = Copies(1000, budget);
  report.Add({"instantiate_1k", copies * 1e3, "ms", 2});
  report.Add({"instantiate_1k_at_10x", Copies(10'000, budget) / copies, "times", 20});
}

}  // namespace bench
