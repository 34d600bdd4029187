/*
 * Lets a reward item move the player ahead on the adventure map. AdventureSkipToStageProcessor
 * accepts the skip item and holds a lazy handle to the model, whose FastForwardToStage makes the
 * jump and returns what it granted. The model gathers the rewards of the passed levels in one
 * Granted and tells the map to redraw through a trigger.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/economy/currency_type.h"
#include "game/economy/i_processor.h"
#include "game/modes/adventure/pass/i_adventure_pass_skip_level_rewards_model.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class ICurrenciesPersistence;
class IPlayerStatsModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;
struct ChapterData;

class AdventurePassSkipLevelRewardsModel final : public IAdventurePassSkipLevelRewardsModel {
public:
    ItemList FastForwardToStage(int stage) override;
    // Listeners get a stream to subscribe to, while the Subject that emits stays private to this
    // class.
    Observable<Unit> UpdateMapTrigger() const override { return _updateMapTrigger; }

private:
    /// What one call grants: currencies by type, and other items.
    struct Granted {
        // Keyed by type, so a currency met on several levels has one entry rather than one per
        // level.
        OrderedDictionary<CurrencyType, std::int64_t> Currencies;
        ItemList Items;
    };

    void ClaimLevel(const ChapterData& chapter, Granted& granted);
    // The amount may carry a fraction while Granted holds whole numbers, so it has to become an
    // integer before it is stored.
    void AddCurrency(CurrencyType currency, double amount, const ChapterData& chapter, Granted& granted);
    bool IsOneTimeRewardCurrency(const ChapterData& chapter, CurrencyType currency) const;

    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IAdventurePersistence& _persistence = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _scaling = Inject();
    IAdventureModel& _model = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    Subject<Unit> _updateMapTrigger;
};

/// Grants the Diamond pass's skip item: its amount is the stage to skip to.
class AdventureSkipToStageProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::AdventurePremiumPassSkipToStage); }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    Lazy<IAdventurePassSkipLevelRewardsModel> _skip;
};

} // namespace brackwold
