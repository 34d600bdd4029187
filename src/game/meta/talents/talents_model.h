/*
 * Declares the model that the talents screens watch and command. It keeps three live flags of its
 * own and reads levels and rolls straight from the persistence.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/meta/talents/i_talents_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IFlagsPersistence;
class IProgressPersistence;
class ISceneManagementService;
class ITransactionProcessor;
class ItemCatalog;
class TalentsPersistence;
struct FeatureUnlockConfig;
struct TalentConfig;

/// Everything about the next purchase follows from the total level, whoever has changed that.
class TalentsModel final : public ITalentsModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<int>& Level() const override;
    bool IsMaxLevel() const override;
    bool IsTalentMaxed(const TalentData& talent) const override;
    std::int64_t Price() const override;
    const ReactiveProperty<int>& TalentRolls() const override;
    const ReactiveProperty<bool>& CanBuy() const override { return _canBuy; }
    ItemDto GetUpgradePayment() const override;
    // Expects CanBuy to hold and the talent to have room, as it tests neither itself.
    void Buy(const TalentData& talent) override;
    // Takes no payment, and does nothing for a maxed talent.
    void LevelUp(const TalentData& talent) override;

    std::int64_t RefundAmount() const override;
    const ReactiveProperty<bool>& CanReset() const override { return _canReset; }
    // A free reset is used up before gems are asked for. If the gems do not suffice, nothing
    // changes.
    void ResetTalents() override;

private:
    void TryUnlock();
    ItemDto ResetPayment() const;

    IDisposer& _disposer = Inject();
    const TalentConfig& _config = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const ItemCatalog& _catalog = Inject();
    TalentsPersistence& _persistence = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    IFlagsPersistence& _flags = Inject();
    IProgressPersistence& _progress = Inject();
    ISceneManagementService& _scenes = Inject();
    // Not stored: it starts out false and is worked out again after each launch.
    ReactiveProperty<bool> _isUnlocked;
    // Follows its sources from Initialize on, so it is not meant to be set by hand.
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<bool> _canReset;
};

} // namespace brackwold
