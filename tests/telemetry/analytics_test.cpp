/*
 * Checks which of three recording services a logging call reaches and in what form, by comparing
 * what they recorded as text. Tests may set the outcome of the dependency check in `analytics`,
 * then launch the title scene and log. Taking events or errors empties the list, so later
 * assertions see what came after.
 */
#include "telemetry/analytics_manager.h"
#include "telemetry_test.h"

namespace test {
namespace {

using namespace AnalyticsManager;
using Merrowvale::AnalyticsSdkManager;
using Status = host::AnalyticsService::DependencyStatus;
using AnalyticsTest = TelemetryTest;

TEST_F(AnalyticsTest, TheServicesStartOnceAfterTheDependencyCheck) {
  // An empty status keeps the check under way, so the start-up waits before attribution, and the
  // event logged meanwhile is dropped, not queued.
  analytics->status.reset();
  Launch();
  LogTutorialStart();
  EXPECT_THAT(attribution->calls, IsEmpty());

  analytics->status = Status::Available;
  Step();
  auto& starter = At<ServiceStarter>("Services");
  // A second start-up must add neither a check nor attribution calls.
  starter.Start(starter.StartServices());
  EXPECT_TRUE(AnalyticsSdkManager::IsAvalable());
  EXPECT_EQ(analytics->checks, 1);
  EXPECT_THAT(attribution->calls, ElementsAre("initialize KEY APP", "invite LINK", "start"));
  EXPECT_TRUE(social->initialized);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, AFailedCheckStopsNothingAndTheSocialServiceGetsBareEvents) {
  analytics->status = Status::NeedsUpdate;
  Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NeedsUpdate")));
  analytics->failure = "no network";
  Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre("no network"));

  LogEvent(AnalyticEventID::unlock_island, {{AnalyticParam::id, "3"}});
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(social->events, ElementsAre("unlock_island"));
}

TEST_F(AnalyticsTest, ParametersGoInOrderToOneServiceAndByNameToTheOther) {
  Launch();
  // A repeated name goes out twice in order, but by name the last value wins, so `z` is 4. Empty
  // text and 2.5 both arrive as 0.
  LogEvent(AnalyticEventID::first_sell_fish,
           {{"z", "text"}, {AnalyticParam::id, ""}, {AnalyticParam::fee, 2.5}, {"z", 4}});
  LogLevelUp(3, "gold");
  LogEvent(AnalyticEventID::ads_watch, AnalyticParam::id, "shop");
  EXPECT_THAT(TakeEvents(), ElementsAre("first_sell_fish z=\"text\" id=0 fee=0 z=4",
                                        "level_up value=3", "ads_watch id=\"shop\""));
  EXPECT_THAT(social->events,
              ElementsAre("first_sell_fish fee=0 id=0 z=4", "ads_watch id=\"shop\""));
}

TEST_F(AnalyticsTest, BadInputAndFailuresAreOneErrorLineEach) {
  Launch();
  LogEvent("", {});
  LogEvent(AnalyticEventID::ads_watch, AnalyticParam::id, "");
  // An empty source is reported, yet the event still goes out, with context 0.
  LogEarnCurrency("QELT", 5, "");
  analytics->failure = "down";
  // Emptied so that the last assertion covers the failing call alone.
  social->events.clear();
  LogTutorialStart();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Analytics Event Id Null", "Analytics Null",
                          "LogEarnCurrency - Source is null", "LogEvent Error: down"));
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre("earn_virtual_currency virtual_currency_name=\"QELT\" value=5 context=0"));
  EXPECT_THAT(social->events, IsEmpty());
}

TEST_F(AnalyticsTest, MilestonesAlsoReachTheOtherServicesUnderTheirOwnNames) {
  Launch();
  // Launching has already recorded the start-up calls, which would break the exact match below.
  attribution->calls.clear();
  LogTutorialEnd();
  LogCreateAccount("", 2);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("tutorial_complete", "complete_registration pfid=\"null\""));
  EXPECT_THAT(attribution->calls, ElementsAre("tutorial_completion", "registration_completion"));
  EXPECT_THAT(social->events, Contains("completed_tutorial"));
}

TEST_F(AnalyticsTest, TheDesktopsServicesNeverLogTheKeyOrTheIds) {
  environment.attribution = host::MakeLocalAttribution();
  Launch();
  const Lines infos = TakeInfos();
  EXPECT_THAT(infos, Contains("attribution started"));
  EXPECT_THAT(infos, ::testing::Not(Contains(::testing::ContainsRegex("KEY|APP|LINK"))));
}

}  // namespace
}  // namespace test
