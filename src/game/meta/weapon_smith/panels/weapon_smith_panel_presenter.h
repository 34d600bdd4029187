#pragma once

#include "game/meta/weapon_smith/panels/weapon_smith_panel_presenter_base.h"

namespace brackwold {

class IArenaFeatureModel;
class IGenericOfferModel;
class IWeaponSmithCardOfferModel;
enum class TomeId;
struct FeatureUnlockConfig;

/// A weapon from the armory or the hero panel: its details and evolution on the first tab, its forge on the second,
/// and the day's card offer for it when there is one.
class WeaponSmithPanelPresenter final : public WeaponSmithPanelPresenterBase<WeaponSmithPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void OnUpgradeButtonBehaviourChange(WeaponSmithUpgradeButtonBehaviour behaviour,
                                        IWeaponSmithItemModel& model) override;
    void OnItemOpenTrigger(IWeaponSmithItemModel& model) override;
    void ShowEvolution(IWeaponSmithItemModel& model);
    void ShowOffer(WeaponId weapon, IGenericOfferModel* offer);
    void SetupUtility(int index, TomeId tome, CollectionItemView& tile);

    const FeatureUnlockConfig& _unlocks = Inject();
    IWeaponSmithCardOfferModel& _cardOffer = Inject();
    const IArenaFeatureModel& _arena = Inject();
    TransientDisposer _offerLifetime{Lifetime()};
};

} // namespace brackwold
