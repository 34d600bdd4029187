/*
 * Declares the presenter behind the talents panel: it fills the panel with cards, sells the next
 * level, celebrates what was gained and asks before a reset. Outside callers see just set-up and
 * opening; the other steps are private hooks and helpers. Buying, celebrating and the two reset
 * questions return tasks, so they can wait for something without blocking the frame. The
 * collaborators are references bound through Inject() during construction, so they cannot be
 * swapped later.
 */
#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/meta/talents/panels/talents_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_trigger.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

// Forward declarations are enough for types that this header names just in references and
// pointers. A source file that calls into one needs its full header.
class IUnaskedPanels;
class IOfferDetailsPopupPanelPresenter;

class IAudioService;
class IGenericMessageService;
class IMainScreenButtons;
class INotEnoughCurrencyModel;
class IRewardTargetsService;
class ITalentsModel;
class ITutorialModel;
class IVibrationService;
class TalentMigration;
class TalentSelectionModel;
class IIapPackageModel;
class ITalentOfferModel;
class ITalentOfferPopupModel;
class ITalentSelectionOfferModel;
class ITalentsRerollOfferModel;
class TalentView;
class TalentsPersistence;
struct EffectsConfig;
struct FeatureUnlockConfig;
struct TalentConfig;
struct TalentData;

/// Shows the talents, starts purchases, celebrates the pick, and asks before a reset.
class TalentsPanelPresenter final : public PanelPresenter<TalentsPanelView> {
public:
    void Initialize() override;
    /// Once a day, the panel pops its offer as it opens.
    Task<> OpenAsync() override;

private:
    void InitializeView() override;
    // Takes the bubble and the offers as arguments, so it is not tied to one of the view's two
    // bubbles.
    void SetupOfferBubble(ReactiveButton& bubble, const ITalentOfferModel& offers);
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    void AddCard(const TalentData& talent);
    void RefreshPurchase();
    Task<> Buy();
    // The task holds a plain pointer, which does not keep the card alive while the celebration is
    // waiting.
    Task<> Celebrate(TalentView* card);
    Task<> AskForReset();
    Task<> AskForLegacyReset();

    const TalentConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ITalentsModel& _talents = Inject();
    TalentsPersistence& _persistence = Inject();
    TalentSelectionModel& _selection = Inject();
    TalentMigration& _migration = Inject();
    ITutorialModel& _tutorial = Inject();
    IMainScreenButtons& _buttons = Inject();
    INotEnoughCurrencyModel& _notEnough = Inject();
    IGenericMessageService& _messages = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IAudioService& _audio = Inject();
    IVibrationService& _vibration = Inject();
    IViewPool<TalentView>& _cardPool = Inject();
    ITalentSelectionOfferModel& _talentOffers = Inject();
    ITalentsRerollOfferModel& _rerollOffers = Inject();
    ITalentOfferPopupModel& _offerPopup = Inject();
    IUnaskedPanels& _unasked = Inject();
    IOfferDetailsPopupPanelPresenter& _offerDetails = Inject();
    // Plain pointers again: an entry does not keep its view alive, so it must not be used once the
    // view is gone.
    OrderedDictionary<int, TalentView*> _cards;

    /// A player who has cut one celebration short gets short ones from then on.
    bool _skipsCelebration = false;
};

} // namespace brackwold
