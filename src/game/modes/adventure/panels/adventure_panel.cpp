/*
 * Draws an adventure's map of tiles in a scroll view and keeps it in step with the event state,
 * the player's progress and the pass. The view's subscriptions live as long as the presenter,
 * while those of one map sit in a disposer that RebuildMap clears before it draws the next one.
 * Progress changes run through UpdateProgress, which starts AnimateTiles when a transition is
 * pending. AnimateTiles and OnFirstOpen are coroutines that wait across frames, and a rebuild may
 * replace the tiles meanwhile, so they keep tile ids and look the views up again through ViewOf.
 */
#include "game/modes/adventure/panels/adventure_panel.h"

#include "base/tasks/waits.h"
#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/meta/rewards/reward_target_type.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/i_adventure_pass_popup_model.h"
#include "game/modes/adventure/map/adventure_map_clouds_view.h"
#include "game/modes/adventure/map/adventure_map_tile_view.h"
#include "game/modes/adventure/pass/i_adventure_pass_skip_level_rewards_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/i_server_time_provider.h"
#include "game/run/level/i_level_state_model.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

#include <optional>

namespace brackwold {

class AdventureChestPanelView;
class AdventureGatePanelView;
class AdventureHeroPanelView;
class AdventureInfoPanelView;
class AdventureShrineOverviewPanelView;
class AdventureShrinePanelView;
class AdventureStageEnterPanelView;
class AdventureTraderPanelView;
class PotionsPanelView;

namespace {

/// In canvas units: where the conquered flag falls from, and how far the tile gives as it lands.
constexpr float FlagDropHeight = 400;
constexpr float TilePunch = 12;

/// Blocks input while a step of the panel runs, and lifts the block when the step ends, also when it is cut short.
class InputBlock {
public:
    // The id from Block is the only handle to this block. Copying is deleted because two owners
    // would both remove the same id.
    explicit InputBlock(IRaycastBlockerService& blocker) : _blocker(blocker), _id(blocker.Block(false)) {}
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { _blocker.Remove(_id); }

private:
    IRaycastBlockerService& _blocker;
    int _id;
};

// Only the first segment decides, so a link with more segments after it matches too. The empty
// check must come first, since front() on an empty link is undefined.
bool IsAdventureLink(const DeepLink& link) {
    return !link.empty() && link.front() == AdventurePanelPresenter::AdventureMode;
}

} // namespace

// Places the marker relative to the slider's centre, so offsets run from minus half the width to
// plus half. With a width of 400, tier 4 of 10 gives a share of 5/10 and an offset of 0, the
// middle. Tier 10 of 10 would give 1.1 and is capped at 1, the right end at 200. A maxTier of 0
// skips the division and puts the marker at the left end; a tier of 0 hides it.
void AdventureProgressView::SetHeroTier(int tier, int maxTier) {
    HeroTier->SetText(Formatter::Amount(tier));
    const float width = Widget::Of(Slider->GetNode()).Size().X;
    const float share = maxTier > 0 ? static_cast<float>(tier + 1) / static_cast<float>(maxTier) : 0;
    HeroMarker->SetOffset({width * std::min(share, 1.0f) - width / 2, 0});
    HeroMarker->GetNode().SetActive(tier > 0);
    // A hero at the last stage stands over the last stage's number, which says it already.
    HeroTier->GetNode().SetActive(tier < maxTier);
}

// The switch has no default, so a value outside the three cases falls through to the throw. The
// result refers into the settings' entry and lives no longer than that.
const SpriteRef& AdventurePanelPresenter::GetAdventurePassBanner(AdventurePassType passType,
                                                                 const AdventureSettings& settings) {
    switch (passType) {
    case AdventurePassType::None: return settings.Entry->AdventurePassDefaultBanner;
    case AdventurePassType::Gold: return settings.Entry->AdventurePassGoldBanner;
    case AdventurePassType::Diamond: return settings.Entry->AdventurePassDiamondBanner;
    }
    throw std::out_of_range(fmt::format("passType: Unknown pass type {0}", static_cast<int>(passType)));
}

// A link can arrive before or after this runs. ObserveAdd covers the later ones, and the any_of
// check at the end covers those already in the list.
void AdventurePanelPresenter::Initialize() {
    // Back from an adventure run: the map shows what the run changed.
    if (_levelState.GameMode() == GameMode::Adventure)
        Open();
    // Links are cleared before the unlock check, so a link that arrives while the mode is locked
    // is used up and does not open the panel once the mode unlocks.
    const auto openFromLink = [this] {
        _deepLinks.ClearDeepLinks();
        if (_unlock.Unlocked().Value())
            Open();
    };
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsAdventureLink(added.Value); })
        .Subscribe(openFromLink)
        .AddTo(Lifetime());
    if (std::ranges::any_of(_deepLinks.DeeplinkUrls(), IsAdventureLink))
        openFromLink();
}

void AdventurePanelPresenter::InitializeView() {
    AdventurePanelView& view = View();
    SetParticlePositions();
    _resourceBars.Create(*view.HudResources, Lifetime());
    view.InfiniteTicketsIcon->SetSprite(_catalog.GetCurrencyConfig(CurrencyType::AdventureTicket).Icon);
    InitializeClouds();
    view.InfoButton->OnButtonClicked().Subscribe([this] { Panels().Open<AdventureInfoPanelView>(); }).AddTo(Lifetime());
    view.AdventurePassButton->OnButtonClicked()
        .Subscribe([this] { _passPopup.Open(OfferPopupOpenBehaviour::Default); })
        .AddTo(Lifetime());
    // Without settings for the current adventure the banner keeps its last sprite, while the
    // ticket display and the pass text still follow the pass.
    _persistence.AdventurePassState()
        .Subscribe([this](AdventurePassType pass) {
            // A Diamond holder's tickets are a number too large to mean anything.
            const bool infinite = pass == AdventurePassType::Diamond;
            View().InfiniteTickets->SetActive(infinite);
            View().HudResources->Item(CurrencyType::AdventureTicket).GetNode().SetActive(!infinite);
            View().AdventurePassText->SetText(AdventurePassTypeExtensions::GetLocalizationForBanner(pass));
            if (const AdventureSettings* settings = _schedule.TryGetAdventureSettings(_model.AdventureId()))
                View().PassImage->SetSprite(GetAdventurePassBanner(pass, *settings));
        })
        .AddTo(Lifetime());
    view.BuffsButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<AdventureShrineOverviewPanelView>(); })
        .AddTo(Lifetime());
    view.PotionsButton->OnButtonClicked().Subscribe([this] { Panels().Open<PotionsPanelView>(); }).AddTo(Lifetime());
    view.ScrollDownButton->OnButtonClicked().Subscribe([this] { ScrollToCurrentTile(); }).AddTo(Lifetime());
    view.SetLoadingVisible(false);
    // The map is first built from here: until RebuildMap has run, _currentAdventureId is empty and
    // differs from whatever id the model gives. Later states of the same adventure leave the map
    // alone unless its config object has been replaced, which is noticed by comparing addresses.
    // Tile panels are closed only when a map of another adventure was there before.
    _model.State()
        .Subscribe([this](AdventureStateType state) {
            View().SetNoEventsVisible(state == AdventureStateType::NotAvailable);
            const AdventureSettings* settings = _model.CurrentAdventure();
            const bool another = _model.AdventureId() != _currentAdventureId;
            if (another && _currentAdventureId)
                CloseTilePanels();
            if (another || (settings && settings->Config != _builtConfig))
                RebuildMap();
        })
        .AddTo(Lifetime());
    // Rebuilds without comparing id or config, as the same adventure has to be drawn again with
    // other progress.
    _skip.UpdateMapTrigger().Subscribe([this] { RebuildMap(); }).AddTo(Lifetime());
    view.MapScroll->OnScrolled()
        .Subscribe([this](float) {
            // The distance is the signed vertical gap between the two centres in world units: a
            // tile centre at 900 and a window centre at 400 give 500. When the current tile has no
            // view, the last distance stays.
            if (AdventureMapTileView* current = ViewOf(_persistence.GetCurrentTileId())) {
                const Widget& tile = Widget::Of(current->GetNode());
                const Widget& window = *View().MapScroll;
                View().SetScrollDistance(tile.WorldRect().Center().Y - window.WorldRect().Center().Y);
            }
        })
        .AddTo(Lifetime());
}

// _isOpen has to be set before SetParticlePositions, which leaves out its overrides while the
// panel counts as closed. Setting it also feeds the subscription in RebuildMap that scrolls to the
// current tile or starts the first tour.
void AdventurePanelPresenter::OnBeforeOpen() {
    View().SetScrollDistance(0);
    ScrollToCurrentTile();
    _isOpen.Set(true);
    SetParticlePositions();
}

// Undoes what opening set up: the reward overrides made in SetParticlePositions are cancelled
// here, so that rewards do not go on flying to the controls of a closed panel.
void AdventurePanelPresenter::OnBeforeClose() {
    _isOpen.Set(false);
    _deepLinks.ClearDeepLinks();
    _rewardTargets.CancelOverrides();
}

// Works in two parts. The ticket and potion targets are set on each call, also from InitializeView
// before the panel is open; the overrides for gems, heroes, dust and scrolls follow only while it
// is open, and OnBeforeClose takes them back.
void AdventurePanelPresenter::SetParticlePositions() {
    AdventurePanelView& view = View();
    const HudResourcesView& bar = *view.HudResources;
    _rewardTargets.SetTarget(RewardTargetType::AdventureTicket,
                             bar.Item(CurrencyType::AdventureTicket).Icon->GetNode());
    for (const RewardTargetType potion :
         {RewardTargetType::PotionRage, RewardTargetType::PotionShield, RewardTargetType::PotionShockwave,
          RewardTargetType::PotionDefence, RewardTargetType::PotionDoubleProjectile,
          RewardTargetType::PotionExplodingEnemies})
        _rewardTargets.SetTarget(potion, view.PotionsButton->GetNode());
    if (!_isOpen.Value())
        return;
    _rewardTargets.OverrideTargetsToBar(bar, {CurrencyType::Gems});
    // Heroes, dust and scrolls have no counter of their own here and fly to the close button.
    // Without such a button they keep their usual targets.
    if (ReactiveButton* close = view.CloseButton())
        _rewardTargets.OverrideTargets({RewardTargetType::Heroes, RewardTargetType::Dust, RewardTargetType::Scrolls},
                                       close->GetNode());
}

// The clouds have a scroll view of their own that takes no input and copies the map's normalised
// position. As a fraction is copied and not a distance, a map scrolled to 0.5 puts the clouds at
// half of their own length, whatever the two lengths are.
void AdventurePanelPresenter::InitializeClouds() {
    AdventurePanelView& view = View();
    view.CloudsParent->DestroyChildren();
    _clouds = &view.CloudsParent->Instantiate(_config.MapConfig.CloudsViewTemplate).Require<AdventureMapCloudsView>();
    _clouds->ScrollRect->SetScrollable(false);
    view.MapScroll->OnScrolled()
        .Subscribe([this](float position) { _clouds->ScrollRect->SetNormalizedPosition(position); })
        .AddTo(Lifetime());
}

// A tile's panel shows a tile of the map it was opened from. Once that adventure has ended, its stage would be played
// as one of an event that is over, and its trader, shrine or gate would sell for it.
void AdventurePanelPresenter::CloseTilePanels() {
    // The information and potions panels, which also open from this view, show no tile and are
    // left as they are.
    Panels().Close<AdventureStageEnterPanelView>();
    Panels().Close<AdventureChestPanelView>();
    Panels().Close<AdventureHeroPanelView>();
    Panels().Close<AdventureTraderPanelView>();
    Panels().Close<AdventureShrinePanelView>();
    Panels().Close<AdventureGatePanelView>();
    Panels().Close<AdventureShrineOverviewPanelView>();
}

// The order matters. Subscriptions of the old map go first, so that none of them fires on tiles
// being replaced, and _tiles is emptied so that ViewOf returns null in the meantime. The new id is
// recorded before the early return, so an adventure without settings counts as handled and is not
// rebuilt at each state change.
void AdventurePanelPresenter::RebuildMap() {
    AdventurePanelView& view = View();
    _adventureDisposer.Clear();
    _currentAdventureId = _model.AdventureId();
    _tiles.clear();
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(*_currentAdventureId);
    if (!settings) {
        view.Tiles->DestroyChildren();
        view.SetNoEventsVisible(true);
        view.Splash->SetNoEventsText(ScriptLocalization::no_events());
        return;
    }
    view.SetNoEventsVisible(false);
    view.SetLoadingVisible(true);
    const IAdventureConfig& config = settings->AdventureConfig();
    _builtConfig = &config;
    // Both arguments are stage numbers converted from rows, the same measure that UpdateProgress
    // uses for the slider, so marker and fill can be compared.
    view.Progress->SetHeroTier(config.GetStageNumberForTileRow(config.GetHeroUnlockRow()),
                               config.GetStageNumberForTileRow(config.RowCount()));
    view.Progress->HeroIcon->SetSprite(settings->Entry->HeroIconSprite);
    _builder = std::make_unique<AdventureMapBuilder>(config, _config.MapConfig, _catalog,
                                                     settings->Entry->HeroTileSprite, settings->Entry->HeroShardSprite);
    // Build gets the pending-transition flag and must run before the progress subscription below:
    // UpdateProgress reads the same flag, and AnimateTiles clears it and needs the new tiles and
    // builder.
    _tiles = _builder->Build(*view.Tiles, _persistence.Progress().Items(), false, _persistence.ShowMapTransition());
    for (AdventureMapTileView* tile : _tiles) {
        // The handler keeps the tile's id and not its view, and OnTileClicked looks the tile up in
        // the config by that id.
        tile->Button->OnButtonClicked()
            .Subscribe([this, id = tile->Id] { OnTileClicked(id); })
            .AddTo(_adventureDisposer);
    }
    _persistence.Progress()
        .ObserveCountChanged(true)
        .Subscribe([this](int) { UpdateProgress(); })
        .AddTo(_adventureDisposer);
    const auto& event = _model.EventState();
    CombineLatest([](double seconds, AdventureStateType state) { return std::pair(seconds, state); },
                  event.SecondsLeft(), _model.State())
        .Subscribe([this](const std::pair<double, AdventureStateType>& timer) { ShowTimer(timer.first, timer.second); })
        .AddTo(_adventureDisposer);
    // Fires only when the adventure is active and the panel is open, so a map built while the
    // panel is closed waits for the next opening. _touring stops a rebuild in the middle of a tour
    // from starting a second one; the running tour goes on with the new tiles.
    CombineLatest([](AdventureStateType state, bool open) { return open && state == AdventureStateType::Active; },
                  _model.State(), _isOpen)
        .Filter([](bool show) { return show; })
        .Subscribe([this] {
            if (_persistence.HasSeenAdventureInfo())
                ScrollToCurrentTile();
            else if (!_touring)
                OnFirstOpen().Forget();
        })
        .AddTo(_adventureDisposer);
    view.SetLoadingVisible(false);
}

// Before the start the splash covers the map with a countdown, which the progress header repeats.
// An ended adventure keeps its map in view with the time fixed at 0, whatever seconds says.
void AdventurePanelPresenter::ShowTimer(double seconds, AdventureStateType state) {
    AdventurePanelView& view = View();
    switch (state) {
    case AdventureStateType::StartsIn:
        view.SetNoEventsVisible(true);
        view.Splash->SetNoEventsText(Formatter::EventCountDown(seconds, false));
        view.Progress->Time->SetText(Formatter::StartsIn(seconds, Colors::CountdownCounter));
        break;
    case AdventureStateType::Active:
        view.SetNoEventsVisible(false);
        view.Progress->Time->SetText(Formatter::EndsIn(seconds, Colors::CountdownCounterGreen));
        break;
    case AdventureStateType::Ended:
        view.SetNoEventsVisible(false);
        view.Progress->Time->SetText(Formatter::EndsIn(0, Colors::CountdownCounter));
        break;
    case AdventureStateType::NotAvailable:
        // The adventure ended with none after it: the splash says so, and the map behind it no longer reacts.
        view.SetNoEventsVisible(true);
        view.Splash->SetNoEventsText(ScriptLocalization::no_events());
        break;
    }
}

// Settings are fetched at each click, since the config may have been replaced after the handler
// was made. A tile that cannot be selected is still passed on, with canSelect false, so its panel
// can open for a look. With quick progress on, a selectable tile is taken at once and no panel
// opens.
void AdventurePanelPresenter::OnTileClicked(AdventureTileId id) {
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(_model.AdventureId());
    if (!settings || _model.State().Value() == AdventureStateType::NotAvailable)
        return;
    const AdventureTileSettings* tile = settings->AdventureConfig().TryGetTile(id);
    if (!tile)
        return;
    const bool canSelect = CanSelectTile(_persistence.GetCurrentTileId(), id, settings->AdventureConfig());
    if (canSelect && _model.QuickProgressEnabled()) {
        _persistence.UpdateProgress(id, settings->AdventureConfig().GetStageNumberForTileRow(id), _model.AdventureId(),
                                    false);
        return;
    }
    _trigger.OpenTile(id, tile->TileType, canSelect);
}

// The fraction is stage over last stage: stage 6 of 24 fills 0.25, and a last stage of 0 gives 0
// instead of a division by zero. The animation is started without being awaited, so this returns
// while it still runs.
void AdventurePanelPresenter::UpdateProgress() {
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(_model.AdventureId());
    if (!settings)
        return;
    const IAdventureConfig& config = settings->AdventureConfig();
    const AdventureTileId selected = _persistence.GetCurrentTileId();
    const int current = config.GetStageNumberForTileRow(selected);
    const int last = config.GetStageNumberForTileRow(config.RowCount());
    AdventureProgressView& progress = *View().Progress;
    progress.CurrentTier->SetText(Formatter::Amount(current));
    progress.LastTier->SetText(Formatter::Amount(last));
    progress.Slider->SetFraction(last > 0 ? static_cast<float>(current) / static_cast<float>(last) : 0);
    if (_persistence.Progress().Count() > 0 && _model.State().Value() != AdventureStateType::NotAvailable &&
        _persistence.ShowMapTransition())
        AnimateTiles(selected).Forget();
}

// Null means that the current map has no such tile, which happens after a rebuild or when there is
// no map. Callers have to check the result, above all after a wait.
AdventureMapTileView* AdventurePanelPresenter::ViewOf(AdventureTileId id) const {
    const auto found = std::ranges::find_if(_tiles, [id](const AdventureMapTileView* tile) { return tile->Id == id; });
    return found == _tiles.end() ? nullptr : *found;
}

// Jumps without an animation and then stops the movement, so that momentum left from a drag does
// not carry the map away from the tile. Without a current tile the map stays where it is.
void AdventurePanelPresenter::ScrollToCurrentTile() {
    if (AdventureMapTileView* tile = ViewOf(_persistence.GetCurrentTileId())) {
        View().MapScroll->ScrollTo(Widget::Of(tile->GetNode()));
        View().MapScroll->StopMovement();
    }
}

// Waits for the given time and not for the scroll itself, so callers choose seconds to suit the
// scroll. A null tile returns at once, without the wait. The view is not touched after the wait,
// when it may be gone.
Task<> AdventurePanelPresenter::ScrollTo(AdventureMapTileView* tile, float seconds) {
    if (!tile)
        co_return;
    View().MapScroll->ScrollTo(Widget::Of(tile->GetNode()), true);
    co_await AwaitSeconds(seconds);
}

// The flag is cleared before the first wait, so a progress change during the animation does not
// start it a second time.
Task<> AdventurePanelPresenter::AnimateTiles(AdventureTileId selected) {
    _persistence.SetShowMapTransition(false);
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(_model.AdventureId());
    if (!settings || !_builder)
        co_return;
    // A gate of 0 means no limit ahead. With row 5 selected and a gate at row 8, rows up to 5 are
    // updated at once, rows 6 to 8 are kept for after the scroll, and rows from 9 on are left
    // alone.
    const int gate = settings->AdventureConfig().GetNextGateRow(selected.Row);
    // By id: a rebuild while the animation waits replaces the views.
    std::vector<AdventureTileId> next;
    for (AdventureMapTileView* tile : _tiles) {
        if (tile->Id.Row <= selected.Row)
            _builder->UpdateTileState(*tile, selected, gate);
        else if (gate == 0 || tile->Id.Row <= gate)
            next.push_back(tile->Id);
    }
    const InputBlock block(Blocker());
    // Checks only after a frame has passed, so at least one frame goes by even when nothing is
    // animating.
    do {
        co_await NextFrame();
    } while (IsAnimating());
    if (AdventureMapTileView* tile = ViewOf(selected)) {
        const AdventureTileSettings* chosen = settings->AdventureConfig().TryGetTile(selected);
        if (chosen && chosen->TileType == AdventureTileType::Level) {
            // The conquered flag drops onto the stage that was won, and the tile gives under it.
            AdventureMapTileView::SetImage(tile->Flag, _config.MapConfig.FlagConquered);
            Widget& flag = Widget::Of(tile->Flag->GetNode());
            flag.SetOffset({0, FlagDropHeight});
            // The flag falls for 0.3 seconds, but dust and punch start at 0.2, when the easing has
            // it about 54 of its 400 units above the tile, so the impact seems to meet it. The
            // punch ends at 0.4 and with it the sequence.
            co_await Tween::Sequence(tile->GetNode())
                .Append(TweenOffset(flag, Vec2{0, 0}, 0.3f).SetEase(Ease::OutSine))
                .InsertCallback(0.2f, [tile] { tile->PlayDustPoofEffect(); })
                .Insert(0.2f, PunchPosition(tile->GetNode(), {0, -TilePunch}, 0.2f, {10, 1}));
        } else {
            tile->PlayDustPoofEffect();
        }
    }
    if (!next.empty())
        co_await ScrollTo(ViewOf(next.front()), 0.3f);
    // The upcoming tiles change only now, after the scroll has brought the first of them into
    // view.
    for (const AdventureTileId id : next)
        if (AdventureMapTileView* tile = ViewOf(id); tile && _builder)
            _builder->UpdateTileState(*tile, selected, gate);
}

// _touring is set before the first wait, because RebuildMap's subscription may fire again while
// the tour is running.
Task<> AdventurePanelPresenter::OnFirstOpen() {
    _touring = true;
    AdventurePanelView& view = View();
    view.UiRoot->SetActive(false);
    // Held in an optional so that the block can be lifted in the middle of the tour and taken
    // again later. It is built in place because InputBlock cannot be copied.
    std::optional<InputBlock> block(std::in_place, Blocker());
    if (!_tiles.empty())
        view.MapScroll->ScrollTo(Widget::Of(_tiles.back()->GetNode()));
    co_await AwaitSeconds(0.5f);
    const AdventureSettings* settings = _schedule.TryGetAdventureSettings(_model.AdventureId());
    // Takes the first tile in the hero's row. Without settings or such a tile it stays empty, and
    // the tour goes straight to the introduction.
    std::optional<AdventureTileId> hero;
    if (settings)
        for (const AdventureMapTileView* tile : _tiles)
            if (!hero && tile->Id.Row == settings->AdventureConfig().GetHeroUnlockRow())
                hero = tile->Id;
    // Tiles are looked up after each wait, since a rebuild in the meantime replaces them.
    if (hero) {
        co_await ScrollTo(ViewOf(*hero), view.ScrollDuration);
        if (AdventureMapTileView* tile = ViewOf(*hero)) {
            tile->ShowHint(ScriptLocalization::help_me(), true);
            tile->HighlightNext->GetNode().SetActive(true);
        }
        co_await AwaitSeconds(2);
        if (AdventureMapTileView* tile = ViewOf(*hero))
            tile->HighlightNext->GetNode().SetActive(false);
    }
    // The block has to go before the introduction opens, since the player must be able to close
    // that panel for the loop below to end.
    block.reset();
    Panels().Open<AdventureInfoPanelView>();
    do {
        co_await NextFrame();
    } while (Panels().IsOpen<AdventureInfoPanelView>());
    block.emplace(Blocker());
    // The bubble stands on the tile that the green ring marks: the next row's first tile that can be chosen, or
    // else its first tile, since a row may open with a decoration.
    const AdventureTileId current = _persistence.GetCurrentTileId();
    // If the next row holds a decoration and then a level that can be chosen, first is the
    // decoration and start the level, so the hint goes to the level. After the last row both stay
    // empty and no hint is shown.
    std::optional<AdventureTileId> start;
    std::optional<AdventureTileId> first;
    for (const AdventureMapTileView* tile : _tiles) {
        if (tile->Id.Row != current.Row + 1)
            continue;
        if (!first)
            first = tile->Id;
        if (!start && settings && CanSelectTile(current, tile->Id, settings->AdventureConfig()))
            start = tile->Id;
    }
    if (!start)
        start = first;
    if (start) {
        co_await ScrollTo(ViewOf(*start), view.ScrollDuration);
        if (AdventureMapTileView* tile = ViewOf(*start))
            tile->ShowHint(ScriptLocalization::start_here(), false);
    }
    UpdateProgress();
    view.UiRoot->SetActive(true);
    block.reset();
    // Marked as seen only at the very end, so a tour that does not get this far leaves the
    // introduction unseen.
    _persistence.SetAdventureInfoSeen(_serverTime.LastReceivedTime().Value());
    _touring = false;
}

} // namespace brackwold
