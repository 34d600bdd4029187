#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "engine/assets/config_ref.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/chapters/backgrounds/level_background_config.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/entry_price.h"

namespace brackwold {

struct LeagueSettings {
    std::string NameTerm;
    brackwold::ChapterData ChapterData;
    ConfigRef<LevelBackgroundConfig> Background;
};

struct TimeLimitedEventConfig : EntryPrice {
    bool IncreasedPricesResetDaily = false;
    brackwold::EventScalingSettings EventScalingSettings;
    std::vector<LeagueSettings> Leagues;
    /// The event hub's pictures of the leagues, in turn.
    std::vector<SpriteRef> LevelBannerSprites;

    /// Leagues count from 1, and are clamped.
    const LeagueSettings& GetLeagueSettings(int league) const {
        return Leagues.at(std::max(1, std::min(league, static_cast<int>(Leagues.size()))) - 1);
    }
    /// Leagues count from 1 and wrap around the list; none without pictures.
    SpriteRef GetLeagueBannerSprite(int league) const {
        const int count = static_cast<int>(LevelBannerSprites.size());
        return count == 0 ? SpriteRef()
                          : LevelBannerSprites[static_cast<std::size_t>(((league - 1) % count + count) % count)];
    }
};

using ITimeLimitedEventConfig = TimeLimitedEventConfig;

/// The league dungeon event.
class ITimeLimitedEventModel {
public:
    virtual ~ITimeLimitedEventModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual int EventID() const = 0;
    virtual int CurrentLeague() const = 0;
    /// How many of the event's rewards the player has claimed.
    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
    virtual ReactiveProperty<int>& TicketEventsBoughtWithGems() = 0;
    /// The event experience that the claimed rewards of a league have cost.
    virtual std::int64_t SpentEventXp(int league) const = 0;

    // Read by the event hub, its badge and its push notifications.
    /// The server settings hold the event.
    virtual const ReactiveProperty<bool>& IsEnabled() const = 0;
    /// Every reward tier of the event is claimed.
    virtual const ReactiveProperty<bool>& HasReachedMaxTier() const = 0;
    /// Of the event that the server settings name; the default when there is none.
    virtual DateTimeOffset StartDateUtc() const = 0;
    virtual DateTimeOffset EndDateUtc() const = 0;
};

} // namespace brackwold
