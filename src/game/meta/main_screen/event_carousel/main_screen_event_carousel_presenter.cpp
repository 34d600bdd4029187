/*
 * Connects each carousel island to its mode's event state, its panel and its notification badge,
 * then reveals the carousel and turns it to the preferred event. Initialize decides which islands
 * show and subscribes to their states and taps, and EnterCarousel finishes the work over the
 * following frames. Shown is the common gate: an island is wired only where it returns a state.
 * State changes reach the islands through SetIslandState, and the subscriptions last as long as
 * _disposer.
 */
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_presenter.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/event_carousel/event_island_view.h"
#include "game/meta/main_screen/event_carousel/i_event_priority_order_model.h"
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/run/game_mode_config.h"
#include "game/run/game_mode_rules.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/widgets/speech_bubble.h"

#include <algorithm>

namespace brackwold {

// The panels that the islands lead to belong to the modes.
class AdventurePanelView;
class ArenaTowerPanelView;
class BossEventPanelView;
class DungeonEventPanelView;
class GuildMissionsPanelView;

namespace {

constexpr float ToastSeconds = 3;
constexpr float GuildBubbleSeconds = 4;

// The boss event is the default case, so a mode added to CarouselModes without a case of its own
// would be tied to the boss event's panel.
TypeId PanelOf(GameMode mode) {
    switch (mode) {
    case GameMode::Dungeon: return TypeIdOf<DungeonEventPanelView>;
    case GameMode::Arena: return TypeIdOf<ArenaTowerPanelView>;
    case GameMode::Adventure: return TypeIdOf<AdventurePanelView>;
    case GameMode::GuildMission: return TypeIdOf<GuildMissionsPanelView>;
    default: return TypeIdOf<BossEventPanelView>;
    }
}

// RunestoneAdventure is left out because its island follows no event state; SetupRunestoneIsland
// handles it apart.
constexpr std::array CarouselModes = {GameMode::Dungeon, GameMode::Arena, GameMode::Adventure, GameMode::GuildMission,
                                      GameMode::BossEvent};

} // namespace

void MainScreenEventCarouselPresenter::Initialize() {
    // Items are shown or hidden before anything scrolls, since page numbers count only the visible
    // ones.
    for (const GameMode mode : CarouselModes) {
        if (EventCarouselItemView* item = _view.GetItemForGameMode(mode))
            item->SetActive(Shown(mode) != nullptr);
    }
    if (const IGamemodeEventState* dungeon = Shown(GameMode::Dungeon))
        SetupIsland(*dungeon, [this] { _panels.Open<DungeonEventPanelView>(); });
    if (const IGamemodeEventState* arena = Shown(GameMode::Arena)) {
        // The cast is unchecked: the template has to put an ArenaEventIslandView on the arena's
        // item. The adventure and boss islands below rely on the same match.
        auto& island = static_cast<ArenaEventIslandView&>(_view.GetIslandForGameMode(GameMode::Arena));
        _arena.State()
            .Subscribe([this, &island] {
                // With no featured weapon the island keeps the icon it already has.
                if (const std::optional<WeaponId> weapon = _arena.FeaturedWeapon())
                    island.SetArenaIcon(_itemCatalog.GetWeaponTokenId(*weapon).Icon);
            })
            .AddTo(_disposer);
        SetupIsland(*arena, [this] { _panels.Open<ArenaTowerPanelView>(); });
    }
    if (const IGamemodeEventState* adventure = Shown(GameMode::Adventure)) {
        auto& island = static_cast<AdventureEventIslandView&>(_view.GetIslandForGameMode(GameMode::Adventure));
        _adventure.State()
            .Subscribe([this, &island](AdventureStateType state) {
                const std::optional<AdventureShowcase> current = _adventure.CurrentShowcase();
                const bool shows =
                    current && (state == AdventureStateType::StartsIn || state == AdventureStateType::Active);
                // An empty SpriteRef hides the hero, so a showcase left from another state is not
                // displayed.
                island.SetIslandImage(shows ? current->HeroTile : SpriteRef());
            })
            .AddTo(_disposer);
        SetupIsland(*adventure, [this] { _panels.Open<AdventurePanelView>(); });
    }
    if (const IGamemodeEventState* guild = Shown(GameMode::GuildMission)) {
        EventIslandView& island = _view.GetIslandForGameMode(GameMode::GuildMission);
        if (SpeechBubbleView* bubble = island.SpeechBubble())
            bubble->SetText(ScriptLocalization::join_guild_first());
        // Guild membership is read at the moment of the tap, so joining or leaving a guild takes
        // effect without wiring the island again.
        SetupIsland(*guild, [this, &island] {
            if (_guild.IsInGuild().Value())
                _panels.Open<GuildMissionsPanelView>();
            else if (SpeechBubbleView* bubble = island.SpeechBubble())
                bubble->Trigger(GuildBubbleSeconds);
        });
    }
    if (const IGamemodeEventState* boss = Shown(GameMode::BossEvent)) {
        auto& island = static_cast<BossEventIslandView&>(_view.GetIslandForGameMode(GameMode::BossEvent));
        // Passing false keeps SetupIsland from adding its own state subscription, which would
        // compete with the one below and close the island while a reward still waits.
        SetupIsland(*boss, [this] { _panels.Open<BossEventPanelView>(); }, false);
        // An ended event with a reward to collect stays open, with the victory look.
        CombineLatestNonAlloc(boss->IsUnlocked(), boss->IsActive(), boss->SecondsLeft(),
                              _bossEventFeaturePersistence.CanCollectReward())
            .Subscribe([this, &island, boss] {
                // Inactive with a reward gives the victory look and an open island; active gives
                // an open island without that look, whether or not a reward waits; neither gives a
                // closed one.
                const bool active = boss->IsActive().Value();
                const bool collect = _bossEventFeaturePersistence.CanCollectReward().Value();
                island.SetIsVictoryState(!active && collect);
                SetIslandState(island, GameMode::BossEvent, boss->IsUnlocked().Value(), active || collect,
                               boss->SecondsLeft().Value());
            })
            .AddTo(_disposer);
    }
    SetupRunestoneIsland();
    EnterCarousel().Forget();
}

// A result other than null means that the state is bound, the view has an item for the mode and
// its panel exists. Callers rely on this before GetIslandForGameMode, which throws when there is
// no item.
const IGamemodeEventState* MainScreenEventCarouselPresenter::Shown(GameMode mode) const {
    const auto state = std::ranges::find_if(_states, [mode](const auto* each) { return each->GameMode() == mode; });
    if (state == _states.end() || !_view.GetItemForGameMode(mode) || !_panels.HasPanel(PanelOf(mode)))
        return nullptr;
    return *state;
}

// The handlers keep references to the state and the island, so both must outlive the subscriptions
// held by _disposer. With followsState false, the caller has to drive SetIslandState itself.
void MainScreenEventCarouselPresenter::SetupIsland(const IGamemodeEventState& state, std::function<void()> click,
                                                   bool followsState) {
    const GameMode mode = state.GameMode();
    EventIslandView& island = _view.GetIslandForGameMode(mode);
    island.SetUnlockChapter(state.UnlockChapter());
    island.Button()
        .OnButtonClicked()
        .Subscribe([this, &island, mode, click = std::move(click)] {
            // A tap on an island off to the side only brings it to the middle; it takes a further
            // tap, once centred, to open the panel.
            if (!island.IsCentered())
                return ScrollTo(mode);
            click();
            // Find gives null for a mode without a notification model. The badge is dismissed
            // after any centred tap, even when the guild island only showed its bubble.
            if (IFeatureNotificationModel* const* badge = _notifications.FeaturesNotification().Find(mode))
                (*badge)->DismissNotification();
        })
        .AddTo(_disposer);
    island.Button()
        .OnButtonClickedNonInteractable()
        .Subscribe([this, &island, &state, mode] {
            if (!island.IsCentered())
                return ScrollTo(mode);
            // A centred island that cannot be entered explains why: an unlocked event is not live,
            // while a locked one names the chapter to reach.
            _messages.ShowToaster(state.IsUnlocked().Value() ? ScriptLocalization::event_is_not_live()
                                                             : Formatter::ReachChapter(state.UnlockChapter()),
                                  ToastSeconds);
        })
        .AddTo(_disposer);
    if (IFeatureNotificationModel* const* badge = _notifications.FeaturesNotification().Find(mode)) {
        (*badge)
            ->ShowNotification()
            .Subscribe([&island](bool lit) { island.SetNotificationVisible(lit); })
            .AddTo(_disposer);
    }
    if (!followsState)
        return;
    CombineLatestNonAlloc(state.IsUnlocked(), state.IsActive(), state.SecondsLeft())
        .Subscribe([this, &island, &state, mode] {
            SetIslandState(island, mode, state.IsUnlocked().Value(), state.IsActive().Value(),
                           state.SecondsLeft().Value());
        })
        .AddTo(_disposer);
}

// Puts one reading of an event on its island. The caller passes active separately from the state,
// which lets the boss event count as open while its reward is uncollected.
void MainScreenEventCarouselPresenter::SetIslandState(EventIslandView& island, GameMode mode, bool unlocked,
                                                      bool active, double secondsLeft) {
    // Locked wins over everything else. The early return leaves the name, ending-soon colour and
    // close icon as they were; the next unlocked reading sets them all again.
    if (!unlocked) {
        island.SetCurrentState(EventIslandStates::Locked);
        island.SetTimerText("");
        return;
    }
    island.SetNameText(ToLiveEventName(mode));
    // Zero or negative time reads as coming soon, and the same condition hides the close icon
    // below so that this text can take its place.
    island.SetTimerText(secondsLeft > 0 ? Formatter::ShortTime(secondsLeft) : ScriptLocalization::coming_soon());
    island.SetCurrentState(active ? EventIslandStates::Open : EventIslandStates::Closed);
    const GameModeSettings* settings = _gameModeConfig.Settings.Find(mode);
    // A mode without settings is not marked as ending soon. With a threshold of 3600, 3599 seconds
    // left sets the mark and exactly 3600 does not.
    island.SetIsEndingSoon(settings && secondsLeft < settings->EndingSoonTimeInSeconds);
    island.SetForceHideCloseIcon(secondsLeft <= 0);
}

void MainScreenEventCarouselPresenter::SetupRunestoneIsland() {
    EventCarouselItemView* item = _view.GetItemForGameMode(GameMode::RunestoneAdventure);
    if (!item)
        return;
    // A teaser beside real islands only: alone, it would be a carousel of nothing.
    const bool anyEvent = std::ranges::any_of(CarouselModes, [this](GameMode mode) { return Shown(mode) != nullptr; });
    // The normal chapter is read once here, not subscribed to, so visibility is decided when
    // Initialize runs.
    item->SetActive(anyEvent && _progress.Normal().CurrentChapter().Value() >= _unlocks.HeroesStarRankUnlockChapter);
    EventIslandView& island = item->IslandView();
    // Only the non-interactable click is handled, because the teaser is put in the Closed state
    // below and has no panel to open.
    island.Button()
        .OnButtonClickedNonInteractable()
        .Subscribe([this, &island] {
            if (!island.IsCentered())
                return ScrollTo(GameMode::RunestoneAdventure);
            _messages.AskForConfirmation(
                ToLiveEventName(GameMode::RunestoneAdventure), ScriptLocalization::runestone_adventure_explainer(),
                ScriptLocalization::button_awesome(), _view.RunestoneAdventureSprite(), [](bool) {});
        })
        .AddTo(_disposer);
    island.SetNameText(ToLiveEventName(GameMode::RunestoneAdventure));
    island.SetTimerText("");
    island.SetForceHideCloseIcon(true);
    island.SetCurrentState(EventIslandStates::Closed);
}

void MainScreenEventCarouselPresenter::ScrollTo(GameMode mode) {
    // A hidden island has page -1 and cannot be scrolled to.
    if (const int page = _view.GetPageNumberForGameMode(mode); page >= 0)
        _view.GoToPage(page);
}

void MainScreenEventCarouselPresenter::ScrollToTopPriority() {
    const int page = _view.GetPageNumberForGameMode(_priority.GetGameModePriority());
    if (page < 0)
        return;
    _view.GoToPage(page);
    // Page 0 is also marked as centred explicitly, because a tap opens a panel only while its
    // island counts as centred.
    if (page == 0)
        _view.TogglePanelIsCentered(0, true);
}

// Takes the lowest unlock chapter among the shown islands, starting from the star rank chapter as
// an upper bound. With star ranks at 8 and events at 10 and 5, the carousel unlocks at chapter 5.
bool MainScreenEventCarouselPresenter::IsUnlocked() const {
    // Each island's mode says when it unlocks; the runestone teaser comes with the heroes' star ranks.
    int first = _unlocks.HeroesStarRankUnlockChapter;
    for (const GameMode mode : CarouselModes)
        if (const IGamemodeEventState* state = Shown(mode))
            first = std::min(first, state->UnlockChapter());
    return _progress.Normal().CurrentChapter().Value() >= first;
}

// Initialize starts this without awaiting it, so the islands are already wired while it runs
// across frames. The carousel stays hidden for the first frame, then appears only if an island is
// shown and the chapter is reached.
Task<> MainScreenEventCarouselPresenter::EnterCarousel() {
    _view.SetVisible(false);
    co_await AwaitFrames(1);
    const bool anyEvent = std::ranges::any_of(CarouselModes, [this](GameMode mode) { return Shown(mode) != nullptr; });
    const bool unlocked = anyEvent && IsUnlocked();
    _view.SetVisible(unlocked);
    // Once every state has said whether it runs, and a frame has passed with no further change.
    int changes = 0;
    std::vector<Observable<bool>> activity;
    for (const IGamemodeEventState* state : _priority.EventStates())
        activity.push_back(state->IsActive());
    // The subscription writes to changes by reference, so it is declared after that counter and
    // goes away before it when the coroutine ends.
    Disposer watching;
    CombineLatestNonAlloc(activity).Subscribe([&changes] { ++changes; }).AddTo(watching);
    // Starting at -1 guarantees at least one wait, as changes is never negative. If changes is 1,
    // seen becomes 1 and a frame ends; should it be 2 by then, the loop waits again, otherwise it
    // stops.
    for (int seen = -1; seen != changes;) {
        seen = changes;
        co_await AwaitPhase(FramePhase::EndOfFrame);
    }
    // Uses the answer from before the wait, so scrolling agrees with the visibility set above.
    if (unlocked)
        ScrollToTopPriority();
}

} // namespace brackwold
