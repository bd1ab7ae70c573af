#pragma once

#include <cstdint>
#include <optional>

#include "foundation/date.h"
#include "host/host.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/stored_value.h"

/// The session timer's clock. It trusts the device.
class TimeCheatPrevention {
 public:
  Kestrune::Utils::Date GetDateTimeUTC() const { return Kestrune::Utils::Date::UtcNow(); }
};

/// Counts play time, sessions and days over the game's life on a device, and reports each of the
/// first hour's minutes and each new day.
class AnalyticsTimerService final : public host::Component {
 public:
  static constexpr int SecondsPerMinute = 60;
  static constexpr int MinSessionPauseMin = 5;  ///< A shorter break continues the session.
  static constexpr int MinutesInDay = 1440;
  static constexpr int MaxTrackingMinutes = 60;

  /// The timer created last.
  static host::Ref<AnalyticsTimerService> Instance();

  /// For testing: forgets the stored counts and shuts a running timer down.
  static void CheatReset();

  void Begin();

  /// Minutes to a day; 0 or less means a real day.
  void SetDayInterval(int interval);

  /// Ends the session and destroys the timer's node.
  void Shutdown();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  void SessionStart();
  void SessionEnd();
  void ReportMinutes();
  void ReportDays();
  void SendDayReport();
  int PlayedMinutes() const;
  double MinutesSince(std::int64_t utcTicks) const;

  template <class Visit>
  void ForEachStoredValue(Visit visit);

  /// A new day's report, kept until each service has had it.
  struct DayReport {
    int day = 0;
    int minutes = 0;
    int sessions = 0;
    AnalyticsManager::Services owed = AnalyticsManager::BothServices;
  };

  std::optional<TimeCheatPrevention> _timeCheatPrevention;

  // Dates are UTC ticks, and play time is seconds.
  StoredValue<std::int64_t> _firstRunDate{"AnalyticsTimerService.firstRunDate", 0};
  StoredValue<double> _totalTimeStorage{"AnalyticsTimerService.totalTime", 0};
  StoredValue<int> _lastReportedMinutes{"AnalyticsTimerService.lastReportedMinutes", 0};
  StoredValue<int> _sessionsNum{"AnalyticsTimerService.numSessions", 0};
  StoredValue<int> _lastReportedDay{"AnalyticsTimerService.lastReportedDay", 0};
  StoredValue<std::int64_t> _lastSessionTimeStorage{"AnalyticsTimerService.lastSessionTimeStorage",
                                                    0};

  double _totalTime = 0;
  float _prevTime = 0;  ///< The host's real time at the last count.
  std::int64_t _lastSessionTime = 0;
  bool _isSessionActive = false;
  bool _isInitialized = false;
  int _interval = MinutesInDay;

  /// The services start some frames after the timer, so a report due at launch waits for them.
  /// Until one of them has it, the store keeps the day before, and a relaunch reports it again.
  std::optional<DayReport> _dueDayReport;
};
