/*
 * Runs the timer service on a clock the tests move by hand, and reads the outcome from recorded
 * events and stored values. Play advances it in frames, while PauseFor lets time pass with the
 * runtime paused, which is what opens sessions and brings days. Stored values survive a restart,
 * so a launch carries on from them. In the events, index is the minutes played and value the
 * session number; day events add the days since the first run as count.
 */
#include "host/scene/scenes.h"
#include "telemetry/analytics_timer_service.h"
#include "telemetry_test.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Kestrune::Utils::TicksPerDay;
using Status = host::AnalyticsService::DependencyStatus;

class SessionTimerTest : public TelemetryTest {
 protected:
  void Play(std::chrono::seconds time) {
    // One-second frames: two hours of play take 7,200 steps, and each minute boundary is crossed
    // separately.
    for (int second = 0; second < time.count(); ++second) Step(1);
  }

  void PauseFor(std::chrono::seconds time) {
    runtime->SetPaused(true);
    clock->now += time;
    runtime->SetPaused(false);
  }

  static std::string Stored(const std::string& name) {
    return host::preferences::GetText("AnalyticsTimerService." + name, "absent");
  }

  static void Store(const std::string& name, std::int64_t value) {
    host::preferences::SetText("AnalyticsTimerService." + name, host::ToText(value));
  }

  // Ten minutes played, the first run three days ago and the last session a day ago. The next
  // launch's dependency check stays under way until the test settles it.
  void ComeBackAfterThreeDays() {
    Start("Level");
    // The empty scene has no timer, so this deletes the stored keys. That leaves numSessions
    // absent and makes the coming launch session 1. After the Store calls it would wipe them too.
    AnalyticsTimerService::CheatReset();
    social->initialized = false;
    const std::int64_t now = Kestrune::Utils::Date::UtcNow().Ticks();
    Store("firstRunDate", now - 3 * TicksPerDay);
    Store("lastSessionTimeStorage", now - TicksPerDay);
    Store("totalTime", 600);
    // Matches the 600 seconds above, so no minute report is due beside the day's.
    Store("lastReportedMinutes", 10);
    analytics->status.reset();
  }
};

TEST_F(SessionTimerTest, CountsMinutesSessionsAndDaysAcrossPausesScenesAndRestarts) {
  Launch();
  host::LoadScene("Level");
  Play(90s);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_minutes_passed index=1 value=1"));

  // One second short of the five minutes that open a new session.
  PauseFor(4min + 59s);
  EXPECT_EQ(Stored("numSessions"), "1");
  PauseFor(5min);
  // Relaunching at once stays in session 2, and the 90 stored seconds plus 30 make minute 2.
  Launch();
  Play(30s);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_minutes_passed index=2 value=2"));

  Play(2h);
  // Play now totals 122 minutes, but the minute reports end at 59.
  EXPECT_EQ(TakeEvents().back(), "timer_minutes_passed index=59 value=2");
  // The first two of these pauses open sessions 3 and 4. The clock going back brings neither a
  // session nor a report.
  PauseFor(72h);
  PauseFor(1h);
  PauseFor(-48h);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=122 count=3 value=3"));
  EXPECT_EQ(social->events.back(), "timer_days_passed count=3 index=122 value=3");
  EXPECT_EQ(Stored("numSessions"), "4");
}

TEST_F(SessionTimerTest, ADayDueAtLaunchReachesEachServiceOnceWhenItStarts) {
  const struct {
    Status check;
    Lines toSocial;
  } cases[] = {
      {Status::Available, {"timer_days_passed count=3 index=10 value=1"}},
      {Status::Missing, {"timer_days_passed"}},
  };
  for (const auto& [check, toSocial] : cases) {
    SCOPED_TRACE(host::Format("{}", check));
    ComeBackAfterThreeDays();
    Launch();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The day is marked as reported once a service has taken it, not when it falls due.
    EXPECT_EQ(Stored("lastReportedDay"), "absent");

    analytics->status = check;
    RunFrames(3);
    if (check != Status::Available) {
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    }
    EXPECT_EQ(Stored("lastReportedDay"), "3");
    // Compared without emptying, so the same check further down proves that the second start sends
    // this service nothing more.
    EXPECT_EQ(social->events, toSocial);
    EXPECT_THAT(TakeInfos(), Contains("<color=yellow>ReportDays</color> OnDayPassed daysSpent = 3 "
                                      "totalTimeStorage = 10 sessionsNum = 1"));

    // A check that succeeds later in the session brings the analytics service its due report.
    analytics->status = Status::Available;
    auto& starter = At<ServiceStarter>("Services");
    starter.Start(starter.StartServices());
    RunFrames(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=10 count=3 value=1"));
    EXPECT_EQ(std::exchange(social->events, {}), toSocial);
  }
}

TEST_F(SessionTimerTest, ADayNoServiceTookWaitsForTheNextSessionAndIsNotSentAgain) {
  ComeBackAfterThreeDays();
  Launch();
  Quit();
  clock->now += 10min;
  Launch();
  EXPECT_EQ(Stored("lastReportedDay"), "absent");
  PauseFor(1min);
  EXPECT_EQ(Stored("numSessions"), "2");

  analytics->status = Status::Available;
  RunFrames(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=10 count=3 value=2"));
  EXPECT_THAT(std::exchange(social->events, {}),
              ElementsAre("timer_days_passed count=3 index=10 value=2"));

  Quit();
  clock->now += 10min;
  Launch();
  Play(5s);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(social->events, IsEmpty());
  EXPECT_EQ(Stored("numSessions"), "3");
}

TEST_F(SessionTimerTest, TheDayIntervalCanBeShortenedAndReset) {
  Launch();
  AnalyticsTimerService::Instance()->SetDayInterval(10);
  // 25 minutes hold two whole days of 10 minutes. Once -5 has restored the full day, 25 more hours
  // make one day, fewer than the two already reported.
  PauseFor(25min);
  AnalyticsTimerService::Instance()->SetDayInterval(-5);
  PauseFor(25h);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=0 count=2 value=2"));
}

TEST_F(SessionTimerTest, TextThatIsNoNumberIsOneErrorAndIsLeftAlone) {
  for (const char* text : {"many", "1.5", "3000000000"}) {
    Launch();
    // Written between two launches, so that the second one loads it. The last text is too large
    // for a 32-bit signed integer.
    host::preferences::SetText("AnalyticsTimerService.numSessions", text);
    Launch();
    Play(2min);
    PauseFor(1h);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AnalyticsTimerService.numSessions")));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Stored("numSessions"), text);
    host::preferences::Delete("AnalyticsTimerService.numSessions");
  }
}

TEST_F(SessionTimerTest, AResetClearsARunningTimerAndDeletesTheKeysWithoutOne) {
  Launch();
  Play(70s);
  AnalyticsTimerService::CheatReset();
  EXPECT_EQ(Stored("numSessions"), "0");
  EXPECT_THAT(Stored("totalTime"), ::testing::StartsWith("70."));
  // The timer is gone a frame after the reset, so the next reset finds none and deletes the keys.
  Step();
  EXPECT_EQ(host::FindInScene<AnalyticsTimerService>(), nullptr);
  AnalyticsTimerService::CheatReset();
  EXPECT_EQ(Stored("totalTime"), "absent");
}

TEST_F(SessionTimerTest, AStoredValueUsesTheCultureAndALoadCreatesNoKey) {
  environment.culture = {.decimalSeparator = ",", .groupSeparator = "."};
  Start("Level");
  StoredValue<double> value("key", 0.5);
  value.Load();
  EXPECT_FALSE(host::preferences::Has("key"));
  value.SetValue(12.5);
  EXPECT_EQ(host::preferences::GetText("key"), "12,5");
  EXPECT_THAT(TakeInfos(), ElementsAre("[AnalyticsTimerService] Load key 0,5",
                                       "[AnalyticsTimerService] Save key 12,5"));
}

}  // namespace
}  // namespace test
