/*
 * Declares the lucky draw panel and the hero info panel it opens, each split into a view that
 * holds scene nodes and a presenter that decides what they show. Both views use LuckyDrawItemView
 * for their tiles. The presenters fill the views through setters and receive clicks through the
 * button accessors, while the model, economy and services reach them by injection. Neither
 * presenter holds the other: both read the current board from the draw model.
 */
#pragma once

#include "base/lifetime/disposable.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/run/player/animation/skeletal_hero_data.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class HudResourcesView;
class IAudioService;
class IBackButtonService;
class ICurrenciesPersistence;
class IHeroFeatureModel;
class ILuckyDrawModel;
class IProgressPersistence;
class IPresentationRandom;
class IRewardTargetsService;
class IHeroUpgradePanelTrigger;
class IShopPanelTrigger;
class ITransactionProcessor;
class Image;
class ItemCatalog;
class Label;
class ProbabilitiesPanelTrigger;
class ReactiveButton;
class SpeechBubbleView;
struct AppConfig;
struct HeroConfig;
struct LuckyDrawConfig;

/// One tile of the board: a prize's icon and title, or a hero's portrait with its info button.
class LuckyDrawItemView final : public Component {
public:
    void Setup(const SpriteRef& icon, const std::string& title, const std::string& tooltip, bool isPortrait);
    void SetCollected(bool collected);
    void SetOffset(const OffsetMapping& offset);
    void SetHighlighted(bool highlighted);
    void SetShowInfoButton(bool show);
    ReactiveButton& InfoButton() const { return *_infoButton; }

private:
    // The pointers start null and the methods use them without a check, so they must be filled in
    // before the first call.
    Image* _highlight = nullptr;
    Node* _collected = nullptr;
    Node* _infoRoot = nullptr;
    // The portrait image, the only one SetOffset moves and scales.
    Image* _iconAsset = nullptr;
    Image* _icon = nullptr;
    Label* _title = nullptr;
    SpeechBubbleView* _tooltip = nullptr;
    // Shown only while the prize is still to be won.
    std::vector<Node*> _disabledOnCollected;
    ReactiveButton* _infoButton = nullptr;

    COMPONENT(LuckyDrawItemView, _highlight, _collected, _infoRoot, _iconAsset, _icon, _title, _tooltip,
              _disabledOnCollected, _infoButton);
};

class LuckyDrawPanelView final : public PanelView {
public:
    // A tile's position is the index of its reward in the event and the number recorded when it is
    // drawn.
    const std::vector<LuckyDrawItemView*>& Tiles() const { return _luckyDrawItemsByRarity; }
    ReactiveButton& DrawButton() const { return *_drawButton; }
    ReactiveButton& InfoButton() const { return *_infoButton; }
    HudResourcesView& HudResources() const { return *_hudResourcesView; }
    void SetCost(const std::string& cost);
    void SetTimer(const std::string& text);
    void SetShowDrawButton(bool show);

private:
    std::vector<LuckyDrawItemView*> _luckyDrawItemsByRarity;
    Node* _drawRoot = nullptr;
    Node* _noMoreDrawsRoot = nullptr;
    ReactiveButton* _drawButton = nullptr;
    ReactiveButton* _infoButton = nullptr;
    Label* _timer = nullptr;
    HudResourcesView* _hudResourcesView = nullptr;

    COMPONENT(LuckyDrawPanelView, _luckyDrawItemsByRarity, _drawRoot, _noMoreDrawsRoot, _drawButton, _infoButton,
              _timer, _hudResourcesView);
};

/// The board of the current draw. A draw lights the undrawn tiles in turn, slowing down, blinks the drawn one, then
/// pays the price and grants the prize in one transaction. A draw whose event or price changed while the light hopped
/// is called off unpaid; the back, close and draw buttons come back however the draw ends.
class LuckyDrawPanelPresenter final : public PanelPresenter<LuckyDrawPanelView> {
public:
    // Subscribes to the model alone; whatever needs the view waits for InitializeView.
    void Initialize() override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    // Withdraws the reward targets and restores the back button before the base class closes the
    // panel.
    Task<> CloseAsync() override;
    void SetupDrawVisuals();
    void UpdateCollectedRewards();
    void UpdateDrawButton();
    bool CanAffordLuckyDraw() const;
    // Needs a balance already checked by the caller. It returns without paying when there is no
    // event, price or payout, or when the event changes on the way.
    Task<> PerformDraw();
    void PresentPrize(const ItemList& granted);
    void EndDraw();

    ILuckyDrawModel& _model = Inject();
    const LuckyDrawConfig& _config = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    const HeroConfig& _heroConfig = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IProgressPersistence& _progress = Inject();
    IShopPanelTrigger& _shop = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IRewardsReceivedTrigger& _rewardsReceived = Inject();
    IHeroUpgradePanelTrigger& _heroUpgrade = Inject();
    IBackButtonService& _backButton = Inject();
    IAudioService& _audio = Inject();
    IPresentationRandom& _random = Inject();
    const AppConfig& _app = Inject();
    ProbabilitiesPanelTrigger& _probabilities = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    // Holds the hero tile's click handler apart from Lifetime(), because each rebuild of the tiles
    // must drop the old one.
    SerialDisposable _infoPanelSubscription;
    // True from the start of a draw until EndDraw. It filters the draw and info clicks and keeps
    // UpdateDrawButton from unlocking the button.
    bool _animationInProgress = false;
};

class LuckyDrawInfoPanelView final : public PanelView {
public:
    // The board's tile type is reused, so the hero gets the same portrait offset and collected
    // mark as on the board.
    LuckyDrawItemView& HeroTile() const { return *_luckyDrawItem; }
    void SetDescription(const std::string& text);

private:
    LuckyDrawItemView* _luckyDrawItem = nullptr;
    Label* _description = nullptr;

    COMPONENT(LuckyDrawInfoPanelView, _luckyDrawItem, _description);
};

/// The board's hero, who can be won in this draw.
class LuckyDrawInfoPanelPresenter final : public PanelPresenter<LuckyDrawInfoPanelView> {
private:
    void OnBeforeOpen() override;

    ILuckyDrawModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    const HeroConfig& _heroConfig = Inject();
};

} // namespace brackwold
