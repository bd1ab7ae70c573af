/*
 * Checks how dates are parsed, written and counted, under a clock and cultures that the tests
 * choose. Most expected dates are built by the parser under test, through `On`, so a fault there
 * shows up well beyond the parsing tests. The tables compare text from `Described`, where
 * 0001-01-01 marks refused input. A test that changes the culture calls `Restart` before it
 * parses, and one test asks the system's own clock for offsets.
 */
#include "foundation/date_utils.h"

#include <cstdlib>
#include <ctime>
#include <functional>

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

  // The text must follow this pattern to the digit. Anything else quietly becomes tick 0, since
  // the parser doesn't throw.
  static Date On(std::string_view text) { return ParseStringToDate(text, "yyyy-MM-dd HH:mm:ss"); }
  static Span Lasting(std::chrono::seconds time) { return {time.count() * TicksPerSecond}; }
};

TEST_F(DateUtilsTest, ConvertsToAndFromUnixTime) {
  // Ticks are tenths of a microsecond since 0001-01-01, and 1970 begins 719,162 days later:
  // 719,162 * 86,400 * 10,000,000.
  EXPECT_EQ(SecondToUtcDate(0).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateToUtcSecond(On("2026-03-02 12:00:00")), 1'772'452'800);
  clock->now += 1500ms;
  // Milliseconds keep the added half second, while `UTCNow` below drops it.
  EXPECT_EQ(UtcMilisecondNow(), 1'772'452'801'500);
  EXPECT_EQ(UTCNow().Ticks(), On("2026-03-02 12:00:01").Ticks());
  EXPECT_EQ(DayToUtcDate(UtcDayNow()).Ticks(), HourToUtcDate(20514 * 24).Ticks());
  // One second less than a day before 1970. The division rounds towards zero; rounding down would
  // give -1.
  EXPECT_EQ(SecondsToDay(-86399), 0);
  // This lies millions of years past 9999, and the conversion throws where the parser would give
  // the earliest date.
  EXPECT_THROW(DayToUtcDate(2'000'000'000), host::Failure);

  // One millisecond short of three days counts as 2. The number comes from the time since boot,
  // not from the calendar.
  phone->millisecondsSinceBoot = 3 * 86'400'000 - 1;
  EXPECT_EQ(DayUtcNowFromMiliseconds(), 2);
}

TEST_F(DateUtilsTest, ParsesExactlyOrGivesTheEarliestDate) {
  // A single d, M or H accepts one digit, the quoted text must match, and yy widens 24 to 2024.
  // The two f read 25 hundredths, a quarter of a second.
  EXPECT_EQ(ParseStringToDate("9/2/24 at 7:05.25", "d/M/yy' at 'H:mm.ff").Ticks(),
            On("2024-02-09 07:05:00").Ticks() + TicksPerSecond / 4);
  EXPECT_EQ(ParseStringToDate("08:30", "HH:mm").Ticks(), On("2026-03-02 08:30:00").Ticks());
  // The reasons, in order: no leap day in 2025, one digit for MM, a blank left over, hour 24, year
  // 0, two days that disagree, 99 against 1999 as written, an unclosed quote, and nothing to read.
  const std::vector<std::pair<const char*, const char*>> refused{{"2025-02-29", "yyyy-MM-dd"},
                                                                 {"2025-2-28", "yyyy-MM-dd"},
                                                                 {"2025 ", "yyyy"},
                                                                 {"24", "HH"},
                                                                 {"0000", "yyyy"},
                                                                 {"01 02", "dd dd"},
                                                                 {"1999 99", "yyyy yy"},
                                                                 {"01", "dd'"},
                                                                 {"", ""}};
  for (const auto& [text, format] : refused) {
    // A refusal is tick 0, which a caller can't tell from a real 0001-01-01 00:00:00.
    EXPECT_EQ(ParseStringToDate(text, format).Ticks(), 0) << text;
  }
}

/// "2026-03-02 14:05:09", with the digits of any fraction and " local" for the local kind.
std::string Described(const Date& date) {
  // The colons are quoted because a bare one stands for the culture's time separator, and the
  // expected texts must not vary with it.
  std::string text = date.Format("yyyy-MM-dd HH':'mm':'ss");
  if (date.Ticks() % TicksPerSecond != 0) text += date.Format("'.'fffffff");
  return text + (date.GetKind() == Date::Kind::Local ? " local" : "");
}

// The day comes before the month, and most short names carry a full stop, but `Mai` doesn't. The
// marks start with v and n, so one letter tells morning from afternoon.
host::Culture German() {
  return {
      .decimalSeparator = ",",
      .groupSeparator = ".",
      .dateSeparator = ".",
      .shortDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
      .dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
      .shortMonthNames = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.",
                          "Okt.", "Nov.", "Dez."},
      .monthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                     "September", "Oktober", "November", "Dezember"},
      .am = "vorm.",
      .pm = "nachm.",
      .era = "n. Chr.",
      .abbreviatedEra = "n. Chr.",
      .shortDate = "dd.MM.yyyy",
      .longDate = "dddd, d. MMMM yyyy",
      .shortTime = "HH:mm",
      .longTime = "HH:mm:ss",
      .monthDay = "d. MMMM",
      .yearMonth = "MMMM yyyy"};
}

/// Two hours ahead of universal time, and three from the last Sunday of March to the last of
/// October, changing at 01:00 universal time.
std::chrono::seconds WithSummerTime(std::chrono::sys_seconds at) {
  using namespace std::chrono;
  const auto change = [&](month month) {
    return sys_days(year_month_day(floor<days>(at)).year() / month / Sunday[last]) + 1h;
  };
  // Summer includes its first moment but not its last: 2026-03-29 01:00 gets 3h, and 2026-10-25
  // 01:00 gets 2h.
  return at >= change(March) && at < change(October) ? 3h : 2h;
}

TEST_F(DateUtilsTest, ParsesNamesZonesAndNamedPatternsInTheCulture) {
  // What `Described` makes of tick 0, and so the sign of refused text.
  constexpr const char* no = "0001-01-01 00:00:00";
  struct Case {
    const char* text;
    const char* format;
    const char* english;
    const char* german;
  };
  // A time with a zone goes through universal time to local time: 10:00 +05:30 is 04:30 universal
  // and 06:30 here. Offsets end at 14 hours, and a moment that universal time pushes out of range
  // is refused, as 9999-12-31 23:00 -01:00 would fall in year 10000. A time alone takes today's
  // date, a month without a day takes the first, and a lone day falls in January of this year.
  const std::vector<Case> cases{
      // Names, in either case, and weekdays that must fit.
      {"Mon, 02 Mar 2026", "ddd, dd MMM yyyy", "2026-03-02 00:00:00", no},
      {"MO., 02 MÄRZ 2026", "ddd, dd MMM yyyy", no, "2026-03-02 00:00:00"},
      {"Tue, 02 Mar 2026", "ddd, dd MMM yyyy", no, no},
      {"monday, MARCH 2, 2026", "dddd, MMMM d, yyyy", "2026-03-02 00:00:00", no},
      {"Mar", "MMM", "2026-03-01 00:00:00", no},
      {"Sept. 2026", "MMM yyyy", no, "2026-09-01 00:00:00"},
      {"Mar 2026", "MMMM yyyy", no, no},
      // The 12-hour clock.
      {"2:05 pm", "h:mm tt", "2026-03-02 14:05:00", no},
      {"12:30 AM", "hh:mm tt", "2026-03-02 00:30:00", no},
      {"2:05 nachm.", "h:mm tt", no, "2026-03-02 14:05:00"},
      {"7:05 P", "h:mm t", "2026-03-02 19:05:00", no},
      {"7:05 n", "h:mm t", no, "2026-03-02 19:05:00"},
      {"7:05 p", "h:mm t", no, no},
      {"12", "hh", "2026-03-02 00:00:00", "2026-03-02 00:00:00"},
      {"13:00 PM", "hh:mm tt", no, no},
      {"13:00 PM", "HH:mm tt", "2026-03-02 13:00:00", no},
      {"11:00 PM", "HH:mm tt", no, no},
      // Fractions.
      {"12:00:00.5", "HH:mm:ss.FFF", "2026-03-02 12:00:00.5000000", "2026-03-02 12:00:00.5000000"},
      {"12:00:00", "HH:mm:ss.FFF", "2026-03-02 12:00:00", "2026-03-02 12:00:00"},
      {"12:00:00.", "HH:mm:ss.FFF", "2026-03-02 12:00:00", "2026-03-02 12:00:00"},
      {"12:00:00.1234", "HH:mm:ss.FFF", no, no},
      {"12:00:00.12", "HH:mm:ss.fff", no, no},
      {"1", "ffffffff", no, no},
      // Zones, which the local time here is two hours ahead of, and three in summer.
      {"2026-03-02T10:00:00Z", "yyyy-MM-dd'T'HH:mm:ssK", "2026-03-02 12:00:00 local",
       "2026-03-02 12:00:00 local"},
      {"2026-03-02T10:00:00", "yyyy-MM-dd'T'HH:mm:ssK", "2026-03-02 10:00:00",
       "2026-03-02 10:00:00"},
      {"10:00 +05:30", "HH:mm zzz", "2026-03-02 06:30:00 local", "2026-03-02 06:30:00 local"},
      {"10:00 +0530", "HH:mm zzz", "2026-03-02 06:30:00 local", "2026-03-02 06:30:00 local"},
      {"10:00 -3", "HH:mm z", "2026-03-02 15:00:00 local", "2026-03-02 15:00:00 local"},
      {"10:00 +3", "HH:mm zz", no, no},
      {"10:00 +14:01", "HH:mm zzz", no, no},
      {"10:00 +05:60", "HH:mm zzz", no, no},
      {"9999-12-31 23:00 -01:00", "yyyy-MM-dd HH:mm zzz", no, no},
      {"0001-01-01 00:30 +03:00", "yyyy-MM-dd HH:mm zzz", no, no},
      {"2026-07-15T10:00:00.0000000Z", "o", "2026-07-15 13:00:00 local",
       "2026-07-15 13:00:00 local"},
      {"2026-03-29 00:59 +00:00", "yyyy-MM-dd HH:mm zzz", "2026-03-29 02:59:00 local",
       "2026-03-29 02:59:00 local"},
      {"2026-03-29 01:00 +00:00", "yyyy-MM-dd HH:mm zzz", "2026-03-29 04:00:00 local",
       "2026-03-29 04:00:00 local"},
      {"2026-07-15 10:00 GMT", "yyyy-MM-dd HH:mm GMT", "2026-07-15 13:00:00 local",
       "2026-07-15 13:00:00 local"},
      {"2026-07-15 10:00 G7T", "yyyy-MM-dd HH:mm GMT", no, no},
      // A year written twice agrees as written, and two digits are widened after.
      {"0099 99", "yyyy yy", "1999-01-01 00:00:00", "1999-01-01 00:00:00"},
      // Eras, and a letter that stands alone.
      {"2026 a.d.", "yyyy gg", "2026-01-01 00:00:00", no},
      {"2026 AD", "yyyy g", "2026-01-01 00:00:00", no},
      {"2026 A.D", "yyyy g", no, no},
      {"2026 n. Chr.", "yyyy g", no, "2026-01-01 00:00:00"},
      {"5", "%d", "2026-01-05 00:00:00", "2026-01-05 00:00:00"},
      {"5", "%%d", no, no},
      {"1", "H", no, no},
      // Named patterns.
      {"3/2/2026", "d", "2026-03-02 00:00:00", no},
      {"02.03.2026", "d", no, "2026-03-02 00:00:00"},
      {"Montag, 2. März 2026", "D", no, "2026-03-02 00:00:00"},
      {"Monday, March 2, 2026 2:05 PM", "f", "2026-03-02 14:05:00", no},
      {"Montag, 2. März 2026 14:05:09", "F", no, "2026-03-02 14:05:09"},
      {"3/2/2026 2:05 PM", "g", "2026-03-02 14:05:00", no},
      {"02.03.2026 14:05:09", "G", no, "2026-03-02 14:05:09"},
      {"March 2", "M", "2026-03-02 00:00:00", no},
      {"2. März", "m", no, "2026-03-02 00:00:00"},
      {"2:05:09 PM", "T", "2026-03-02 14:05:09", no},
      {"14:05", "t", no, "2026-03-02 14:05:00"},
      {"März 2026", "y", no, "2026-03-01 00:00:00"},
      {"Monday, March 2, 2026 2:05:09 PM", "U", "2026-03-02 16:05:09 local", no},
      {"2026-03-02T14:05:09.1234567+01:00", "O", "2026-03-02 15:05:09.1234567 local",
       "2026-03-02 15:05:09.1234567 local"},
      {"2026-03-02T14:05:09.1234567", "o", "2026-03-02 14:05:09.1234567",
       "2026-03-02 14:05:09.1234567"},
      {"2026-03-02T14:05:09.12Z", "O", no, no},
      {"Mon, 02 Mar 2026 14:05:09 GMT", "R", "2026-03-02 14:05:09", "2026-03-02 14:05:09"},
      {"Tue, 02 Mar 2026 14:05:09 GMT", "r", no, no},
      {"2026-03-02T14:05:09", "s", "2026-03-02 14:05:09", "2026-03-02 14:05:09"},
      {"2026-03-02 14:05:09Z", "u", "2026-03-02 14:05:09", "2026-03-02 14:05:09"},
      {"2026-03-02 14:05:09", "u", no, no},
      // Blanks match exactly, and years too long for a date are no date.
      {" 2:05 PM", "h:mm tt", no, no},
      {"2:05  PM", "h:mm tt", no, no},
      {"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy", no, no},
  };
  // The default culture supplies the English column. Culture and offset are both set before
  // `Restart`, so the new run begins with them.
  for (const bool german : {false, true}) {
    environment.culture = german ? German() : host::Culture();
    clock->localOffsetAt = WithSummerTime;
    Restart();
    for (const Case& each : cases) {
      EXPECT_EQ(Described(ParseStringToDate(each.text, each.format)),
                german ? each.german : each.english)
          << '"' << each.text << "\" as \"" << each.format << (german ? "\" in German" : "\"");
    }
  }
}

// A month has one form after a day, `października`, and another alone, `październik`. The empty
// marks matter to the rows with t and tt.
host::Culture Polish() {
  return {
      .dateSeparator = ".",
      .shortDayNames = {"nie", "pon", "wto", "śro", "czw", "pią", "sob"},
      .dayNames = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"},
      .shortMonthNames = {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź",
                          "lis", "gru"},
      .monthNames = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                     "sierpnia", "września", "października", "listopada", "grudnia"},
      .standaloneMonthNames = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec",
                               "sierpień", "wrzesień", "październik", "listopad", "grudzień"},
      .am = "",
      .pm = ""};
}

// Of the short months only May has two forms, `мая` and `май`. Full names are capitalised only
// where they stand alone.
host::Culture Russian() {
  return {.dateSeparator = ".",
          .shortDayNames = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"},
          .dayNames = {"Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница",
                       "Суббота"},
          .shortMonthNames = {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт",
                              "ноя", "дек"},
          .monthNames = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа",
                         "сентября", "октября", "ноября", "декабря"},
          .shortStandaloneMonthNames = {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг",
                                        "сен", "окт", "ноя", "дек"},
          .standaloneMonthNames = {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль",
                                   "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"},
          .am = "",
          .pm = ""};
}

// The months that stand alone end in ς, but their capital Σ usually lowers to σ, so matching has
// to treat both small letters as one.
host::Culture Greek() {
  return {
      .monthNames = {"Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου", "Απριλίου", "Μαΐου", "Ιουνίου",
                     "Ιουλίου", "Αυγούστου", "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου"},
      .standaloneMonthNames = {"Ιανουάριος", "Φεβρουάριος", "Μάρτιος", "Απρίλιος", "Μάιος",
                               "Ιούνιος", "Ιούλιος", "Αύγουστος", "Σεπτέμβριος", "Οκτώβριος",
                               "Νοέμβριος", "Δεκέμβριος"},
      .am = "πμ",
      .pm = "μμ"};
}

// `Aralık` has a dotless ı, whose capital is a plain I. Lowering `ARALIK` letter by letter as in
// English gives `aralik`, which would miss it.
host::Culture Turkish() {
  return {.monthNames = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos",
                         "Eylül", "Ekim", "Kasım", "Aralık"}};
}

TEST_F(DateUtilsTest, ReadsTheNamesAndMarksOfCulturesInEveryScript) {
  constexpr const char* no = "0001-01-01 00:00:00";
  struct Case {
    host::Culture (*culture)();
    const char* text;
    const char* format;
    const char* date;
  };
  // In short names either form may follow a day: `1 мая` and `1 МАЙ` are both 1 May. 7 October
  // 2026 is a Wednesday, so the row that says Thursday is refused.
  const std::vector<Case> cases{
      // A month's name after a day and standing alone, in capitals or not.
      {Polish, "PAŹDZIERNIK 2026", "MMMM yyyy", "2026-10-01 00:00:00"},
      {Polish, "7 PAŹDZIERNIKA 2026", "d MMMM yyyy", "2026-10-07 00:00:00"},
      {Polish, "Środa, 7 października 2026", "dddd, d MMMM yyyy", "2026-10-07 00:00:00"},
      {Polish, "ŚRO 7 PAŹ 2026", "ddd d MMM yyyy", "2026-10-07 00:00:00"},
      {Polish, "CZWARTEK, 7 października 2026", "dddd, d MMMM yyyy", no},
      {Polish, "październik 2026", "MMMM yyyy", "2026-10-01 00:00:00"},
      {Russian, "1 МАЯ 2026", "d MMMM yyyy", "2026-05-01 00:00:00"},
      {Russian, "май 2026", "MMMM yyyy", "2026-05-01 00:00:00"},
      {Russian, "ПТ, 1 МАЙ 2026", "ddd, d MMM yyyy", "2026-05-01 00:00:00"},
      {Russian, "пт, 1 мая 2026", "ddd, d MMM yyyy", "2026-05-01 00:00:00"},
      {Greek, "ΣΕΠΤΈΜΒΡΙΟΣ 2026", "MMMM yyyy", "2026-09-01 00:00:00"},
      {Greek, "1 ΣΕΠΤΕΜΒΡΊΟΥ 2026", "d MMMM yyyy", "2026-09-01 00:00:00"},
      {Greek, "2:05 ΜΜ", "h:mm tt", "2026-03-02 14:05:00"},
      {Greek, "2:05 μ", "h:mm t", "2026-03-02 14:05:00"},
      {Turkish, "1 ARALIK 2026", "d MMMM yyyy", "2026-12-01 00:00:00"},
      // One t reads a character, and so no mark that the culture leaves empty.
      {Polish, "19:05", "H:mmtt", "2026-03-02 19:05:00"},
      {Polish, "19:05", "H:mmt", no},
  };
  for (const Case& each : cases) {
    environment.culture = each.culture();
    Restart();
    EXPECT_EQ(Described(ParseStringToDate(each.text, each.format)), each.date)
        << '"' << each.text << "\" as \"" << each.format << '"';
  }
}

/// Runs `work` with the environment variable set to `value`, and puts back what stood there.
void WithVariable(const char* name, const char* value, const std::function<void()>& work) {
  const char* const before = std::getenv(name);
  // Copied first, because `setenv` may overwrite the text that `getenv` points to.
  const std::optional<std::string> kept =
      before == nullptr ? std::nullopt : std::optional<std::string>(before);
  setenv(name, value, 1);
  work();
  // A variable that was unset is removed again, since an empty one would still count as present.
  if (kept) {
    setenv(name, kept->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST_F(DateUtilsTest, ReadsThePatternsOfTheDevicesLocale) {
  // LC_ALL outranks the other locale variables. The C locale puts the month first and uses a
  // 24-hour clock, which is why the text with PM is refused below.
  WithVariable("LC_ALL", "C", [&] { environment.culture = host::Culture::OfDevice(); });
  Restart();
  EXPECT_EQ(Described(ParseStringToDate("03/02/26 14:05", "g")), "2026-03-02 14:05:00");
  EXPECT_EQ(Described(ParseStringToDate("2:05:09 PM", "T")), "0001-01-01 00:00:00");
  EXPECT_EQ(Described(ParseStringToDate("14:05:09", "T")), "2026-03-02 14:05:09");
}

TEST_F(DateUtilsTest, TakesTheLocalOffsetOfEachMomentFromTheDevice) {
  using namespace std::chrono;
  const auto device = host::MakeSystemClock();
  const sys_days springChange = 2026y / March / 29;
  const sys_days autumnChange = 2026y / October / 25;
  // Besides midwinter and midsummer, these are the last minute before each change and the change
  // itself, at 01:00 universal time.
  const std::vector<std::pair<sys_seconds, seconds>> cases{
      {sys_days(2026y / January / 15), 2h}, {sys_days(2026y / July / 15), 3h},
      {springChange + 59min, 2h},           {springChange + 1h, 3h},
      {autumnChange + 59min, 3h},           {autumnChange + 1h, 2h}};
  // The zone of `WithSummerTime`, as the C library writes it.
  WithVariable("TZ", "AAA-2BBB,M3.5.0/3,M10.5.0/4", [&] {
    // The sign in TZ is reversed, so AAA-2 is two hours ahead. The last Sunday of March at 03:00
    // winter time and the last of October at 04:00 summer time are both 01:00 universal time.
    // `tzset` makes the C library read this.
    tzset();
    for (const auto& [at, offset] : cases) {
      EXPECT_EQ(device->LocalOffset(at), offset) << at.time_since_epoch().count();
    }
  });
  // The variable is restored by now, but the C library keeps the test's zone until it reads the
  // variable again.
  tzset();
}

TEST_F(DateUtilsTest, WritesSpans) {
  EXPECT_EQ(ParseTimeSpanToHHMMSS(Lasting(100h + 5min + 7s)), "100:05:07");
  // Both parts carry the sign, and the minutes come out as -2, not -1.
  EXPECT_EQ(ParseTimeSpanToMMSS(Lasting(-90s)), "-02:-30");
  // Above 24 hours the text gives days, rounded with halves going to the even number: 1.5 and 2.5
  // both become 2d. Exactly 24 hours still prints as hours and exactly one hour as minutes, since
  // a limit has to be passed.
  const std::vector<std::pair<std::chrono::seconds, std::string>> cases{
      {36h, "2d"},           {60h, "2d"},   {24h, "24:00:00"},
      {1h + 1s, "01:00:01"}, {1h, "60:00"}, {65s, "01:05"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ParseTimeSpanToString(Lasting(time)), text);
}

TEST_F(DateUtilsTest, KnowsWeeksAndDays) {
  // An ISO week belongs to the year that holds its Thursday. Sunday 3 January 2027 is therefore in
  // week 53 of 2026, and Monday 30 December 2024 in week 1 of 2025.
  EXPECT_EQ(ToIso8601Weeknumber(On("2026-01-01 00:00:00")), 1);
  EXPECT_EQ(ToIso8601Weeknumber(On("2027-01-03 00:00:00")), 53);
  EXPECT_EQ(ToIso8601Weeknumber(On("2024-12-30 00:00:00")), 1);
  // This week starts on Sunday, unlike the ISO week, and the time of day is kept.
  EXPECT_EQ(StartOfWeek().Ticks(), On("2026-03-01 12:00:00").Ticks());
  EXPECT_EQ(GetSecondTillTomorrow(On("2026-12-31 23:59:30")), 30);
}

TEST_F(DateUtilsTest, WritesDatesByTheLocalDayAndTheCulture) {
  environment.culture = {.dateSeparator = ".", .timeSeparator = "h"};
  // Noon UTC on 2 March is now 01:00 on 3 March, so the local day and the universal day differ.
  clock->localOffset = 13h;
  Restart();
  // The / and : in the pattern match the culture's separators. 3 March is today by local time, and
  // such a date is written as its time alone.
  EXPECT_EQ(DateToString(ParseStringToDate("03.03.2026 00h07", "MM/dd/yyyy HH:mm")), "00h07");
  // By local time this is yesterday, so the date appears too. The hour stays universal.
  EXPECT_EQ(DateToString(UTCNow()), "03.02.2026 12h00");
}

}  // namespace
}  // namespace test
