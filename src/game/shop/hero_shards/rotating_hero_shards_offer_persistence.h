/*
 * Declares the stored side of the rotation: reads come from observable values or from the savegame
 * record, and changes go back into that same record. No second copy of the shown or bought heroes
 * is kept, so the queries follow each change at once.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_persistence.h"

#include <vector>

namespace brackwold {

struct HeroShardsConfig;
struct IapSavegame;

/// The rotation as kept in the purchase records. The three values that others watch write straight into the record.
class RotatingHeroShardsOfferPersistence final : public IRotatingHeroShardsOfferPersistence {
public:
    RotatingHeroShardsOfferPersistence();

    const ReactiveProperty<HeroId>& CurrentHeroId() const override { return _currentHeroId; }
    const ReactiveProperty<bool>& IsEnabled() const override { return _isEnabled; }
    const ReactiveProperty<RotatingHeroShardsOfferType>& CurrentOfferType() const override { return _currentOfferType; }
    DateTimeOffset SetupTime() const override;
    bool WasHeroUsedOrBoughtOutCompletely(HeroId heroId) override;
    void AddBoughtHero(RotatingHeroShardsOfferType offerType, HeroId heroId) override;
    // Switches the offer only. Hero and pack keep their last values and stay readable while it is
    // off.
    void SetEnabled(bool isEnabled) override { _isEnabled.Set(isEnabled); }
    void SetActiveOffer(RotatingHeroShardsOfferType offerType, HeroId heroId, DateTimeOffset date) override;
    void ResetUsedHeroes() override;
    std::optional<RotatingHeroShardsOfferType> TryGetAvailableOfferTypeForHero(HeroId heroId) override;

private:
    // Writable even from const methods, as the savegame is held by reference.
    RotatingHeroShardsOfferSavegame& Record() const;

    // The constructor reads through this reference and the next one to fill the members below.
    // Members are initialised in declared order, so both must stay above them.
    IapSavegame& _savegame = Inject();
    const HeroShardsConfig& _config = Inject();
    /// From the smallest, as the offer sells them.
    std::vector<RotatingHeroShardsOfferType> _packOrder;
    ReactivePropertyWrapper<HeroId> _currentHeroId;
    ReactivePropertyWrapper<bool> _isEnabled;
    ReactivePropertyWrapper<RotatingHeroShardsOfferType> _currentOfferType;
};

} // namespace brackwold
