#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/names.h"
#include "telemetry/vocabulary.h"

/// Sends events to the outside services. A service's failure is logged, and never reaches the
/// caller.
namespace AnalyticsManager {

/// Sent as text when `ValueString` is not empty, and otherwise as `ValueInt`.
struct Param {
  Param(std::string_view paramName, std::string valueString)
      : ParamName(paramName), ValueString(std::move(valueString)) {}
  Param(std::string_view paramName, int valueInt) : ParamName(paramName), ValueInt(valueInt) {}
  Param(std::string_view paramName, double value) : ParamName(paramName), ValueDouble(value) {}

  template <class Value>
  Param(AnalyticParam paramName, Value value) : Param(host::NameOf(paramName), std::move(value)) {}

  std::string ParamName;
  int ValueInt = 0;
  std::string ValueString;
  double ValueDouble = 0;  ///< Never sent.
};

/// A choice among the two services that take events.
struct Services {
  bool analytics = false;
  bool social = false;

  bool Any() const { return analytics || social; }
  bool operator==(const Services&) const = default;
};

inline constexpr Services BothServices{.analytics = true, .social = true};

/// Those of `among` that an event would reach now.
Services ReadyServices(Services among);

/// To the analytics service when it is available, and to the social service when it is
/// initialised, each only when `to` names it. The social service gets the parameters only when
/// the analytics service is available.
void LogEvent(AnalyticEventID eventID, const std::vector<Param>& lstParam,
              Services to = BothServices);
void LogEvent(std::string_view eventID, const std::vector<Param>& lstParam,
              Services to = BothServices);

/// To the analytics service only.
void LogEvent(AnalyticEventID eventID, AnalyticParam param, std::int64_t paramValue);

/// To both services, each with the parameter.
void LogEvent(AnalyticEventID eventID, AnalyticParam param, std::string_view paramValue);

void LogMinutesPassed(int min, int session);
void LogDaysPassed(int day, int minutes, int session, Services to = BothServices);
void LogEarnCurrency(const std::string& currencyName, int amount, const std::string& source);
void LogSpendCurrency(const std::string& currencyName, int amount, const std::string& sink);
void LogTutorialStart();
void LogTutorialEnd();
void LogTutorialStep(const std::string& step);
void LogLevelUp(int level, const std::string& rewards);
void LogCreateAccount(const std::string& accountId, int clothIndex);
void LogRegisterSuccess(int clothIndex);
void SignInClick();
void LogWatchAds(const std::string& placementName);
void LogAdsRewarded(const std::string& placementName);
void LogIAPClick(const std::string& id);

/// Sends nothing, and says so in the log.
void LogIAPSuccess(double localPrice, const std::string& isoCurrency, const std::string& productID,
                   const std::string& transactionID);

// No event is defined for these.
inline void LogIAPOpen() {}
inline void LogIAPDeferred(const std::string& /*productId*/) {}
inline void LogIAPFailed(const std::string& /*productId*/, const std::string& /*error*/) {}
inline void LogShopOpen(const std::string& /*shopType*/) {}
inline void LogShopBuy(const std::string& /*packageId*/) {}

}  // namespace AnalyticsManager
