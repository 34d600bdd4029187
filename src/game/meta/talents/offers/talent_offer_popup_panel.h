/*
 * Declares the popup for a single offer, the trigger that opens it and the presenter that links
 * the two. The trigger carries a pointer to the offer, so whoever fires it passes an existing one:
 * the presenter dereferences it unchecked.
 */
#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_trigger.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IIapPackageModel;
class ITalentSelectionOfferModel;
class ItemCatalog;
class Label;
class ReactiveButton;
struct EffectsConfig;

/// One talent offer or re-roll offer: what it grants and its price.
class TalentOfferPopupPanelView final : public PanelView {
public:
    Label* Title = nullptr;
    Label* Contents = nullptr;
    ReactiveButton* BuyOfferButton = nullptr;

    COMPONENT(TalentOfferPopupPanelView, Title, Contents, BuyOfferButton);
};

using ITalentOfferPopupPanelTrigger = IPanelTrigger<IIapPackageModel*>;

class TalentOfferPopupPanelPresenter final : public PanelPresenter<TalentOfferPopupPanelView> {
public:
    void Initialize() override;

private:
    void Show(IIapPackageModel& offer);
    void OnBeforeOpen() override;

    ITalentOfferPopupPanelTrigger& _trigger = Inject();
    ITalentSelectionOfferModel& _talentOffers = Inject();
    const ItemCatalog& _catalog = Inject();
    const EffectsConfig& _effects = Inject();
    // Not owned. Null until the first Show, and afterwards the offer shown last; the buy button
    // uses it, so it must outlive the open panel.
    IIapPackageModel* _offer = nullptr;
};

} // namespace brackwold
