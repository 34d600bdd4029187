/*
 * Declares the widgets of the time gate panel and the presenter that switches between its states.
 * The view knows which groups belong to a state, while the presenter fills in texts, prices and
 * handlers. Render picks one of the four Setup methods or, for a preview, none. Handlers that
 * belong to a single state go into the state disposer, so that they end with it.
 */
#pragma once

#include "base/lifetime/disposer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/label.h"
#include "game/modes/adventure/gate/i_adventure_gate_model.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventurePassPopupModel;
class IGenericMessageService;

class AdventureGatePanelView final : public PanelView {
public:
    /// Which groups a state shows.
    void SetState(AdventureGateState state);
    /// An open gate twinkles; the others are still.
    void SetParticles(AdventureGateState state);

    Image* HeaderImage = nullptr;
    // Shown in the header for a gate that is ready to move on, and for each gate that the Diamond
    // pass skips; other states take the closed one.
    SpriteRef GateOpenSprite;
    SpriteRef GateClosedSprite;
    Node* GroupPreview = nullptr;
    Node* GroupTimer = nullptr;
    Node* TimerHeading = nullptr;
    // Takes the share of the wait that is over, from 0 for a gate not yet started to 1 for an open
    // one.
    ProgressBar* TimerSlider = nullptr;
    Label* TimerText = nullptr;
    Node* GroupCta = nullptr;
    // One button for three jobs: start the timer, move on, or skip with the Diamond pass. Text,
    // theme and handler are set anew for each.
    ReactiveButton* ActionButton = nullptr;
    Label* ActionText = nullptr;
    Node* GroupOffers = nullptr;
    AdReactiveButton* AdButton = nullptr;
    Node* GroupAdsLeft = nullptr;
    Label* TxtAdsLeft = nullptr;
    // Takes the place of the ad button when no ad is left.
    Label* AdCooldownText = nullptr;
    Label* AdPayoutText = nullptr;
    ReactiveButton* GemsButton = nullptr;
    Label* GemsText = nullptr;
    Node* GroupDiamonds = nullptr;
    // The offer of a pass, not to be confused with GroupCta, which belongs to the action of a
    // waiting or open gate.
    Node* GroupCtaPass = nullptr;
    ReactiveButton* ButtonCtaPass = nullptr;
    Label* TxtCtaPass = nullptr;
    ParticleEmitter* ParticleSystem = nullptr;

    COMPONENT(AdventureGatePanelView, HeaderImage, GateOpenSprite, GateClosedSprite, GroupPreview, GroupTimer,
              TimerHeading, TimerSlider, TimerText, GroupCta, ActionButton, ActionText, GroupOffers, AdButton,
              GroupAdsLeft, TxtAdsLeft, AdCooldownText, AdPayoutText, GemsButton, GemsText, GroupDiamonds, GroupCtaPass,
              ButtonCtaPass, TxtCtaPass, ParticleSystem);
};

/// A time gate: start its timer, shorten it with ads, open it with gems, and move on once it is open.
class AdventureGatePanelPresenter final : public PanelPresenter<AdventureGatePanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OpenForTile(const AdventureOpenedTile& tile);
    void Render(AdventureGateState state, AdventurePassType pass);
    void SetupWaiting();
    void SetupUnlocking();
    void SetupReady();
    void SetupDiamondSkip();
    void MoveOn();
    Task<> BeginUnlocking();

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureGateModel& _gate = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePassPopupModel& _passPopup = Inject();
    IGenericMessageService& _messages = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    // Holds the one subscription that feeds Render. Cleared at the next opening.
    TransientDisposer _openingDisposer{Lifetime()};
    // Holds the handlers and timers of the state on show. Cleared at each render and at each
    // opening, so anything that must outlast a state change belongs elsewhere.
    TransientDisposer _stateDisposer{Lifetime()};
};

} // namespace brackwold
