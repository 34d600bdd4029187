#include "game/shop/packages/boss_brawl_offer_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {

BossBrawlOfferModel::BossBrawlOfferModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition), _event(dynamic_cast<const IEventState&>(_bossEvent)) {}

void BossBrawlOfferModel::Setup() {
    GenericOfferModel::Setup();
    ReactiveProperty<bool>& purchased = _persistence.GetIsPurchasedProperty(Definition().Id());
    OnOwnPurchaseCompleted().Subscribe([&purchased] { purchased.Set(true); }).AddTo(Disposer);
    Merge(_event.IsUnlocked().AsUnit(), _bossEvent.State().AsUnit(), purchased.AsUnit(),
          IapService.OnPurchaseCompleted().AsUnit())
        .Subscribe([this] { UpdateEnabled(); })
        .AddTo(Disposer);
    UpdateEnabled();
}

void BossBrawlOfferModel::UpdateEnabled() {
    _enabled.Set(_event.IsUnlocked().Value() && _bossEvent.State().Value() == BossEventStateType::Active &&
                 !_persistence.GetIsPurchasedProperty(Definition().Id()).Value());
}

IIapPackageModel& BossBrawlOfferFactory::Create(const IapDefinitionData& definition) {
    BossBrawlOfferModel& model = _container.Create<BossBrawlOfferModel>(definition);
    model.SetupInternal();
    return model;
}

} // namespace brackwold
