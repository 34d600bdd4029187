/*
 * Joins the event's tuning with the campaign chapters once, at construction, and answers lookups
 * by league number. League settings clamp the number into the list, while backgrounds and banners
 * wrap around theirs.
 */
#include "game/modes/dungeon/time_limited_event_config.h"

#include "game/localisation/script_localization.h"
#include "game/meta/chapters/chapter_config.h"

#include <algorithm>

namespace brackwold {
namespace {

template <typename T>
const T& Cyclic(const std::vector<T>& list, int league) {
    // Adding count before the second remainder keeps the index from going negative. With three
    // entries, league 4 gives index 0 and league 0 gives index 2.
    const int count = static_cast<int>(list.size());
    return list.at(static_cast<std::size_t>((((league - 1) % count) + count) % count));
}

} // namespace

std::string TimeLimitedEventTierSettings::TierName() const {
    return Translate(TierNameTerm);
}

std::string TimeLimitedEventLeagueSettings::LeagueName() const {
    return Translate(LeagueNameKey);
}

TimeLimitedEventConfig::TimeLimitedEventConfig() {
    // Tuning order is kept, so league n sits at index n - 1.
    for (const TimeLimitedEventLeagueTuning& league : _tuning.LeagueSettings)
        _leagues.push_back({league.LeagueNameKey, _chapters.GetChapterData(league.CampaignChapter, GameMode::Normal),
                            league.RewardsTier});
}

const TimeLimitedEventLeagueSettings& TimeLimitedEventConfig::GetLeagueSettings(int league) const {
    const int last = static_cast<int>(_leagues.size()) - 1;
    // With 10 leagues, 0 reads index 0 and 12 reads index 9. An empty list makes at() throw.
    return _leagues.at(static_cast<std::size_t>(std::clamp(league - 1, 0, std::max(last, 0))));
}

const ConfigRef<LevelBackgroundConfig>& TimeLimitedEventConfig::GetLeagueBackgroundConfig(int league) const {
    return Cyclic(_tuning.LevelBackgroundConfigs, league);
}

const SpriteRef& TimeLimitedEventConfig::GetLeagueBannerSprite(int league) const {
    return Cyclic(_tuning.LevelBannerSprites, league);
}

std::int64_t TimeLimitedEventConfig::SpentEventXp(int league, int claimed) const {
    std::int64_t spent = 0;
    const auto& tiers = GetLeagueSettings(league).TierRewards;
    // With costs of 100, 150 and 200, two claimed medals give 250. A count beyond the list adds up
    // all of it, and a negative one gives 0.
    for (int i = 0; i < claimed && i < static_cast<int>(tiers.size()); ++i)
        spent += tiers[static_cast<std::size_t>(i)].Cost.Amount;
    return spent;
}

} // namespace brackwold
