#include "game/shop/packages/arena_offer_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/events/i_event_state.h"
#include "game/powerups/weapon_id_extensions.h"

#include <fmt/format.h>

namespace brackwold {

ArenaOfferModel::ArenaOfferModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition), _event(dynamic_cast<const IEventState&>(_arena)) {}

const ReactiveProperty<double>& ArenaOfferModel::SecondsLeft() const {
    return _event.SecondsLeft();
}

std::string ArenaOfferModel::LocalizedName() const {
    std::string name = GenericOfferModel::LocalizedName();
    const std::optional<WeaponId> weapon = _arena.FeaturedWeapon();
    if (!weapon || name.find("{0}") == std::string::npos)
        return name;
    return fmt::format(fmt::runtime(name), ToLocalizedName(*weapon));
}

void ArenaOfferModel::Setup() {
    GenericOfferModel::Setup();
    // Each arena sells it once; a new arena clears the count.
    OnOwnPurchaseCompleted().Subscribe([this] { _persistence.AddPurchasedIap(Definition().Id()); }).AddTo(Disposer);
    Merge(_event.IsUnlocked().AsUnit(), _persistence.GetPurchasedAmount(Definition().Id()).AsUnit(),
          _persistence.Progress().AsUnit(), _arena.State().AsUnit())
        .Subscribe([this] { UpdateEnabled(); })
        .AddTo(Disposer);
    UpdateEnabled();
}

void ArenaOfferModel::UpdateEnabled() {
    _enabled.Set(_event.IsUnlocked().Value() && _persistence.GetPurchasedAmount(Definition().Id()).Value() == 0 &&
                 _persistence.Progress().Value() > 0 && _arena.State().Value() == ArenaStateType::Active);
}

IIapPackageModel& ArenaOfferFactory::Create(const IapDefinitionData& definition) {
    ArenaOfferModel& model = _container.Create<ArenaOfferModel>(definition);
    model.SetupInternal();
    return model;
}

} // namespace brackwold
