/*
 * Chooses and wires the call to action of the message that the panel shows. SetupCallToAction
 * turns the message's number into a CtaType and hands SetupGenericCta a test and an opener, or,
 * for the modes shown as islands, calls it without them and leaves the rest to LabelIsland and
 * WireIsland. Event tests run again at the tap, so an event that ends while the message is open no
 * longer opens its panel. Presenters and subscriptions go to _shownDisposer, which must be cleared
 * before another message is set up, or the earlier message's taps would still act.
 */
#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/adventure_mode_config.h"
#include "game/modes/adventure/adventure_settings.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/inbox/panels/generic_cta_view.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/run/game_mode_rules.h"
#include "game/services/settings/join_community.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_list/offer_list_config.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

// The panels that calls to action open belong to their features.
class AdventurePanelView;
class ArenaTowerPanelView;
class BossEventPanelView;
class DungeonEventPanelView;
class GuildMissionsPanelView;
class GuildPanelView;
class LuckyDrawPanelView;
class LuckyWheelMegaPanelView;
class LuckyWheelNormalPanelView;
class NewYearsBoostPanelView;
class StorePagePanelView;

const IEventState* InboxMessagePanelPresenter::EventState(EventId event) const {
    const auto found =
        std::ranges::find_if(_events, [event](const IEventState* state) { return state->EventId() == event; });
    // Null tells the callers that no state with this id is bound, which differs from a bound state
    // that is inactive.
    return found == _events.end() ? nullptr : *found;
}

bool InboxMessagePanelPresenter::IsEventActive(EventId event) const {
    const IEventState* state = EventState(event);
    // An event without a state counts as inactive, so the tests made at a tap need no null check.
    return state && state->IsActive().Value();
}

void InboxMessagePanelPresenter::SetupCallToAction(int type, const std::string& data) {
    InboxMessagePanelView& view = View();
    GenericCtaView& generic = *view.GenericCta;
    // Hidden first, so the view stays hidden on each path that never reaches SetupGenericCta, such
    // as an undefined number or an event without a state.
    generic.SetVisible(false);
    // The number comes from message data and may match no kind. Stopping here also keeps it from
    // SetIconForCta, which throws for a kind it does not know.
    if (!IsDefined(static_cast<CtaType>(type)))
        return;
    const auto cta = static_cast<CtaType>(type);
    view.CommunityCta->SetActive(cta == CtaType::Community);
    // This kind has its own node and presenter, so the switch has no case for it and the generic
    // view stays hidden.
    if (cta == CtaType::Community)
        _container.CreateIn<JoinCommunityPresenter>(_shownDisposer, *view.CommunityCta);

    // A call to action of a feature that this build lacks shows nothing: its event state is not bound.
    const auto open = [this](TypeId panel) { return [this, panel] { Panels().Open(panel); }; };
    // Each open(...) in the cases only builds a callback that holds the panel's type; nothing
    // opens until a tap runs it.
    switch (cta) {
    case CtaType::LuckyDraw:
        // The state only proves here that the feature is bound. Whether the event runs is asked
        // again at the tap.
        if (EventState(EventId::LuckyDraw))
            SetupGenericCta(
                true, cta, [this] { return IsEventActive(EventId::LuckyDraw); }, open(TypeIdOf<LuckyDrawPanelView>));
        break;
    case CtaType::BrkAppStorePage:
        // The store's page shows in the game's page panel, as the rating prompt and the update notice show it.
        SetupGenericCta(true, cta, [] { return true; }, open(TypeIdOf<StorePagePanelView>));
        break;
    case CtaType::BossEvent: {
        if (!EventState(EventId::Boss))
            break;
        // Without an opener this only shows the view and its island. It must come before
        // WireIsland, because SetIconForCta hides the island button that WireIsland makes visible
        // again.
        SetupGenericCta(true, cta, {}, {});
        IEventIsland& island = *generic.BossEventCtaIcon;
        LabelIsland(island, GameMode::BossEvent, EventId::Boss);
        // A boss event that is inactive when the message is shown gets a closed island with no
        // subscription, so its taps do nothing here and the island button stays hidden.
        if (IsEventActive(EventId::Boss)) {
            island.SetIsVictoryState(false);
            WireIsland(island, EventId::Boss, open(TypeIdOf<BossEventPanelView>));
        } else {
            island.SetCurrentState(EventIslandStates::Closed);
        }
        break;
    }
    case CtaType::ArenaEvent: {
        if (!EventState(EventId::Arena))
            break;
        SetupGenericCta(true, cta, {}, {});
        IEventIsland& island = *generic.ArenaEventCtaIcon;
        LabelIsland(island, GameMode::Arena, EventId::Arena);
        // An arena is taken as open when it has an id, not by its event state. The filter in
        // WireIsland still asks the event at each tap, so the id alone does not open the panel.
        if (!_arena.ArenaId().empty()) {
            if (const std::optional<WeaponId> weapon = _arena.FeaturedWeapon())
                island.SetFeatureImage(_items.GetWeaponTokenId(*weapon).Icon);
            WireIsland(island, EventId::Arena, open(TypeIdOf<ArenaTowerPanelView>));
        } else {
            island.SetCurrentState(EventIslandStates::Closed);
        }
        break;
    }
    case CtaType::AdventureEvent: {
        // Here the message's data names the adventure. An unknown name shows nothing, and the
        // check comes before the settings' Entry is read.
        const AdventureSettings* adventure = _adventures.TryGetAdventureSettings(data);
        if (!adventure || !EventState(EventId::Adventure))
            break;
        SetupGenericCta(true, cta, {}, {});
        IEventIsland& island = *generic.AdventureEventCtaIcon;
        LabelIsland(island, GameMode::Adventure, EventId::Adventure);
        island.SetFeatureImage(adventure->Entry->HeroTileSprite);
        // Wired without asking first whether the event runs: the island looks open, and
        // WireIsland's filter drops the taps while the event is inactive.
        WireIsland(island, EventId::Adventure, open(TypeIdOf<AdventurePanelView>));
        break;
    }
    case CtaType::NormalLuckyWheel:
        // The theme is read only once the state is known to be bound. Its sprite, passed with the
        // big flag, leads to the big picture button instead of the look by kind.
        if (EventState(EventId::LuckyWheelNormal))
            SetupGenericCta(
                true, cta, [this] { return IsEventActive(EventId::LuckyWheelNormal); },
                open(TypeIdOf<LuckyWheelNormalPanelView>), &_normalWheel.CurrentTheme().PanelBubble, true);
        break;
    case CtaType::MegaLuckyWheel:
        if (EventState(EventId::LuckyWheelMega))
            SetupGenericCta(
                true, cta, [this] { return IsEventActive(EventId::LuckyWheelMega); },
                open(TypeIdOf<LuckyWheelMegaPanelView>), &_megaWheel.CurrentTheme().PanelBubble, true);
        break;
    case CtaType::GuildMission:
        if (!EventState(EventId::GuildMission))
            break;
        SetupGenericCta(true, cta, {}, {});
        LabelIsland(*generic.GuildEventCtaIcon, GameMode::GuildMission, EventId::GuildMission);
        // Membership is read at the tap, so a player who joins a guild while the message is open
        // gets the missions and not the guild panel.
        WireIsland(*generic.GuildEventCtaIcon, EventId::GuildMission, [this] {
            Panels().Open(_guild.State().Value() == GuildMembershipState::Joined ? TypeIdOf<GuildMissionsPanelView>
                                                                                 : TypeIdOf<GuildPanelView>);
        });
        break;
    case CtaType::EndlessTreasureRoad: {
        if (!EventState(EventId::EndlessTreasureRoad))
            break;
        static const SpriteRef none;
        // The state can be bound while no event is current, so the event is tested before its
        // visuals are read. SetupGenericCta uses the sprite's address only during the call, so it
        // may point into the event.
        const auto& event = _treasureRoad.CurrentEvent();
        SetupGenericCta(
            true, cta, [this] { return IsEventActive(EventId::EndlessTreasureRoad); },
            [this] { _treasureRoadPanel.ShowPanel(); }, event ? &event->Visuals.BubbleIcon : &none, true);
        break;
    }
    case CtaType::OfferRoad: {
        if (!EventState(EventId::OfferRoad))
            break;
        static const SpriteRef none;
        // The picture is chosen once, when the message is set up, while the test for the tap asks
        // the event state anew.
        const auto& event = _offerRoad.CurrentEvent();
        SetupGenericCta(
            true, cta, [this] { return IsEventActive(EventId::OfferRoad); }, [this] { _offerRoadPanel.ShowPanel(); },
            event ? &event->Visuals.Icon : &none, true);
        break;
    }
    case CtaType::OfferList: {
        if (!EventState(EventId::OfferList))
            break;
        static const SpriteRef none;
        const auto& event = _offerList.CurrentEvent();
        SetupGenericCta(
            true, cta, [this] { return IsEventActive(EventId::OfferList); }, [this] { _offerListPanel.ShowPanel(); },
            event ? &event->List.Bubble : &none, true);
        break;
    }
    case CtaType::NewYearsBoost:
        // The bound state is enough to show the bubble; the stricter test on the boost's mode
        // waits for the tap.
        if (EventState(EventId::NewYearBoost))
            SetupGenericCta(
                true, cta, [this] { return NewYearsBoostFollowsMode(); }, open(TypeIdOf<NewYearsBoostPanelView>),
                &_newYearsBoostConfig.Bubble, true);
        break;
    case CtaType::Dungeon:
        if (!EventState(EventId::Dungeon))
            break;
        SetupGenericCta(true, cta, {}, {});
        LabelIsland(*generic.DungeonEventCtaIcon, GameMode::Dungeon, EventId::Dungeon);
        WireIsland(*generic.DungeonEventCtaIcon, EventId::Dungeon, open(TypeIdOf<DungeonEventPanelView>));
        break;
    // Only None and Community reach this, and the generic view stays hidden for both.
    default: break;
    }
}

bool InboxMessagePanelPresenter::NewYearsBoostFollowsMode() const {
    // As its bubble: a boost that follows neither mode has no track to show, though its window is open.
    const NewYearsBoostState state = _newYearsBoost.State().Value();
    // With the event active but the state outside these two modes the result is false, and a tap
    // then closes the panels and opens nothing.
    return IsEventActive(EventId::NewYearBoost) &&
           (state == NewYearsBoostState::GameModeNormal || state == NewYearsBoostState::GameModeHard);
}

void InboxMessagePanelPresenter::SetupGenericCta(bool isActive, CtaType type, std::function<bool()> canOpen,
                                                 std::function<void()> open, const SpriteRef* sprite, bool big) {
    if (!isActive)
        return;
    GenericCtaView& view = *View().GenericCta;
    view.SetVisible(true);
    // Only a call with neither a sprite nor the big flag takes the look of its kind. The big flag
    // alone gives the big button a default SpriteRef.
    if (!sprite && !big)
        view.SetIconForCta(type);
    else
        view.SetIconForCta(sprite ? *sprite : SpriteRef(), big);
    if (!open)
        return;
    // CreateIn ties the presenter to the shown message, so its taps end when Reset clears
    // _shownDisposer. An empty canOpen means no condition and must be tested first, since calling
    // an empty std::function throws.
    _container.CreateIn<GenericCtaPresenter>(_shownDisposer, view,
                                             [canOpen = std::move(canOpen), open = std::move(open)] {
                                                 if (!canOpen || canOpen())
                                                     open();
                                             });
}

void InboxMessagePanelPresenter::LabelIsland(IEventIsland& island, GameMode mode, EventId event) {
    // As on the main screen: the mode's name over the time that its event has left.
    const IEventState* state = EventState(event);
    // Zero stands for a missing state and an inactive event alike. With 90 seconds left the timer
    // shows them and the close icon is not forced away; with 0 the timer text is empty and the
    // icon is hidden.
    const double secondsLeft = state && state->IsActive().Value() ? state->SecondsLeft().Value() : 0;
    island.SetNameText(ToLiveEventName(mode));
    island.SetTimerText(secondsLeft > 0 ? Formatter::ShortTime(secondsLeft) : std::string());
    island.SetForceHideCloseIcon(secondsLeft <= 0);
    island.SetFrontAlpha(1);
}

void InboxMessagePanelPresenter::WireIsland(IEventIsland& island, EventId event, std::function<void()> open) {
    island.SetCurrentState(EventIslandStates::Open);
    ReactiveButton& button = *View().GenericCta->IslandButton;
    button.SetVisible(true);
    // The island and the button over it feed one stream, so both do the same. The filter comes
    // before the panels are closed, so a tap after the event's end leaves the message open, unlike
    // the generic presenter, which closes it first.
    Merge(island.Button().OnButtonClicked(), button.OnButtonClicked())
        .Filter([this, event](Unit) { return IsEventActive(event); })
        .Subscribe([this, open = std::move(open)] {
            Panels().CloseAllPanels();
            // The target opens after the others are closed; in the other order it would be closed
            // with them.
            open();
        })
        .AddTo(_shownDisposer);
}

} // namespace brackwold
