#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/shop/offers/details/offer_details_popup_panel_view.h"
#include "game/shop/offers/i_offer_details_popup_panel_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_trigger.h"

#include <memory>

namespace brackwold {

class GenericRewardBuilder;
class IArenaPiggyBankModel;
class IBossEventFeatureModel;
class IIapCatalogue;
class ICountdownTimer;
class IIapPackageModel;
class IJewelItemModel;
class IOfferPopupPanelModel;
class ISceneManagementService;
class ITalentSelectionOfferModel;
class ITalentsModel;
class ITransactionProcessor;
class ItemCatalog;
struct EffectsConfig;
struct JewelsConfig;

/// Shows one offer in full and sells it. The kind of offer picks the look, the picture and what else it shows: the
/// talents it raises, the jewels of a set, or a text in place of the list of what it grants. The popup closes after any
/// completed purchase for real money.
///
/// Each opening owns what it set up until the next one; closing keeps it, as the buttons are gone with the view.
class OfferDetailsPopupPanelPresenter final : public PanelPresenter<OfferDetailsPopupPanelView>,
                                              public IOfferDetailsPopupPanelPresenter {
public:
    void Initialize() override;
    void OpenForOffer(IGenericOfferModel& offerModel, OfferPopupOpenBehaviour openBehaviour) override;

private:
    void Reset();
    void ApplyOpenBehaviour(OfferPopupOpenBehaviour openBehaviour);
    void SetTheme(OfferDetailsPopupTheme theme);
    void ApplyOverrideOrDefault(const IIapPackageModel& offer);
    /// False when the current scene does not sell this kind: then nothing opens.
    bool OpenForOfferStep(IGenericOfferModel& offer, const SpriteRef& picture);
    void FillContents(const IIapPackageModel& offer);
    /// Before the common steps: the bank's filling, and the buy button only from the threshold on.
    void ShowPiggyBank(const IGenericOfferModel& offer);
    void ShowJewels(const IIapPackageModel& offer);
    /// The levels that the shown talents add.
    int ShowTalents();

    ITransactionProcessor& _transactions = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ITalentSelectionOfferModel& _talentOffers = Inject();
    /// Resolved at first use: made with this presenter, the popup model started after the popup queue had first named
    /// what it waits with, and the rating's question could take the turn of an unlock popup held longer.
    Lazy<IOfferPopupPanelModel> _popups;
    ITalentsModel& _talents = Inject();
    const ItemCatalog& _catalog = Inject();
    const IArenaPiggyBankModel& _piggyBank = Inject();
    const IBossEventFeatureModel& _bossEvent = Inject();
    const JewelsConfig& _jewels = Inject();
    const EffectsConfig& _effects = Inject();
    /// Only the main screen shows jewels; elsewhere the tiles do nothing on a tap.
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>* _jewelPanel = InjectOptional();
    const IIapCatalogue& _iapCatalogue = Inject();
    ISceneManagementService& _scenes = Inject();
    const OfferDetailsThemesConfig& _themes = Inject();
    const GenericRewardBuilder& _rewardBuilder = Inject();
    TransientDisposer _transientDisposer{Lifetime()};
    ICountdownTimer* _raycastCloseButtonEnableTimer = nullptr;
};

} // namespace brackwold
