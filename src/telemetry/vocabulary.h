/*
 * Gives the names for analytics events, their parameters, user properties, and the contexts and
 * reasons of currency changes. Outside CurrencyModifyReason no enumerator has a number of its own,
 * so each takes its value from its place, counting from 0.
 */
#pragma once

// The services see these very identifiers, so renaming one breaks the reports built on it.

enum class AnalyticEventID {
  None,
  start_app,
  sign_in_click,
  login_success,
  register_success,
  level_up,
  complete_login,
  complete_registration,
  timer_minutes_passed,
  timer_days_passed,
  earn_virtual_currency,
  spend_virtual_currency,
  mail_claim1,
  mail_claimall,
  mail_read,
  mail_delete,
  mail_deleteall,
  in_app_purchase,
  in_app_purchase_click,
  first_purchase,
  ads_watch,
  ads_rewarded,
  ad_impression,
  daily_ad_revenue,
  tutorial_begin,
  tutorial_complete,
  tutorial_step,
  loading_start,
  loading_end,
  login_init,
  login_start,
  login_end,
  click_play,
  click_start,
  firstplay_duration,
  unlock_island,
  first_seed,
  first_harvest_tomato,
  first_sell_tomato,
  first_unlock_island,
  first_harvest_apple,
  first_sell_apple,
  first_fishing,
  first_sell_fish,
};

enum class AnalyticParam {
  id,
  count,
  index,
  context,
  hash,
  fee,
  reward,
  pfid,
  address,
  value,
  level,
  virtual_currency_name,
  type,
  result,
};

// It shares level and pfid with AnalyticParam, which is possible because both enumerations are
// scoped.
enum class AnalyticUserProp { level, pfid, nickname, qelt, bramby, plant, creature, field };

enum class CurrencyName { QELT, BRAMBY, Energy };

enum class EarnContext { Delivery };

enum class SpendContext { Crafting };

/// Earning reasons have the values 1 to 27, and spending reasons 100 to 125.
enum class CurrencyModifyReason {
  // It lies outside both ranges, so 0 counts as neither earning nor spending.
  None = 0,
  SellFish = 1,
  BuySeasonOffer = 27,
  UpgradeLure = 100,
  ClaimFreePack = 125,
};
