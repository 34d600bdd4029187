/*
 * Fills the event hub panel and adds the main-screen button that leads to it. Initialize decides
 * from the bound event states and the panels that exist whether there is a button, and from which
 * chapter it shows. InitializeView maps modes to items and wires the go buttons for the
 * presenter's lifetime, so it has to run before an opening. OnBeforeOpen then asks Available
 * again, hides the items without an answer and gives the others new subscriptions, which read the
 * models' current values and redraw the item. Sorting the items comes last.
 */
#include "game/online/event_hub/event_hub_panel_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/event_hub/i_event_hub_order_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

#include <algorithm>
#include <limits>

namespace brackwold {

// The panels that the items lead to belong to the modes.
class AdventurePanelView;
class ArenaTowerPanelView;
class BossEventPanelView;
class DungeonEventPanelView;
class GuildMissionsPanelView;
class GuildPanelView;
class LogForSocialPanelView;

namespace {

/// Every panel that an item's go button may open: without them all, the item would lead nowhere.
std::vector<TypeId> PanelsOf(GameMode mode) {
    // The guild mission lists both panels because its go button picks one of them by guild
    // membership at the click, so each must exist. An empty list passes the all_of test in
    // Available, so a mode added to HubModes needs a case of its own here.
    switch (mode) {
    case GameMode::Dungeon: return {TypeIdOf<DungeonEventPanelView>};
    case GameMode::Arena: return {TypeIdOf<ArenaTowerPanelView>};
    case GameMode::Adventure: return {TypeIdOf<AdventurePanelView>};
    case GameMode::GuildMission: return {TypeIdOf<GuildMissionsPanelView>, TypeIdOf<GuildPanelView>};
    case GameMode::BossEvent: return {TypeIdOf<BossEventPanelView>};
    default: return {};
    }
}

// Decides which modes get an item, not their order on screen, which ReorderViews sets. Each mode
// listed needs an entry in the item map and a case in OnBeforeOpen, whose default branch treats
// whatever is left as the boss event.
constexpr std::array HubModes = {GameMode::Dungeon, GameMode::Arena, GameMode::Adventure, GameMode::GuildMission,
                                 GameMode::BossEvent};

/// The modes whose first unlock brings the hub's button. The boss event is not one: it opens after them all.
constexpr std::array ButtonModes = {GameMode::Dungeon, GameMode::Arena, GameMode::Adventure, GameMode::GuildMission};

} // namespace

void EventHubPanelPresenter::Initialize() {
    if (!HasAnyItem())
        return;
    // Worked out once and captured by value below. If the boss event is the sole item, this is the
    // greatest int, so the button is added but no ordinary chapter brings it up.
    const int firstChapter = FirstUnlockChapter();
    // Signed out, the online events cannot be reached: the button asks the player to sign in.
    MainScreenButton& button =
        _buttons.Add(MainScreenButtonId::EventHub,
                     [this] {
                         if (_authentication.IsAuthenticated().Value())
                             Panels().Open<EventHubPanelView>();
                         else
                             Panels().Open<LogForSocialPanelView>();
                     },
                     {.UnlockChapter = firstChapter, .Notification = _hubNotificationModel.ShowNotification()});
    // With a first chapter of 3, chapter 2 hides the button and chapter 3 shows it. The callback
    // holds the button by reference, so the button must live as long as this subscription.
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([&button, firstChapter](int chapter) { button.SetVisible(chapter >= firstChapter); })
        .AddTo(Lifetime());
}

void EventHubPanelPresenter::SetEventTimer(EventHubItemView& item, double seconds, bool isActive) {
    item.SetEventTimerText(isActive ? Formatter::EndsIn(seconds, Colors::CountdownCounterGreen)
                                    : Formatter::StartsIn(seconds, Colors::CountdownCounter));
}

// The map is filled first because BindGo looks its item up in it. What is bound here belongs to
// Lifetime, not to one opening; done in OnBeforeOpen instead, it would add another click handler
// to the same button each time.
void EventHubPanelPresenter::InitializeView() {
    EventHubPanelView& view = View();
    _eventHubItemViews.Add(GameMode::Dungeon, &view.DungeonEvent());
    _eventHubItemViews.Add(GameMode::Arena, &view.ArenaMode());
    _eventHubItemViews.Add(GameMode::Adventure, &view.AdventureMode());
    _eventHubItemViews.Add(GameMode::GuildMission, &view.GuildEvent());
    _eventHubItemViews.Add(GameMode::BossEvent, &view.BossDungeonEvent());
    for (const auto& [mode, item] : _eventHubItemViews)
        _hudResourcesPresenterFactory.Create(item->Resources(), Lifetime());
    _hudResourcesPresenterFactory.Create(view.HudResources(), Lifetime());

    BindGo(GameMode::Dungeon, true, [] { return TypeIdOf<DungeonEventPanelView>; });
    BindGo(GameMode::Arena, true, [] { return TypeIdOf<ArenaTowerPanelView>; });
    BindGo(GameMode::Adventure, true, [] { return TypeIdOf<AdventurePanelView>; });
    BindGo(GameMode::GuildMission, false,
           [this] { return _guild.IsInGuild().Value() ? TypeIdOf<GuildMissionsPanelView> : TypeIdOf<GuildPanelView>; });
    // Not tied to an active event, because the button stays in use between events.
    BindGo(GameMode::BossEvent, false, [] { return TypeIdOf<BossEventPanelView>; });
}

void EventHubPanelPresenter::OnBeforeOpen() {
    for (const GameMode mode : HubModes) {
        EventHubItemView& item = *_eventHubItemViews.GetValue(mode);
        const IGamemodeEventState* state = Available(mode);
        // Visibility comes first because the set-up below may override it: the arena, adventure
        // and boss event items hide themselves when their models have nothing to announce.
        item.SetVisible(state != nullptr);
        if (!state)
            continue;
        ShowBadge(mode, item);
        switch (mode) {
        case GameMode::Dungeon: SetupDungeon(*state); break;
        case GameMode::Arena: SetupArena(*state); break;
        case GameMode::Adventure: SetupAdventure(*state); break;
        case GameMode::GuildMission: SetupGuild(*state); break;
        default: SetupBossEvent(*state); break;
        }
    }
    ReorderViews();
}

// Finds the first state for the mode, then requires all of the mode's panels to exist; for the
// guild mission, one out of two is not enough. The answer is worked out anew on each call, and the
// pointer is borrowed from _states, so the caller does not own it.
const IGamemodeEventState* EventHubPanelPresenter::Available(GameMode mode) const {
    const auto state = std::ranges::find_if(_states, [mode](const auto* each) { return each->GameMode() == mode; });
    if (state == _states.end())
        return nullptr;
    const std::vector<TypeId> panels = PanelsOf(mode);
    const bool leadsSomewhere = std::ranges::all_of(panels, [this](TypeId panel) { return Panels().HasPanel(panel); });
    return leadsSomewhere ? *state : nullptr;
}

// Takes the minimum over the available modes: unlock chapters 5, 3 and 8 give 3. A mode without a
// state or a panel has no say, so the button does not appear early for an event that cannot be
// shown.
int EventHubPanelPresenter::FirstUnlockChapter() const {
    int first = std::numeric_limits<int>::max();
    for (const GameMode mode : ButtonModes)
        if (const IGamemodeEventState* state = Available(mode))
            first = std::min(first, state->UnlockChapter());
    return first;
}

bool EventHubPanelPresenter::HasAnyItem() const {
    return std::ranges::any_of(HubModes, [this](GameMode mode) { return Available(mode) != nullptr; });
}

// The panel is passed as a function so that the choice is made at the click. A player who joins a
// guild while the hub is open is therefore sent to the missions, not to the panel that was right
// when the button was bound.
void EventHubPanelPresenter::BindGo(GameMode mode, bool requiresActive, std::function<TypeId()> panel) {
    _eventHubItemViews.GetValue(mode)
        ->GoButton()
        .OnButtonClicked()
        .Subscribe([this, mode, requiresActive, panel = std::move(panel)] {
            // Checked again at the click, since the event may have ended after the item was drawn.
            const IGamemodeEventState* state = Available(mode);
            if (!state || (requiresActive && !state->IsActive().Value()))
                return;
            // Find gives null for a mode without a notification model, and then there is nothing
            // to dismiss.
            if (IFeatureNotificationModel* const* badge = _hubNotificationModel.FeaturesNotification().Find(mode))
                (*badge)->DismissNotification();
            Panels().CloseAllPanelsAndOpenAsync(panel()).Forget();
        })
        .AddTo(Lifetime());
}

void EventHubPanelPresenter::ShowBadge(GameMode mode, EventHubItemView& item) {
    IFeatureNotificationModel* const* badge = _hubNotificationModel.FeaturesNotification().Find(mode);
    if (!badge) {
        item.SetNotificationVisible(false);
        return;
    }
    (*badge)
        ->ShowNotification()
        .Subscribe([&item](bool lit) { item.SetNotificationVisible(lit); })
        .AddTo(OpenDisposer());
}

void EventHubPanelPresenter::SetupDungeon(const IGamemodeEventState& state) {
    EventHubItemView& item = View().DungeonEvent();
    item.SetEventTitleText(ScriptLocalization::event_hub_dungeon_title());
    item.SetEventDescriptionText(ScriptLocalization::event_hub_dungeon_description());
    item.SetEventLockChapter(state.UnlockChapter());
    // The league is read once for each opening, and an empty sprite reference leaves the item's
    // present picture in place.
    if (const SpriteRef banner =
            _timeLimitedEventConfig.GetLeagueBannerSprite(_timeLimitedEventModel.CurrentLeague().Value()))
        item.SetAssetImage(banner);
    // The callback takes no arguments and reads the values itself; the combined sources only
    // decide when it runs.
    CombineLatestNonAlloc(_timeLimitedEventModel.IsEnabled(), state.SecondsLeft(), state.IsActive(), state.IsUnlocked())
        .Subscribe([this, &item, &state] {
            const bool unlocked = state.IsUnlocked().Value();
            const bool open = unlocked && _timeLimitedEventModel.IsEnabled().Value() && state.IsActive().Value();
            // Must come before the two calls below, because SetIsUnlocked also switches the go
            // button and the tickets. For an unlocked dungeon between events it shows both, and
            // open, being false, then hides them; in the reverse order they would stay visible.
            item.SetIsUnlocked(unlocked);
            item.GoButton().SetVisible(open);
            item.Resources().SetActive(open);
            SetEventTimer(item, state.SecondsLeft().Value(), state.IsActive().Value());
        })
        .AddTo(OpenDisposer());
}

void EventHubPanelPresenter::SetupArena(const IGamemodeEventState& state) {
    EventHubArenaItemView& item = View().ArenaMode();
    item.SetEventTitleText(ScriptLocalization::event_hub_arena_title());
    item.SetEventDescriptionText(ScriptLocalization::event_hub_arena_description());
    item.SetEventLockChapter(state.UnlockChapter());
    CombineLatestNonAlloc(state.SecondsLeft(), _arenaFeatureModel.State(), state.IsUnlocked())
        .Subscribe([this, &item, &state] {
            const ArenaStateType arena = _arenaFeatureModel.State().Value();
            // A locked arena stays listed with its unlock chapter even while no arena is
            // announced. The featured icon has to be hidden separately, because SetIsUnlocked does
            // not touch it.
            if (!state.IsUnlocked().Value()) {
                item.SetVisible(true);
                item.SetIsUnlocked(false);
                item.SetFeaturedIconVisible(false);
                return;
            }
            const bool announced = arena == ArenaStateType::Active || arena == ArenaStateType::StartsIn;
            item.SetVisible(announced);
            if (!announced)
                return;
            item.SetIsUnlocked(true);
            SetEventTimer(item, state.SecondsLeft().Value(), state.IsActive().Value());
            item.GoButton().SetVisible(arena == ArenaStateType::Active);
            item.Resources().SetActive(arena == ArenaStateType::Active);
            const std::optional<WeaponId> weapon = _arenaFeatureModel.FeaturedWeapon();
            item.SetFeaturedIconVisible(weapon.has_value());
            if (weapon)
                item.SetFeaturedIcon(_itemCatalog.GetWeaponTokenId(*weapon).Icon, Formatter::WeaponTokenName(*weapon));
        })
        .AddTo(OpenDisposer());
}

void EventHubPanelPresenter::SetupAdventure(const IGamemodeEventState& state) {
    EventHubItemView& item = View().AdventureMode();
    item.SetEventTitleText(ScriptLocalization::event_hub_adventure_title());
    item.SetEventLockChapter(state.UnlockChapter());
    // An adventure that ends while the hub is open hands over to the next one, which frees another hero.
    _adventureModel.State()
        .Subscribe([this, &item](AdventureStateType) {
            if (const std::optional<AdventureShowcase> adventure = _adventureModel.CurrentShowcase()) {
                const std::string hero =
                    Colorize(_heroes.HeroesById.GetValue(adventure->Hero).Name(), Colors::PowerUpHighlightColor);
                item.SetEventDescriptionText(FormatText(ScriptLocalization::event_hub_adventure_description(), hero));
                item.SetAssetImage(adventure->BattlePassBackground);
            } else {
                item.SetEventDescriptionText("");
            }
        })
        .AddTo(OpenDisposer());
    CombineLatestNonAlloc(state.IsUnlocked(), state.SecondsLeft(), state.IsActive(), _adventureModel.State(),
                          _adventurePersistence.AdventurePassState())
        .Subscribe([this, &item, &state] {
            const bool unlocked = state.IsUnlocked().Value();
            const bool active = state.IsActive().Value();
            const AdventureStateType adventure = _adventureModel.State().Value();
            item.SetIsUnlocked(unlocked);
            switch (adventure) {
            case AdventureStateType::StartsIn:
            case AdventureStateType::Active: SetEventTimer(item, state.SecondsLeft().Value(), active); break;
            // An ended adventure gets a starts-in text with zero seconds, whatever SecondsLeft
            // says.
            case AdventureStateType::Ended: SetEventTimer(item, 0, false); break;
            case AdventureStateType::NotAvailable: break;
            }
            item.SetVisible(adventure != AdventureStateType::NotAvailable);
            item.GoButton().SetVisible(active && unlocked);
            // The two ticket displays exclude each other. In a running, unlocked adventure the
            // diamond pass turns the counter off and the unlimited mark on, and another pass does
            // the reverse; otherwise both are off. SetIsUnlocked leaves the unlimited mark alone,
            // so it has to be set on each update.
            const bool diamond = _adventurePersistence.AdventurePassState().Value() == AdventurePassType::Diamond;
            const bool running = adventure == AdventureStateType::Active && unlocked;
            item.Resources().SetActive(running && !diamond);
            item.UnlimitedTickets().SetActive(running && diamond);
        })
        .AddTo(OpenDisposer());
}

void EventHubPanelPresenter::SetupGuild(const IGamemodeEventState& state) {
    EventHubItemView& item = View().GuildEvent();
    item.SetEventTitleText(ScriptLocalization::event_hub_guild_title());
    item.SetEventDescriptionText(ScriptLocalization::event_hub_guild_description());
    item.SetEventLockChapter(state.UnlockChapter());
    CombineLatestNonAlloc(_guild.IsInGuild(), _guildModel.IsUnlocked(), state.IsActive(), state.SecondsLeft())
        .Subscribe([this, &item, &state] {
            const bool joined = _guild.IsInGuild().Value();
            // The lock follows the guild model here, not the state's own IsUnlocked as in the
            // other items.
            const bool unlocked = _guildModel.IsUnlocked().Value();
            const bool active = state.IsActive().Value();
            item.SetIsUnlocked(unlocked);
            ReactiveButton& go = item.GoButton();
            go.SetText(joined ? ScriptLocalization::go() : ScriptLocalization::join_guild_first());
            go.SetTheme(joined ? ButtonTheme::Green : ButtonTheme::LightBlue);
            go.SetVisible(unlocked && active);
            // Narrower than the button's condition: a player without a guild can still press the
            // button to reach the guild panel, but sees no tickets.
            item.Resources().SetActive(joined && unlocked && active);
            SetEventTimer(item, state.SecondsLeft().Value(), active);
        })
        .AddTo(OpenDisposer());
}

void EventHubPanelPresenter::SetupBossEvent(const IGamemodeEventState& state) {
    EventHubItemView& item = View().BossDungeonEvent();
    item.SetEventTitleText(ScriptLocalization::boss_event_name());
    item.SetEventDescriptionText(ScriptLocalization::boss_event_description());
    item.SetEventLockChapter(state.UnlockChapter());
    // The picture has a subscription of its own, so it follows the visible event and is not set
    // again at each change of the countdown. A null event keeps the last picture.
    _bossEventModel.VisibleEvent()
        .Subscribe([this, &item](const BossEventSettings* event) {
            if (event)
                item.SetAssetImage(_enemyCollectionConfig.BossesByType.GetValue(event->Boss).PreviewSpriteReference);
        })
        .AddTo(OpenDisposer());
    CombineLatestNonAlloc(state.SecondsLeft(), _bossEventModel.State(), _bossEventModel.CurrentId(),
                          _bossEventModel.VisibleEvent(), state.IsUnlocked(),
                          _currencies.GetCurrency(CurrencyType::BossEventTicket))
        .Subscribe([this, &item, &state] {
            const BossEventSettings* visible = _bossEventModel.VisibleEvent().Value();
            item.SetVisible(visible != nullptr);
            if (!visible)
                return;
            if (!state.IsUnlocked().Value()) {
                item.SetIsUnlocked(false);
                return;
            }
            const BossEventStateType boss = _bossEventModel.State().Value();
            const bool running = boss == BossEventStateType::Active;
            const double seconds = state.SecondsLeft().Value();
            item.SetIsUnlocked(true);
            // Between events the panel still shows the last one's results.
            item.GoButton().SetVisible(running || !_bossEventFeaturePersistence.PreviousId().empty());
            item.GoButton().SetText(running ? ScriptLocalization::go() : ScriptLocalization::share_run_view_btn());
            item.Resources().SetActive(running);
            // The wording depends on whose start is being counted. If the visible event is also
            // the current one, the seconds lead to its own start. If the ids differ, the item
            // shows one event while the countdown belongs to another, hence the next-event text.
            // Without a countdown, the event is shown as finished.
            if (running)
                SetEventTimer(item, seconds, true);
            else if (boss == BossEventStateType::StartsIn && visible->Id == _bossEventModel.CurrentId().Value())
                item.SetEventTimerText(Formatter::StartsIn(seconds, Colors::CountdownCounter));
            else if (boss == BossEventStateType::StartsIn)
                item.SetEventTimerText(Formatter::NextEventIn(seconds, Colors::CountdownCounter));
            else
                item.SetEventTimerText(ScriptLocalization::event_finished());
        })
        .AddTo(OpenDisposer());
}

// Each item moved becomes the last sibling, so going through the list from front to back leaves
// the items in list order: for arena, dungeon, boss event, the arena is moved first and the other
// two land behind it. Find passes over modes that have no item in this hub.
void EventHubPanelPresenter::ReorderViews() {
    for (const GameMode mode : _eventHubOrderModel.GetEventsOrderedList()) {
        if (EventHubItemView* const* item = _eventHubItemViews.Find(mode))
            (*item)->GetNode().SetAsLastSibling();
    }
}

} // namespace brackwold
