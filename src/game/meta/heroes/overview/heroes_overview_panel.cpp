/*
 * Puts the hero overview behind a main-screen button, fills its grid with tiles and keeps the
 * large preview in step with the hero being looked at. Initialize works with models and the button
 * registry alone, InitializeView builds tiles and subscriptions, and OnBeforeOpen sets the scroll
 * position during a lesson. Two heroes run through the code: the previewed one, which the buttons
 * act on, and the selected one, which is equipped. Both are read from the shared hero model
 * whenever they are needed, so no copy is kept here.
 */
#include "game/meta/heroes/overview/heroes_overview_panel.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/overview/hero_overview_item.h"
#include "game/meta/heroes/overview/hero_portal.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/meta/heroes/views/hero_preview_view.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/panel/tiles/i_rotating_hero_iap_package_presenter_factory.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class StatsPanelView;

void HeroesOverviewPanelPresenter::Initialize() {
    // SwitchMap drops the former hero's observable when another is selected, so this half of the
    // notification speaks for the equipped hero alone, not for the whole roster.
    const Observable<bool> canImprove = _heroes.SelectedHeroId().SwitchMap(
        [this](HeroId id) { return CanImprove(_heroes.GetHero(id), _progress, _unlocks); });
    // The price itself is enough: at a price of 30, holding 29 gives false and 30 gives true.
    const Observable<bool> canOpenPortal =
        _currencies.GetCurrency(CurrencyType::Runestone).Map([this](auto held) { return held >= _shards.PortalPrice; });
    using enum TutorialStepId;
    _buttons.Add<HeroesOverviewPanelView>(MainScreenButtonId::Heroes,
                                          {.UnlockChapter = _unlocks.HeroesUnlockChapter,
                                           .Notification = CombineLatestValuesIsAnyTrue({canImprove, canOpenPortal}),
                                           .TutorialSteps = {UnlockHero, EnterPortal, PromoteHero}});
    if (_levelState.GameMode() == GameMode::HeroPlayground)
        Open();
}

void HeroesOverviewPanelPresenter::InitializeView() {
    HeroesOverviewPanelView& view = View();
    _resourceBars.Create(*view.Resources, Lifetime());
    _container.CreateIn<HeroPortalPresenter>(Lifetime(), *view.Portal);
    for (const HeroId id : _heroes.EnabledHeroIds()) {
        auto& tile = view.Tiles->GetNode().Instantiate("meta/heroes/overview_item").Require<HeroOverviewItemView>();
        _container.CreateIn<HeroOverviewItemPresenter>(Lifetime(), tile, _heroes.GetHero(id));
    }
    // The shop's hero of the day sits among the heroes; the shop shows or hides its tile.
    _rotatingOfferTiles.Create(view.Tiles->GetNode().Instantiate(IRotatingHeroIapPackagePresenterFactory::TileTemplate),
                               Lifetime());
    // Has to follow the last real tile, because the padding is worked out from the child count at
    // this moment. A tile added later would land behind the empty cells.
    AddEmptyCells(*view.Tiles, view.Tiles->GetNode().ChildCount(), Lifetime());
    SetupButtons();
    // The combined values serve only as a trigger; the handler takes none of them and reads the
    // current state from the models.
    CombineLatestNonAlloc(_heroes.PreviewHeroId(), _heroes.UnlockedHeroesCount(),
                          _tutorial[TutorialStepId::UnlockHero].Active(),
                          _tutorial[TutorialStepId::PromoteHero].Active())
        .Subscribe([this] { SetupSelectedPreviewHero(); })
        .AddTo(Lifetime());
}

void HeroesOverviewPanelPresenter::OnBeforeOpen() {
    if (!_tutorial.AnyTutorialActive().Value())
        return;
    // Any active lesson other than PromoteHero falls back to TutorialHero.
    const bool teachesPromotion = _tutorial[TutorialStepId::PromoteHero].Active().Value();
    const HeroId wanted = teachesPromotion ? _heroes.PromoteHeroTutorialHeroId() : TutorialHero;
    // HeroItemPresenter names a tile's node after its hero's enum name, which is what this search
    // relies on. Without a match the scroll position stays as it is.
    if (Node* tile = View().Tiles->GetNode().Find(EnumName(wanted)))
        View().Scroll->ScrollTo(Widget::Of(*tile));
}

void HeroesOverviewPanelPresenter::SetupButtons() {
    // The previewed hero is fetched at the time of the click, so one subscription serves whichever
    // hero is shown. `act` is captured by value since the parameter is gone by then.
    const auto onClick = [this](const ReactiveButton* button, std::function<void(const IHeroModel&)> act) {
        button->OnButtonClicked().Subscribe([this, act] { act(_heroes.GetPreviewHero()); }).AddTo(Lifetime());
    };
    onClick(View().SelectButton, [this](const IHeroModel& hero) { _heroes.SetSelectedHero(hero.Id()); });
    onClick(View().DetailsButton, [this](const IHeroModel& hero) { _heroPanel.ShowHero(hero, true, false); });
    onClick(View().UnlockButton, [this](const IHeroModel& hero) { _heroPanel.ShowHero(hero, true, true); });
    onClick(View().TryButton, [this](const IHeroModel& hero) { _levelStarter.StartHeroPlayground(hero.Id()); });
    onClick(View().StatsButton, [this](const IHeroModel&) {
        // Set before opening, so that the flag already holds when the stats panel starts.
        _heroes.SetUsePreviewHeroStats(true);
        Panels().Open<StatsPanelView>();
    });
}

void HeroesOverviewPanelPresenter::SetupSelectedPreviewHero() {
    HeroesOverviewPanelView& view = View();
    const IHeroModel& hero = _heroes.GetPreviewHero();
    const bool isUnlocked = hero.IsUnlocked().Value();
    const bool isEquipped = hero.Id() == _heroes.SelectedHeroId().Value();
    view.HeroName->SetText(hero.Data().Name());
    view.FactionName->SetText(ToInlineSprite(hero.Faction()) + " " + GetLocalizedName(hero.Faction()));
    view.Preview->SetHero(hero.Data());
    view.LockMark->SetActive(!isUnlocked);
    // Shows the equipped hero, which may differ from the one previewed in the rest of this method.
    view.SelectedPortrait->SetSprite(_heroes.GetSelectedHero().Data().TilePortrait);

    view.UnlockButton->SetVisible(!isUnlocked);
    view.StatsButton->SetVisible(isUnlocked);
    view.SelectButton->SetVisible(isUnlocked);
    // For the equipped hero the button stays visible as a label but can't be pressed; for a locked
    // hero it is hidden altogether.
    view.SelectButton->SetInteractable(!isEquipped);
    view.SelectButton->SetText(isEquipped ? ScriptLocalization::equipped() : ScriptLocalization::equip());

    // Each hint needs both its lesson and the lesson's hero in the preview, so browsing to another
    // hero hides it.
    view.UnlockHint->SetActive(_tutorial[TutorialStepId::UnlockHero].Active().Value() && hero.Id() == TutorialHero);
    view.UpgradeHint->SetActive(_tutorial[TutorialStepId::PromoteHero].Active().Value() &&
                                hero.Id() == _heroes.PromoteHeroTutorialHeroId());
}

} // namespace brackwold
