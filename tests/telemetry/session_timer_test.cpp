#include "host/scene/scenes.h"
#include "telemetry/analytics_timer_service.h"
#include "telemetry_test.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class SessionTimerTest : public TelemetryTest {
 protected:
  void Play(std::chrono::seconds time) {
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
};

TEST_F(SessionTimerTest, CountsMinutesSessionsAndDaysAcrossPausesScenesAndRestarts) {
  Launch();
  host::LoadScene("Level");
  Play(90s);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_minutes_passed index=1 value=1"));

  PauseFor(4min + 59s);
  EXPECT_EQ(Stored("numSessions"), "1");
  PauseFor(5min);
  Launch();
  Play(30s);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_minutes_passed index=2 value=2"));

  Play(2h);
  EXPECT_EQ(TakeEvents().back(), "timer_minutes_passed index=59 value=2");
  PauseFor(72h);
  PauseFor(1h);
  PauseFor(-48h);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=122 count=3 value=3"));
  EXPECT_EQ(social->events.back(), "timer_days_passed count=3 index=122 value=3");
  EXPECT_EQ(Stored("numSessions"), "4");
}

TEST_F(SessionTimerTest, TheDayIntervalCanBeShortenedAndReset) {
  Launch();
  AnalyticsTimerService::Instance()->SetDayInterval(10);
  PauseFor(25min);
  AnalyticsTimerService::Instance()->SetDayInterval(-5);
  PauseFor(25h);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer_days_passed index=0 count=2 value=2"));
}

TEST_F(SessionTimerTest, TextThatIsNoNumberIsOneErrorAndIsLeftAlone) {
  for (const char* text : {"many", "1.5", "3000000000"}) {
    Launch();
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
