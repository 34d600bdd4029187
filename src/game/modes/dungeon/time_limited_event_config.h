#pragma once

#include "base/inject/inject.h"
#include "base/records/record.h"
#include "engine/assets/config_ref.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/entry_price.h"
#include "game/run/level/event_scaling_settings.h"

#include <string>
#include <vector>

namespace brackwold {

class ChapterConfig;

/// One medal of a league: what it costs in event experience beyond the medal before it, and what it pays.
struct RewardsTierMapping {
    ItemDto Cost;
    ItemList TierRewards;
    RECORD(RewardsTierMapping, Cost, TierRewards);
};

/// A medal's name and badge, the same in every league.
struct TimeLimitedEventTierSettings {
    std::string TierNameTerm;
    SpriteRef TierBadge;
    RECORD(TimeLimitedEventTierSettings, Required(TierNameTerm), Required(TierBadge));

    std::string TierName() const;
};

/// A league as tuning gives it: its name, the campaign chapter that its runs play, and its four medals.
struct TimeLimitedEventLeagueTuning {
    std::string LeagueNameKey;
    /// A normal chapter of the campaign; each league plays a later one.
    int CampaignChapter = 1;
    std::vector<RewardsTierMapping> RewardsTier;
    RECORD(TimeLimitedEventLeagueTuning, Required(LeagueNameKey), Required(CampaignChapter), Required(RewardsTier));
};

struct TimeLimitedEventTuning : EntryPrice {
    /// A run paid with a ticket makes gems cheap again.
    bool IncreasedPricesResetDaily = false;
    brackwold::EventScalingSettings EventScalingSettings;
    /// Taken in turn by the leagues.
    std::vector<ConfigRef<LevelBackgroundConfig>> LevelBackgroundConfigs;
    std::vector<SpriteRef> LevelBannerSprites;
    /// Iron, Bronze, Silver, Gold.
    std::vector<TimeLimitedEventTierSettings> TierSettings;
    /// League 1 first.
    std::vector<TimeLimitedEventLeagueTuning> LeagueSettings;
    RECORD(TimeLimitedEventTuning, OneLevelPaymentTicket, OneLevelPaymentGems, ExtraTicketPriceIncrease,
           IncreasedPricesResetDaily, EventScalingSettings, Required(LevelBackgroundConfigs),
           Required(LevelBannerSprites), Required(TierSettings), Required(LeagueSettings));
};

/// A league with the chapter that its runs play.
struct TimeLimitedEventLeagueSettings {
    std::string LeagueNameKey;
    brackwold::ChapterData ChapterData;
    std::vector<RewardsTierMapping> TierRewards;

    /// Translated at every read, so that it follows the language.
    std::string LeagueName() const;
};

/// The league dungeon event's tuning. Leagues count from 1 and are clamped into the list.
class TimeLimitedEventConfig {
public:
    /// The medals of every league.
    static constexpr int TierCount = 4;

    TimeLimitedEventConfig();

    const ItemDto& OneLevelPaymentTicket() const { return _tuning.OneLevelPaymentTicket; }
    const ItemDto& OneLevelPaymentGems() const { return _tuning.OneLevelPaymentGems; }
    int ExtraTicketPriceIncrease() const { return _tuning.ExtraTicketPriceIncrease; }
    bool IncreasedPricesResetDaily() const { return _tuning.IncreasedPricesResetDaily; }
    const std::vector<TimeLimitedEventLeagueSettings>& LeagueSettings() const { return _leagues; }
    const std::vector<TimeLimitedEventTierSettings>& TierSettings() const { return _tuning.TierSettings; }
    const brackwold::EventScalingSettings& EventScalingSettings() const { return _tuning.EventScalingSettings; }
    const EntryPrice& Price() const { return _tuning; }

    const TimeLimitedEventLeagueSettings& GetLeagueSettings(int league) const;
    const ConfigRef<LevelBackgroundConfig>& GetLeagueBackgroundConfig(int league) const;
    const SpriteRef& GetLeagueBannerSprite(int league) const;
    /// What the first medals of a league cost together: a medal's threshold in the event's total experience.
    std::int64_t SpentEventXp(int league, int claimed) const;

private:
    const TimeLimitedEventTuning& _tuning = Inject();
    const ChapterConfig& _chapters = Inject();
    std::vector<TimeLimitedEventLeagueSettings> _leagues;
};

using ITimeLimitedEventConfig = TimeLimitedEventConfig;

} // namespace brackwold
