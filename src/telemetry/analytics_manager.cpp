/*
 * Turns game events into calls on the analytics, social and attribution services. The named
 * functions choose an event and its parameters, and most pass them to a public LogEvent overload
 * that takes a list; a single parameter goes through a file-local overload instead.
 * SendToAnalytics and SendToSocial check that their service is ready at the moment of sending, and
 * drop the event if it is not. Sends run inside Guarded, which turns an exception into a line in
 * the log.
 */
#include "telemetry/analytics_manager.h"

#include "host/environment.h"
#include "telemetry/sdk_managers.h"

namespace AnalyticsManager {
namespace {

using enum AnalyticEventID;
using host::Env;
using Merrowvale::AnalyticsSdkManager;

// Catches what derives from std::exception, so the statements after a guarded send still run.
// Sends that must not depend on each other need a guard each.
template <class Send>
void Guarded(Send send) {
  try {
    send();
  } catch (const std::exception& failure) {
    host::LogError(std::string("LogEvent Error: ") + failure.what());
  }
}

void SendToAnalytics(std::string_view eventID,
                     const std::vector<host::EventParameter>& parameters) {
  if (AnalyticsSdkManager::IsAvalable()) Env().analytics->LogEvent(eventID, parameters);
}

void SendToSocial(std::string_view eventID, const host::SocialService::Parameters& parameters) {
  if (Env().social->IsInitialized()) Env().social->LogAppEvent(eventID, parameters);
}

[[maybe_unused]] void LogEvent(std::string_view eventID) {
  if (eventID.empty()) return host::LogError("analytic event id null");
  Guarded([&] { SendToAnalytics(eventID, {}); });
}

// Only the event and parameter names can be refused as empty. A value of zero is sent like any
// other.
void LogEvent(std::string_view eventID, const std::string& paramName, std::int64_t paramValue) {
  if (eventID.empty() || paramName.empty()) return host::LogError("Analytics Null");
  Guarded([&] { SendToAnalytics(eventID, {{paramName, paramValue}}); });
}

// Here an empty value is refused too, and neither service gets the event.
void LogEvent(std::string_view eventID, const std::string& paramName,
              const std::string& paramValue) {
  if (eventID.empty() || paramName.empty() || paramValue.empty()) {
    return host::LogError("Analytics Null");
  }
  Guarded([&] {
    SendToAnalytics(eventID, {{paramName, paramValue}});
    SendToSocial(eventID, {{paramName, paramValue}});
  });
}

void LogCurrency(AnalyticEventID eventID, const std::string& currencyName, int amount,
                 const std::string& context) {
  // The qualified name is needed: inside the unnamed namespace a plain LogEvent finds the
  // file-local overloads first, and they hide the public ones that take a list.
  AnalyticsManager::LogEvent(eventID, {{AnalyticParam::virtual_currency_name, currencyName},
                                       {AnalyticParam::value, amount},
                                       {AnalyticParam::context, context}});
}

}  // namespace

Services ReadyServices(Services among) {
  Services ready;
  Guarded([&] {
    // A service that `among` does not name is not asked. If a check throws, the answers not yet
    // set stay false.
    ready.analytics = among.analytics && AnalyticsSdkManager::IsAvalable();
    ready.social = among.social && Env().social->IsInitialized();
  });
  return ready;
}

void LogEvent(AnalyticEventID eventID, const std::vector<Param>& lstParam, Services to) {
  LogEvent(host::ToText(eventID), lstParam, to);
}

void LogEvent(std::string_view eventID, const std::vector<Param>& lstParam, Services to) {
  if (eventID.empty()) return host::LogError("Analytics Event Id Null");
  Guarded([&] {
    host::SocialService::Parameters byName;
    // This tests availability and not `to`, so an event meant for the social service alone still
    // gets its parameters here.
    if (AnalyticsSdkManager::IsAvalable()) {
      std::vector<host::EventParameter> inOrder;
      for (const Param& param : lstParam) {
        // An empty text counts as no text, so the parameter goes out as the number in ValueInt,
        // which is 0 for a Param made from text.
        const host::EventValue value = param.ValueString.empty()
                                           ? host::EventValue(std::int64_t{param.ValueInt})
                                           : host::EventValue(param.ValueString);
        inOrder.push_back({param.ParamName, value});
        // A name that occurs twice keeps its last value here, while inOrder carries both entries.
        byName[param.ParamName] = value;
      }
      if (to.analytics) SendToAnalytics(eventID, inOrder);
    }
    if (to.social) SendToSocial(eventID, byName);
  });
}

void LogEvent(AnalyticEventID eventID, AnalyticParam param, std::int64_t paramValue) {
  // Two texts and a number select the file-local overload, which sends to the analytics service
  // only.
  LogEvent(host::ToText(eventID), host::ToText(param), paramValue);
}

void LogEvent(AnalyticEventID eventID, AnalyticParam param, std::string_view paramValue) {
  LogEvent(host::ToText(eventID), host::ToText(param), std::string(paramValue));
}

void LogMinutesPassed(int min, int session) {
  LogEvent(timer_minutes_passed, {{AnalyticParam::index, min}, {AnalyticParam::value, session}});
}

void LogDaysPassed(int day, int minutes, int session, Services to) {
  // The day goes under count, as index holds the played minutes and value the sessions, just as in
  // LogMinutesPassed. Day 2 after 95 minutes and 4 sessions is sent as index 95, count 2 and value
  // 4.
  LogEvent(timer_days_passed,
           {{AnalyticParam::index, minutes},
            {AnalyticParam::count, day},
            {AnalyticParam::value, session}},
           to);
}

void LogEarnCurrency(const std::string& currencyName, int amount, const std::string& source) {
  LogCurrency(earn_virtual_currency, currencyName, amount, source);
  // The event has already been sent by now; an empty source is reported in addition and does not
  // hold it back.
  if (source.empty()) host::LogError("LogEarnCurrency - Source is null");
}

void LogSpendCurrency(const std::string& currencyName, int amount, const std::string& sink) {
  LogCurrency(spend_virtual_currency, currencyName, amount, sink);
  if (sink.empty()) host::LogError("LogSpendCurrency - Sink is null");
}

void LogTutorialStart() { LogEvent(tutorial_begin, {}); }

void LogTutorialEnd() {
  LogEvent(tutorial_complete, {});
  // Each service has its own guard, so a failure in attribution does not keep the social event
  // from being sent.
  Guarded([] { Env().attribution->SendEvent(host::AttributionService::kTutorialCompleted); });
  Guarded([] { SendToSocial(host::SocialService::kTutorialCompleted, {}); });
}

void LogTutorialStep(const std::string& step) {
  LogEvent(tutorial_step, {{AnalyticParam::id, step}, {AnalyticParam::context, step}});
}

void LogLevelUp(int level, const std::string& /*rewards*/) {
  // The 64-bit number picks the overload for analytics only, so the social service does not hear
  // of level-ups. The rewards are not sent.
  LogEvent(level_up, AnalyticParam::value, std::int64_t{level});
}

void LogCreateAccount(const std::string& accountId, int /*clothIndex*/) {
  // An empty account id is replaced by the word null, because an empty text would be sent as the
  // number 0.
  LogEvent(complete_registration,
           {{host::NameOf(AnalyticUserProp::pfid), accountId.empty() ? "null" : accountId}});
  Guarded([] { Env().attribution->SendEvent(host::AttributionService::kRegistrationCompleted); });
}

void LogRegisterSuccess(int clothIndex) {
  LogEvent(register_success, {{AnalyticParam::id, clothIndex}});
}

void SignInClick() { LogEvent(login_start, {}); }

// The list overload does not check parameter values, so an event with an empty placement name is
// still sent, with 0 as its id.
void LogWatchAds(const std::string& placementName) {
  LogEvent(ads_watch, {{AnalyticParam::id, placementName}});
}

void LogAdsRewarded(const std::string& placementName) {
  LogEvent(ads_rewarded, {{AnalyticParam::id, placementName}});
}

void LogIAPClick(const std::string& id) {
  LogEvent(in_app_purchase_click, {{AnalyticParam::id, id}});
}

void LogIAPSuccess(double /*localPrice*/, const std::string& /*isoCurrency*/,
                   const std::string& /*productID*/, const std::string& /*transactionID*/) {
  host::LogError("LogIAPSuccess");
}

}  // namespace AnalyticsManager
