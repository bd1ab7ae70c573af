#include "foundation/date_utils.h"

#include "support/host_test.h"

namespace test {
namespace {

using namespace Kestrune::Utils;
using namespace Kestrune::Utils::DateUtils;
using namespace std::chrono_literals;

class DateUtilsTest : public HostTest {
 protected:
  // The clock stands at noon UTC on Monday, 2 March 2026.
  DateUtilsTest() { StartWith(); }

  static Date On(std::string_view text) { return ParseStringToDate(text, "yyyy-MM-dd HH:mm:ss"); }
  static Span Lasting(std::chrono::seconds time) { return {time.count() * TicksPerSecond}; }
};

TEST_F(DateUtilsTest, ConvertsToAndFromUnixTime) {
  EXPECT_EQ(SecondToUtcDate(0).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateToUtcSecond(On("2026-03-02 12:00:00")), 1'772'452'800);
  clock->now += 1500ms;
  EXPECT_EQ(UtcMilisecondNow(), 1'772'452'801'500);
  EXPECT_EQ(UTCNow().Ticks(), On("2026-03-02 12:00:01").Ticks());
  EXPECT_EQ(DayToUtcDate(UtcDayNow()).Ticks(), HourToUtcDate(20514 * 24).Ticks());
  EXPECT_EQ(SecondsToDay(-86399), 0);
  EXPECT_THROW(DayToUtcDate(2'000'000'000), host::Failure);

  phone->millisecondsSinceBoot = 3 * 86'400'000 - 1;
  EXPECT_EQ(DayUtcNowFromMiliseconds(), 2);
}

TEST_F(DateUtilsTest, ParsesExactlyOrGivesTheEarliestDate) {
  EXPECT_EQ(ParseStringToDate("9/2/24 at 7:05.25", "d/M/yy' at 'H:mm.ff").Ticks(),
            On("2024-02-09 07:05:00").Ticks() + TicksPerSecond / 4);
  EXPECT_EQ(ParseStringToDate("08:30", "HH:mm").Ticks(), On("2026-03-02 08:30:00").Ticks());
  const std::vector<std::pair<const char*, const char*>> refused{{"2025-02-29", "yyyy-MM-dd"},
                                                                 {"2025-2-28", "yyyy-MM-dd"},
                                                                 {"2025 ", "yyyy"},
                                                                 {"24", "HH"},
                                                                 {"Mar", "MMM"},
                                                                 {"0000", "yyyy"},
                                                                 {"01 02", "dd dd"},
                                                                 {"01", "dd'"},
                                                                 {"", ""}};
  for (const auto& [text, format] : refused) {
    EXPECT_EQ(ParseStringToDate(text, format).Ticks(), 0) << text;
  }
}

TEST_F(DateUtilsTest, WritesSpans) {
  EXPECT_EQ(ParseTimeSpanToHHMMSS(Lasting(100h + 5min + 7s)), "100:05:07");
  EXPECT_EQ(ParseTimeSpanToMMSS(Lasting(-90s)), "-02:-30");
  const std::vector<std::pair<std::chrono::seconds, std::string>> cases{
      {36h, "2d"},           {60h, "2d"},   {24h, "24:00:00"},
      {1h + 1s, "01:00:01"}, {1h, "60:00"}, {65s, "01:05"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ParseTimeSpanToString(Lasting(time)), text);
}

TEST_F(DateUtilsTest, KnowsWeeksAndDays) {
  EXPECT_EQ(ToIso8601Weeknumber(On("2026-01-01 00:00:00")), 1);
  EXPECT_EQ(ToIso8601Weeknumber(On("2027-01-03 00:00:00")), 53);
  EXPECT_EQ(ToIso8601Weeknumber(On("2024-12-30 00:00:00")), 1);
  EXPECT_EQ(StartOfWeek().Ticks(), On("2026-03-01 12:00:00").Ticks());
  EXPECT_EQ(GetSecondTillTomorrow(On("2026-12-31 23:59:30")), 30);
}

TEST_F(DateUtilsTest, WritesDatesByTheLocalDayAndTheCulture) {
  environment.culture = {.dateSeparator = ".", .timeSeparator = "h"};
  clock->localOffset = 13h;
  Restart();
  EXPECT_EQ(DateToString(ParseStringToDate("03.03.2026 00h07", "MM/dd/yyyy HH:mm")), "00h07");
  EXPECT_EQ(DateToString(UTCNow()), "03.02.2026 12h00");
}

}  // namespace
}  // namespace test
