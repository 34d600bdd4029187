/*
 * Reads the wheel and lucky draw bundles and checks their events against what the panels lay out.
 * CheckWheelBundles picks a checker by the prefix of the bundle's name; CheckWheel and CheckDraw
 * get the schedule from Load, have CheckIds compare the event ids, then go through the events.
 * Findings are logged and the pass goes on, but a bundle that does not parse is left after that
 * one error. Bundles are read through the installed Assets, while the item catalog and wheel
 * configs come from the game.
 */
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/economy/item_catalog.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "playtest/core/check.h"

#include <algorithm>
#include <set>

namespace brackwold {

namespace {

/// What the panels lay out: the ring's sectors, the milestones under it, and the tiles of the draw's board.
constexpr std::size_t WheelSectors = 8;
constexpr std::size_t SpinBonusViews = 4;
constexpr std::size_t DrawTiles = 9;

// Turns an exception from reading or parsing into a logged error and an empty result, so one bad
// bundle does not keep the following ones from being checked.
template <typename T>
std::optional<T> Load(const std::string& path) {
    Assets& assets = Assets::Installed();
    const Assets::Loading loading(assets);
    try {
        return ParseRecord<T>(assets.Read(path), JsonFormat::Tuning(), path);
    } catch (const std::exception& error) {
        LogError("{}: {}", path, error.what());
        return std::nullopt;
    }
}

// Ids must be unique within one schedule, unless it recurs. Of the ids 7, 8, 7 the third fails to
// insert and is logged.
template <typename Events>
void CheckIds(const std::string& path, const Events& events, bool repeated) {
    std::set<int> ids;
    for (const auto& event : events)
        if (!repeated && !ids.insert(event.Id).second)
            LogError("{}: the event id {} is used twice", path, event.Id);
}

// Serves both wheels: Settings decides how an event is parsed, Config where its theme is looked
// up.
template <typename Settings, typename Config>
void CheckWheel(Harness& game, const std::string& path) {
    const auto schedule = Load<LuckyWheelBaseScheduleConfig<Settings>>(path);
    if (!schedule)
        return;
    const auto& config = game.Resolve<Config>();
    if (schedule->Events.empty())
        LogError("{}: the schedule has no events", path);
    CheckIds(path, schedule->Events, schedule->Recurrence.has_value());
    for (const Settings& event : schedule->Events) {
        int weights = 0;
        for (const LuckyWheelEntry& sector : event.Rewards)
            weights += sector.Weight;
        if (event.Rewards.size() != WheelSectors)
            LogError("{}: event {} has {} sectors for a ring of {}", path, event.Id, event.Rewards.size(),
                     WheelSectors);
        // The sum is tested, not each sector: a sector of weight 0 passes as long as others bring
        // the total above 0.
        if (weights <= 0)
            LogError("{}: the sectors of event {} weigh nothing", path, event.Id);
        if (event.SpinPrices.empty())
            LogError("{}: event {} has no spin price", path, event.Id);
        // Equal RequiredSpins pass, as is_sorted objects to a drop alone: 5, 10, 10 is in order,
        // 10, 5 is not.
        if (event.SpinBonuses.size() > SpinBonusViews ||
            !std::ranges::is_sorted(event.SpinBonuses, {}, &LuckyWheelSpinBonusEntry::RequiredSpins))
            LogError("{}: the spin bonuses of event {} are more than {} or out of order", path, event.Id,
                     SpinBonusViews);
        if (!std::ranges::any_of(config.ThemeConfigs, [&](const auto& theme) { return theme.Theme == event.Theme; }))
            LogError("{}: event {} has the theme {}, which has no artwork", path, event.Id, event.Theme);
    }
}

void CheckDraw(Harness& game, const std::string& path) {
    const auto schedule = Load<LuckyDrawScheduleConfig>(path);
    if (!schedule)
        return;
    const auto& catalog = game.Resolve<ItemCatalog>();
    if (schedule->ScheduledEvents.empty())
        LogError("{}: the schedule has no events", path);
    CheckIds(path, schedule->ScheduledEvents, schedule->Recurrence.has_value());
    for (const LuckyDrawEventData& event : schedule->ScheduledEvents) {
        if (event.Rewards.empty() || event.Rewards.size() > DrawTiles)
            LogError("{}: the board of event {} has {} entries for {} tiles", path, event.Id, event.Rewards.size(),
                     DrawTiles);
        bool hasHero = false;
        bool canStart = false;
        for (const LuckyDrawEntry& entry : event.Rewards) {
            // The skip is needed because front() below is undefined on an empty list; such an
            // entry counts neither as a hero nor as a possible first draw.
            if (entry.PayoutsByChapter.empty()) {
                LogError("{}: an entry of event {} pays nothing", path, event.Id);
                continue;
            }
            // The first payout stands for the entry: a hero that appears in a later payout alone
            // does not count.
            hasHero =
                hasHero || catalog.GetItem(entry.PayoutsByChapter.front().Payout.Id).Item.ItemType == ItemType::Heroes;
            // One entry with a first-draw weight above 0 is enough; the others may have 0 there.
            canStart = canStart || entry.WeightFirstDraw > 0;
            // A later weight of 0 would leave an entry that no draw can take, and the board could not be emptied.
            if (entry.Weight <= 0)
                LogError("{}: an entry of event {} can never be drawn after the first", path, event.Id);
        }
        if (!hasHero)
            LogError("{}: the board of event {} has no hero", path, event.Id);
        if (!canStart)
            LogError("{}: no entry of event {} can be the first draw", path, event.Id);
        if (event.AlternativeHeroReward.PayoutsByChapter.empty())
            LogError("{}: event {} has no alternative to its hero", path, event.Id);
        if (event.Payments.empty())
            LogError("{}: event {} has no price", path, event.Id);
    }
}

/// Every bundle of the wheels and the draw, by the prefix of its name.
void CheckWheelBundles(Harness& game) {
    for (const std::string& name : Assets::Installed().Names("bundles", ".json")) {
        const std::string path = "bundles/" + name + ".json";
        // The order of the branches is free, as a name with the mega prefix does not start with
        // lucky_wheel. Other bundles match no branch and are passed over.
        if (name.starts_with("lucky_wheel"))
            CheckWheel<LuckyWheelNormalSettings, LuckyWheelNormalConfig>(game, path);
        else if (name.starts_with("mega_lucky_wheel"))
            CheckWheel<LuckyWheelMegaSettings, LuckyWheelMegaConfig>(game, path);
        else if (name.starts_with("lucky_draw"))
            CheckDraw(game, path);
    }
}

const Registered<ContentCheck> Check({"wheels", CheckWheelBundles});

} // namespace

} // namespace brackwold
