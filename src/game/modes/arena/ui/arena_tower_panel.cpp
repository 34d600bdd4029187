/*
 * Shows the arena as a tower of stages, with a banner for the featured weapon, the countdown and
 * the piggy bank. The arena's state drives RebuildMap, which shows the no-events text, keeps the
 * tower it has or starts BuildTower, whose waits a newer build can overtake. The stored progress
 * decides which rows are open, current, fogged or visible. Opening the panel also redirects flying
 * rewards to the tower's own icons, plays the tokens last won and may then offer the full bank;
 * closing it cancels the redirection.
 */
#include "game/modes/arena/ui/arena_tower_panel.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/assets/assets.h"
#include "engine/assets/config_ref.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/run/level/i_level_state_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/i_offer_popup_panel_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

class ArenaModeInfoPanelView;
class CollectionPanelView;

namespace {

/// The definition id of the small bank's offer, shown in the normal colours; any other is gold.
constexpr int NormalPiggyBankOfferId = 132;

// The first part of a link names the mode. The test for an empty link has to come first, since an
// empty one has no front.
bool IsArenaLink(const DeepLink& link) {
    return !link.empty() && link.front() == ArenaTowerPanelPresenter::ArenaMode;
}

} // namespace

void ArenaTowerPanelPresenter::Initialize() {
    // Back from a stage run: the tower shows what it won.
    if (_levelStateModel.GameMode() == GameMode::Arena)
        Open();
    const auto openFromLink = [this] {
        // The links are used up before the arena is checked: one that comes while the arena is
        // locked or not active is dropped and does not open the tower later.
        _deepLinkService.ClearDeepLinks();
        const auto& event = _arenaFeatureModel.EventState();
        if (event.IsUnlocked().Value() && event.IsActive().Value())
            Open();
    };
    _deepLinkService.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsArenaLink(added.Value); })
        .Subscribe(openFromLink)
        .AddTo(Lifetime());
    // The subscription above reports only links added from now on; one that was there before is
    // found here.
    if (std::ranges::any_of(_deepLinkService.DeeplinkUrls(), IsArenaLink))
        openFromLink();
}

void ArenaTowerPanelPresenter::InitializeView() {
    ArenaTowerPanelView& view = View();
    _hudResourcesPresenterFactory.Create(view.HudResources(), Lifetime());
    // An arena that ends or is replaced by one still to come closes the tower, once.
    _arenaFeatureModel.State()
        .Pairwise()
        .Filter([](const std::pair<ArenaStateType, ArenaStateType>& change) {
            // Pairwise needs two values, so the state found at the start closes nothing. Active to
            // NotAvailable closes the tower, NotAvailable to Active does not, and StartsIn closes
            // it whatever came before.
            return change.second == ArenaStateType::StartsIn ||
                   (change.first == ArenaStateType::Active && change.second == ArenaStateType::NotAvailable);
        })
        .First()
        .Subscribe([this] {
            if (IsOpen())
                Close();
        })
        .AddTo(Lifetime());
    _arenaFeatureModel.State().Subscribe([this](ArenaStateType) { RebuildMap(); }).AddTo(Lifetime());
    // The answer can change what is shown without a change of state: with no arena, it replaces
    // the loading cover by the no-events text.
    _arenaFeatureModel.IsScheduleKnown().Changes().Subscribe([this](bool) { RebuildMap(); }).AddTo(Lifetime());
    view.RulesBubble()
        .OnButtonClicked()
        .Subscribe([this] { Panels().Open<ArenaModeInfoPanelView>(); })
        .AddTo(Lifetime());
    view.ArmoryBubble()
        .OnButtonClicked()
        .Subscribe([this] { Panels().OpenAndReturn<CollectionPanelView>(); })
        .AddTo(Lifetime());
    view.ScrollDownButton().OnButtonClicked().Subscribe([this] { ScrollToCurrentRow(); }).AddTo(Lifetime());
    view.NoEventsBackButton().OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
    _arenaPersistence.Progress()
        .Skip(1)
        .Subscribe([this](int) {
            // Before the scroll, because the row to scroll to may have been hidden until now.
            ResetScrollSize();
            ScrollToCurrentRow();
        })
        .AddTo(Lifetime());
    view.TowerScrollRect()
        .OnScrolled()
        .Subscribe([this](float) {
            View().FitSkyToWindow();
            if (TowerRowView* const* row = _rows.Find(CurrentTileId())) {
                const Widget& floor = Widget::Of((*row)->GetNode());
                const Widget& window = View().TowerScrollRect();
                // The signed distance between the middle of the current row and the middle of the
                // window: a row at 900 and a window at 400 give 500, a centred row gives 0.
                View().SetScrollDistance(floor.WorldRect().Center().Y - window.WorldRect().Center().Y);
            }
        })
        .AddTo(Lifetime());

    // The list of arena offers is fixed for the view's life; the bank follows whichever is first to be bought.
    for (IIapPackageModel* offer : _shopModel.AllIaps()) {
        if (offer->Definition().IapType() == IapType::ArenaOffer)
            _arenaOffers.push_back(offer);
    }
    std::vector<Observable<bool>> available;
    available.reserve(_arenaOffers.size());
    for (IIapPackageModel* offer : _arenaOffers)
        available.push_back(offer->AvailableForPurchase());
    // Puts the banner into its state without a bank first. With no arena offers at all nothing
    // below would do it, since the subscription is then not made.
    SetupPiggyBank(nullptr);
    if (!available.empty()) {
        CombineLatest(available)
            .Subscribe([this](const std::vector<bool>&) {
                // Rebinds only when the first offer that can be bought is another one. With offers
                // A and B both on sale, losing B changes nothing, while losing A moves the bank to
                // B.
                if (IIapPackageModel* offer = PiggyBankOffer(); offer != _piggyBankOffer)
                    SetupPiggyBank(offer);
            })
            .AddTo(Lifetime());
    }
    view.ProgressView().Button().OnButtonClicked().Subscribe([this] { OpenPiggyBank(); }).AddTo(Lifetime());
}

// The stage to play next, held at the top row: with 20 rows, progress 7 gives 8 and progress 20
// gives 20. Before any row is built it gives 0, which no row has, so lookups with it find nothing.
int ArenaTowerPanelPresenter::CurrentTileId() const {
    return std::min(_rows.Count(), _arenaPersistence.Progress().Value() + 1);
}

// Called on each change of state, on the schedule's answer and on each opening, so it has to be
// cheap and harmless to repeat: the tower is built again only for another arena id.
void ArenaTowerPanelPresenter::RebuildMap() {
    ArenaTowerPanelView& view = View();
    const ArenaEventSettings* arena = _arenaFeatureModel.CurrentArena();
    // With no arena, an arena run that ended meanwhile included, the tower says so instead of building. Until the
    // backend has said which arenas there are, it waits under its cover rather than say that there is none.
    const bool hasArena = arena && _arenaFeatureModel.State().Value() != ArenaStateType::NotAvailable;
    view.ShowUi(hasArena);
    if (!hasArena) {
        // Makes a build that is still waiting give up. Forgetting the id along with it lets the
        // same arena be built again should it come back.
        ++_builds;
        _builtFor.clear();
        const bool known = _arenaFeatureModel.IsScheduleKnown().Value();
        view.SetLoadingVisible(!known);
        view.SetNoEventsVisible(known);
        view.SetNoEventsText(ScriptLocalization::arena_no_events());
        return;
    }
    view.SetNoEventsVisible(false);
    if (_builtFor == arena->Id)
        return;
    // Noted before the build starts, so that further calls during the loading do not start a
    // second one for the same arena.
    _builtFor = arena->Id;
    BuildTower().Forget();
}

Task<> ArenaTowerPanelPresenter::BuildTower() {
    // A later build, or the arena's end, supersedes this one at its next wait.
    const int build = ++_builds;
    ArenaTowerPanelView& view = View();
    view.SetLoadingVisible(true);
    // Ends the old rows' subscriptions before SetupTower destroys those rows, since the handlers
    // hold plain pointers to them.
    _towerDisposer.Clear();
    const ArenaTowerConfig* layout = co_await LoadAssetAsyncSafe(&_assets, _arenaModeConfig.TowerConfig());
    // A layout that does not load leaves the cover up; the error is logged.
    if (!layout || build != _builds)
        co_return;
    _towerConfig = layout;
    SetupTower();
    co_await AwaitFrames(1);
    // Checked again after each wait: meanwhile the arena may have ended or another build begun,
    // and the rows would then no longer be this build's.
    if (build != _builds)
        co_return;
    for (const auto& [stage, row] : _rows) {
        _arenaPersistence.Progress()
            .Subscribe([this, stage, row](int progress) {
                // At progress 3, stages 1 to 3 are open, stage 4 is current and free of fog, and
                // stage 5 and above lie in fog.
                row->SetIsCurrentStage(stage == CurrentTileId());
                row->SetIsOpen(progress >= stage);
                row->EnableFogOfWar(progress + 1 < stage);
            })
            .AddTo(_towerDisposer);
        row->Button().OnButtonClicked().Subscribe([this, stage] { TileClicked(stage); }).AddTo(_towerDisposer);
    }
    co_await AwaitFrames(1);
    if (build != _builds)
        co_return;
    // Scrolls while the cover is still up, so that the tower is first seen at the current row.
    ScrollToCurrentRow();
    view.SetLoadingVisible(false);
}

// Needs a current arena and a loaded layout, and tests for neither. BuildTower calls it only while
// its own build is the latest, and RebuildMap starts a build only with an arena.
void ArenaTowerPanelPresenter::SetupTower() {
    ArenaTowerPanelView& view = View();
    const ArenaEventSettings& arena = *_arenaFeatureModel.CurrentArena();
    const WeaponId weapon = arena.FeaturedWeapon;
    ArenaModeProgressView& banner = view.ProgressView();
    banner.Graphic().SetSprite(_towerConfig->ProgressBanner());
    banner.SetFeatureIcon(_itemCatalog.GetWeaponTokenId(weapon).Icon);
    banner.SetFeaturedToken(ScriptLocalization::featured_token() + ":\n" + AddSize(ToLocalizedName(weapon), 10));
    // Goes with the tower's other subscriptions, so that a rebuild replaces the countdown instead
    // of adding a second one.
    _arenaFeatureModel.EventState()
        .SecondsLeft()
        .Subscribe([this](double seconds) {
            View().ProgressView().SetTime(Formatter::EndsIn(seconds, Colors::CountdownCounterGreen));
        })
        .AddTo(_towerDisposer);
    view.TowerParent().DestroyChildren();
    // The map holds plain pointers to the rows just destroyed, so it is emptied with them.
    _rows.Clear();
    // Counts from 1 like the stored progress, so that a row's key can be compared with it
    // directly.
    int stage = 1;
    for (const TemplateRef& source : _towerConfig->TowerRowViews) {
        auto& row = view.TowerParent().Instantiate(source).Require<TowerRowView>();
        // Higher floors first in the column, so that the first stage stands at the bottom.
        row.GetNode().SetAsFirstSibling();
        row.SetId(stage);
        row.GetNode().SetName("stage" + std::to_string(stage));
        // A floor above the arena's stages would lead nowhere.
        row.SetVisible(stage <= arena.StageCount());
        _rows.Add(stage, &row);
        ++stage;
    }
    // Narrows what the loop made visible to the floors near the current one; it needs the complete
    // map, because the number of rows limits the current stage.
    ResetScrollSize();
}

void ArenaTowerPanelPresenter::ResetScrollSize() {
    // The tower reaches two floors above the current one.
    const int shown = std::min(CurrentTileId() + 2, _rows.Count());
    const ArenaEventSettings* arena = _arenaFeatureModel.CurrentArena();
    // At progress 4 with 20 rows, stage 5 is current and the rows up to 7 are shown; an arena of 6
    // stages stops at 6. Without an arena all rows are hidden.
    for (const auto& [stage, row] : _rows)
        row->SetVisible(stage <= shown && arena && stage <= arena->StageCount());
}

void ArenaTowerPanelPresenter::ScrollToCurrentRow() {
    if (TowerRowView* const* row = _rows.Find(CurrentTileId()))
        View().TowerScrollRect().ScrollTo(Widget::Of((*row)->GetNode()));
}

void ArenaTowerPanelPresenter::TileClicked(int stage) {
    if (_arenaFeatureModel.QuickProgressEnabled()) {
        // A stage already cleared is refused; the tap then does nothing.
        if (stage > _arenaPersistence.Progress().Value())
            _arenaPersistence.UpdateProgress(_arenaFeatureModel.ArenaId(), stage);
        ScrollToCurrentRow();
        return;
    }
    // Any stage's panel opens, but only the next stage is marked as one to enter: at progress 4
    // that is stage 5.
    _arenaLevelTriggerModel.OpenTile(stage, stage == _arenaPersistence.Progress().Value() + 1);
}

Task<> ArenaTowerPanelPresenter::OpenAsync() {
    View().SetScrollDistance(0);
    // Usually keeps the tower it has. For another arena it starts a build, which does its own
    // scrolling once the rows are there.
    RebuildMap();
    ScrollToCurrentRow();
    for (const auto& [stage, row] : _rows)
        row->EnableFogOfWar(_arenaPersistence.Progress().Value() + 1 < stage);
    // The targets are set anew at each opening, because the piggy bank's one depends on whether an
    // offer can be bought at that moment.
    SetRewardTargets();
    _isOpen.Set(true);
    co_await PanelPresenter::OpenAsync();
    co_await AwaitFrames(1);
    // Not awaited, so that the opening counts as done while the tokens are still flying.
    OnOpened().Forget();
}

Task<> ArenaTowerPanelPresenter::CloseAsync() {
    _isOpen.Set(false);
    _deepLinkService.ClearDeepLinks();
    // Undoes the overrides made on opening; otherwise later rewards would still be sent to
    // controls of the closed tower.
    _rewardTargetsService.CancelOverrides();
    co_await PanelPresenter::CloseAsync();
}

void ArenaTowerPanelPresenter::SetRewardTargets() {
    ArenaTowerPanelView& view = View();
    _rewardTargetsService.SetTarget(RewardTargetType::Energy, view.HudResources().Item(CurrencyType::Energy).GetNode());
    _rewardTargetsService.SetTarget(RewardTargetType::Collection, view.ArmoryIconTransform());
    // Without an offer the banner shows no bank, so the tokens fly to the armory icon instead.
    _rewardTargetsService.SetTarget(RewardTargetType::ArenaPiggyBank, PiggyBankOffer()
                                                                          ? view.ProgressView().PiggyBankTransform()
                                                                          : view.ArmoryIconTransform());
    // The tower hides the main screen's counters: the rest fly to its close button while it is open, and gems to its
    // own counter, rather than to where a hidden counter lies beneath.
    using enum RewardTargetType;
    // A view may have no close button; the other rewards then keep the targets they had.
    if (ReactiveButton* close = view.CloseButton())
        for (const RewardTargetType type : EnumValues<RewardTargetType>())
            if (type != Energy && type != Collection && type != ArenaPiggyBank)
                _rewardTargetsService.OverrideTarget(type, close->GetNode());
    // After the loop, which has just sent gems to the close button like the rest.
    _rewardTargetsService.OverrideTargetsToBar(view.HudResources(), {CurrencyType::Gems});
}

Task<> ArenaTowerPanelPresenter::OnOpened() {
    const std::int64_t tokens = _arenaPersistence.LastReceivedWeaponTokens();
    // A negative count means that no stage reward has come since launch. Zero goes on: there is
    // nothing to animate, but the full bank may still be offered.
    if (tokens < 0)
        co_return;
    const ArenaEventSettings* arena = _arenaFeatureModel.CurrentArena();
    if (tokens > 0 && arena) {
        co_await _particlesService.AnimateGenericItemGained(
            tokens, _itemCatalog.GetWeaponTokenId(arena->FeaturedWeapon).Icon, nullptr,
            RewardTargetType::ArenaPiggyBank, ParticleAnimationCallbackType::WaitForCompleteAnimation, Lifetime());
    }
    // After the animation, so that the offer does not cover the tokens while they fly to the bank.
    OpenPiggyBankIfFull();
    _arenaPersistence.ClearLastReceivedWeaponTokens();
}

IIapPackageModel* ArenaTowerPanelPresenter::PiggyBankOffer() const {
    // The order of the list is the priority: of several offers on sale the first one wins. Null
    // means that none can be bought now.
    for (IIapPackageModel* offer : _arenaOffers) {
        if (offer->AvailableForPurchase().Value())
            return offer;
    }
    return nullptr;
}

void ArenaTowerPanelPresenter::OpenPiggyBankIfFull() {
    IIapPackageModel* offer = PiggyBankOffer();
    // Once the offer's popup was shown, by itself or by a tap on the banner, it does not open by
    // itself again while the flag stands. An offer without payouts names no bank to look up.
    if (_hasOpenedPiggyOffer || !offer || offer->Definition().Payouts().empty())
        return;
    const ArenaPiggyBankState bank = _arenaPiggyBankModel.GetSettings(offer->Definition().Payouts().front());
    if (bank.CurrentAmount < bank.Capacity || !offer->AvailableForPurchase().Value())
        return;
    const int progress = _arenaPersistence.Progress().Value();
    // Leaves at least two stages between two openings: last shown at 6, it stays shut at 7 and may
    // open at 8.
    if (progress < _arenaPersistence.PiggyBankLastShownStage() + 2)
        return;
    OpenPiggyBank();
    _arenaPersistence.SetPiggyBankLastShownStage(progress);
}

void ArenaTowerPanelPresenter::OpenPiggyBank() {
    IIapPackageModel* offer = PiggyBankOffer();
    // Only over the tower itself: with a second panel open, or with the tower closed, the popup is
    // not shown and the flag stays down.
    if (!offer || !IsOpen() || Panels().OpenPanels().Count() != 1)
        return;
    _offerPopupPanelModel.ShowPopupForIapStoreId(offer->Definition().StoreId());
    _hasOpenedPiggyOffer = true;
}

void ArenaTowerPanelPresenter::SetupPiggyBank(IIapPackageModel* offer) {
    // Before anything else, so that the previous offer's subscription can no longer write its
    // amounts into the banner.
    _offerDisposer.Clear();
    _piggyBankOffer = offer;
    ArenaModeProgressView& banner = View().ProgressView();
    // Without an arena offer to buy it, the bank is not shown.
    if (!offer || offer->Definition().Payouts().empty()) {
        banner.ShowPiggyBankProgressBar(false);
        banner.ShowClaimable(false);
        return;
    }
    banner.ShowPiggyBankProgressBar(true);
    // The first payout is the bank item that names the tier; GetSettings throws for an item that
    // no tier has. The item is copied because the handler below keeps using it.
    const ItemDto item = offer->Definition().Payouts().front();
    banner.SetViewType(offer->Definition().Id() == NormalPiggyBankOfferId ? ArenaModeProgressViewType::Normal
                                                                          : ArenaModeProgressViewType::Gold);
    banner.SetMaxTokenValue(_arenaPiggyBankModel.GetSettings(item).Capacity);
    _arenaPersistence.CollectedCurrentWeaponTokens()
        .Subscribe([this, offer, item](std::int64_t) {
            // The number passed in is ignored: it counts tokens collected, not what the bank
            // holds. The model applies the tier's multiplier and limit, so 40 tokens at a
            // multiplier of 2.5 and a capacity of 80 show as 80, not 100, and the bank is full.
            const ArenaPiggyBankState bank = _arenaPiggyBankModel.GetSettings(item);
            ArenaModeProgressView& progress = View().ProgressView();
            progress.SetCurrentTokenValue(bank.CurrentAmount);
            progress.ShowClaimable(offer->AvailableForPurchase().Value() && bank.CurrentAmount >= bank.Capacity);
        })
        .AddTo(_offerDisposer);
}

} // namespace brackwold
