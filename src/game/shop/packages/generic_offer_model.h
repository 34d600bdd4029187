#pragma once

#include "base/lifetime/disposable.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/shop/iap/progression_offer_state.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/packages/iap_package_model.h"

#include <optional>

namespace brackwold {

/// The usual model of an offer. A timed offer runs its window from the moment that it unlocks, keeps its course in
/// the purchase records, and may be discovered again on a later chapter; an offer with an end date counts down to it.
/// A bubble may carry a "new" mark until the player visits the offer.
class GenericOfferModel : public IapPackageModel, public virtual IGenericOfferModel, public ICheatTimedOfferModel {
public:
    using Factory = IFactory<GenericOfferModel&, const IapDefinitionData&>;

    explicit GenericOfferModel(const IapDefinitionData& definition);

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    /// A timed offer follows what was authored; the kind of product does not decide.
    bool IsRepurchasable() const override { return Definition().Repurchasable(); }
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }
    const ReactiveProperty<bool>* ShowNotification() const override {
        return _showNotification ? &*_showNotification : nullptr;
    }
    void Visit() override;
    void ClearVisitedNotification() override;
    void StartOffer() override { Start(); }

protected:
    void Setup() override;

    ITimeLimitedOfferPersistence& TimeLimitedOfferPersistence = Inject();

private:
    ReactiveProperty<ProgressionOfferState>& State();
    void ContinueCountdown();
    void Start();
    void ArmUnlockStart();
    void CheckRediscovery();

    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, Disposer);
    const int _iapDefinitionId;
    const IapUnlockConditionData* _rediscoverable = nullptr;
    std::optional<ReactiveProperty<bool>> _showNotification;
    ReactiveProperty<bool> _enabled;
    SerialDisposable _armed;
};

} // namespace brackwold
