/*
 * Counts played time and sessions across runs, and reports played minutes and days since the first
 * run. OnStart loads the stored values and calls Begin, which opens a session; OnUpdate then adds
 * up time and reports each new minute. Pausing closes the session and writes the totals to
 * storage, and resuming opens one from them. A day report is prepared when a new session is
 * counted, and is kept until both services have had it.
 */
#include "telemetry/analytics_timer_service.h"

#include "telemetry/analytics_manager.h"

using Kestrune::Utils::Date;

// The one list of stored values, used to load them, clear them and delete their keys. A value left
// out of it would take part in none of these. The visitor must be generic, as it is applied to
// every value in turn.
template <class Visit>
void AnalyticsTimerService::ForEachStoredValue(Visit visit) {
  visit(_firstRunDate);
  visit(_totalTimeStorage);
  visit(_lastReportedMinutes);
  visit(_sessionsNum);
  visit(_lastReportedDay);
  visit(_lastSessionTimeStorage);
}

host::Ref<AnalyticsTimerService> AnalyticsTimerService::Instance() {
  return host::Current<AnalyticsTimerService>();
}

void AnalyticsTimerService::CheatReset() {
  host::LogInfo("[AnalyticsTimerService] CheatReset");
  if (const auto timer = Instance()) {
    timer->ForEachStoredValue([](auto& value) { value.Clear(); });
    timer->Shutdown();
  } else {
    // A timer on no node, only to name the keys.
    AnalyticsTimerService().ForEachStoredValue(
        [](const auto& value) { host::preferences::Delete(value.Key()); });
  }
}

void AnalyticsTimerService::Begin() {
  host::LogInfo("[AnalyticsTimerService] Begin");
  // Must come first: the clock is read just below, and by SessionStart through MinutesSince.
  _timeCheatPrevention.emplace();
  // Zero means that no first run has been stored. Later runs keep the stored date, from which the
  // days are counted.
  if (_firstRunDate.Value() == 0) {
    _firstRunDate.SetValue(_timeCheatPrevention->GetDateTimeUTC().Ticks());
  }
  _isInitialized = true;
  // Restores _totalTime from storage, so it has to precede ReportMinutes, which works from that
  // total.
  SessionStart();
  ReportMinutes();
}

void AnalyticsTimerService::SetDayInterval(int interval) {
  host::LogInfo(host::Format("[AnalyticsTimerService] Day Interval was set to {0}", interval));
  // The interval is in minutes. Zero or less falls back to a full day, which also keeps the
  // division in ReportDays from having a zero divisor.
  _interval = interval > 0 ? interval : MinutesInDay;
}

void AnalyticsTimerService::Shutdown() {
  host::LogInfo("[AnalyticsTimerService] Shutdown");
  // Cleared before the node is destroyed, so that OnDestroy finds no current timer and does not
  // start a second shutdown.
  if (Instance() == this) host::Current<AnalyticsTimerService>() = nullptr;
  SessionEnd();
  host::Destroy(GetNode());
}

void AnalyticsTimerService::OnCreate() {
  host::Current<AnalyticsTimerService>() = this;
  host::KeepAcrossScenes(GetNode());
  _interval = MinutesInDay;
  host::LogInfo(host::Format("[AnalyticsTimerService] SetDayInterval {0}", _interval));
}

void AnalyticsTimerService::OnStart() {
  ForEachStoredValue([](auto& value) { value.Load(); });
  Begin();
}

void AnalyticsTimerService::OnUpdate() {
  if (!_isSessionActive || !_isInitialized) return;
  const float now = host::RealTime();
  // Adds the time since the last update and moves _prevTime on in one step: from 10.0 to 10.5 adds
  // 0.5 seconds.
  _totalTime += now - std::exchange(_prevTime, now);
  ReportMinutes();
  // A report still owed to a service is tried again on each update, until that service is ready.
  if (_dueDayReport) SendDayReport();
}

void AnalyticsTimerService::OnPause(bool paused) {
  if (!_isInitialized) return;
  if (paused) {
    SessionEnd();
  } else {
    SessionStart();
  }
}

void AnalyticsTimerService::OnDestroy() {
  if (Instance()) Shutdown();
}

void AnalyticsTimerService::SessionStart() {
  if (_isSessionActive) return;
  // Restarted from the present, so the time spent paused is not counted as played.
  _prevTime = host::RealTime();
  _totalTime = _totalTimeStorage.Value();
  _lastSessionTime = _lastSessionTimeStorage.Value();
  // A shorter break continues the old session: the count stays as it is and no day is reported.
  if (MinutesSince(_lastSessionTime) >= MinSessionPauseMin) {
    _sessionsNum.SetValue(host::SaturatingAdd(_sessionsNum.Value(), 1));
    ReportDays();
  }
  _isSessionActive = true;
}

void AnalyticsTimerService::SessionEnd() {
  // A second call writes nothing, so a shutdown during a pause keeps the time at which the pause
  // began.
  if (!_isSessionActive) return;
  _totalTimeStorage.SetValue(_totalTime);
  _lastSessionTimeStorage.SetValue(_timeCheatPrevention->GetDateTimeUTC().Ticks());
  _isSessionActive = false;
}

void AnalyticsTimerService::ReportMinutes() {
  const int minutes = PlayedMinutes();
  // Reports when the whole minute differs from the stored one, which also prevents a repeat after
  // a restart. If the total jumps from 2 to 5 minutes, only 5 is reported. The upper limit itself
  // is not reported.
  if (minutes >= MaxTrackingMinutes || minutes == _lastReportedMinutes.Value()) return;
  _lastReportedMinutes.SetValue(minutes);
  AnalyticsManager::LogMinutesPassed(minutes, _sessionsNum.Value());
  host::LogInfo(host::Format(
      "<color=yellow>ReportMinutes</color> OnMinutePassed minutes = {0} sessionsNum = {1}", minutes,
      _sessionsNum.Value()));
}

void AnalyticsTimerService::ReportDays() {
  if (_firstRunDate.Value() == 0) return;
  // With an interval of 1440, 3000 minutes since the first run give 2.08, so day 2. Days that
  // passed without a session are skipped: after day 2, a return on day 5 reports only 5.
  const int day = host::TruncateToInt(MinutesSince(_firstRunDate.Value()) / _interval);
  if (day <= _lastReportedDay.Value()) return;
  // The figures are fixed here, so a service that becomes ready later gets the same ones as the
  // first. A report still owed for an earlier day is replaced.
  _dueDayReport =
      DayReport{.day = day, .minutes = PlayedMinutes(), .sessions = _sessionsNum.Value()};
  SendDayReport();
}

// The day counts as reported once the first service has had it; the other gets it when it starts.
void AnalyticsTimerService::SendDayReport() {
  DayReport& report = *_dueDayReport;
  const AnalyticsManager::Services ready = AnalyticsManager::ReadyServices(report.owed);
  if (!ready.Any()) return;
  // Read before owed is reduced below. It holds only while neither service has had the report, so
  // the day is stored and logged once.
  const bool isFirst = report.owed == AnalyticsManager::BothServices;
  if (isFirst) _lastReportedDay.SetValue(report.day);
  AnalyticsManager::LogDaysPassed(report.day, report.minutes, report.sessions, ready);
  if (isFirst) {
    host::LogInfo(
        host::Format(
            "<color=yellow>ReportDays</color> OnDayPassed daysSpent = {0} totalTimeStorage = {1}",
            report.day, report.minutes) +
        host::Format(" sessionsNum = {0}", report.sessions));
  }
  // Strikes off the services just served. If only analytics was ready, social remains owed and a
  // later update sends to it alone.
  report.owed = {.analytics = report.owed.analytics && !ready.analytics,
                 .social = report.owed.social && !ready.social};
  if (!report.owed.Any()) _dueDayReport.reset();
}

int AnalyticsTimerService::PlayedMinutes() const {
  return host::TruncateToInt(_totalTime / SecondsPerMinute);
}

// Negative when the given time lies ahead of the present clock, which SessionStart then treats as
// a short break.
double AnalyticsTimerService::MinutesSince(std::int64_t utcTicks) const {
  return (_timeCheatPrevention->GetDateTimeUTC() - Date(utcTicks, Date::Kind::Utc)).TotalMinutes();
}
