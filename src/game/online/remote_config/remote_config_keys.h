/*
 * Gives the code one constant for each name under which an operator's value arrives, so that the
 * service that registers defaults and the typed getters of the interface look up the same text. A
 * name must match the backend's letter for letter: a lookup under any other spelling misses the
 * remote value and ends at the default, or throws where none is registered.
 */
#pragma once

// The names under which operators set remote values. They are fixed, spelling included.
namespace brackwold::RemoteConfigKeys {

inline constexpr const char* ShowCloseButtonInRateUsPanel = "rate_us_show_close_button";
inline constexpr const char* RateUsPanelChapterTriggers = "rate_us_triggers";
inline constexpr const char* RateUsPanelAndroidLayout = "rate_us_android_layout";
// The value has to stay as spelled here, since a corrected spelling would no longer find the
// operators' value.
inline constexpr const char* RateUsPanelMultiplier = "rate_us_multipler";
inline constexpr const char* DailyFreeAdRewardsCoinsFirst = "daily_free_ad_rewards_coins_first";
inline constexpr const char* EnableFaqSupportPanel = "faq_support_panel_enabled";
inline constexpr const char* MaxLeaderboardEntries = "max_leaderboard_entries";
inline constexpr const char* GuildRequestGiftCooldown = "guild_request_gift_cooldown";
inline constexpr const char* GuildMaxChatMessages = "guild_max_chat_messages";
inline constexpr const char* GuildMaxInactiveDaysLeader = "guild_leader_inactive_max_days";
inline constexpr const char* ReviveUseExponentialPriceIncrease = "revive_use_exponential_price_increase";
inline constexpr const char* DaysUntilAccountTermination = "days_until_account_termination";
inline constexpr const char* FeatureEnabledAdventure = "feature_enabled_adventure";
// Both commissions are registered on every platform, and GetStoreCommissionFee picks one by
// platform at each read.
inline constexpr const char* AndroidStoreCommission = "android_store_commission";
inline constexpr const char* IosStoreCommission = "ios_store_commission";
inline constexpr const char* AbTestGroup = "ab_test_group";
inline constexpr const char* CopyWebStoreBtnVisible = "webstore_copy_id_btn_visible";

} // namespace brackwold::RemoteConfigKeys
