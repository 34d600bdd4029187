/*
 * Drives one hero's tile in the overview: stars, preview highlight, notification mark, locked
 * banner and tutorial hint. The constructor ties each part to the streams it depends on, so later
 * changes arrive without any call from outside. Taps write the previewed hero to the shared heroes
 * model, and the tiles learn from that model, not from each other, which of them to highlight.
 * CanImprove stands apart from the tile and can serve other marks too.
 */
#include "game/meta/heroes/overview/hero_overview_item.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/heroes/hero_panel/hero_unlock_presenter.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/views/hero_star_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

namespace {

constexpr float CrossFadeDuration = 0.25f;

} // namespace

Observable<bool> CanImprove(const IHeroModel& hero, IProgressPersistence& progress,
                            const FeatureUnlockConfig& unlocks) {
    const auto canImprove = [&unlocks](bool isUnlocked, bool byLevel, bool otherwise, int chapter) {
        // A possible level upgrade counts in any chapter, the other improvements just from the
        // configured one. If that is 3, a hero who can merely be promoted gets no mark in chapter
        // 2 and gets one in chapter 3.
        return isUnlocked && (byLevel || (otherwise && chapter >= unlocks.HeroesStarRankUnlockChapter));
    };
    // The sources must keep the order of the lambda's parameters. Two of those are plain bools
    // side by side, so a swap would still compile.
    return CombineLatest(
        canImprove, hero.IsUnlocked(), hero.CanUpgradeLevel(),
        CombineLatestValuesIsAnyTrue({hero.CanPromote(), hero.CanRankUp(), hero.CanUpgradeAnyCoreSkill()}),
        progress.Normal().CurrentChapter());
}

HeroOverviewItemPresenter::HeroOverviewItemPresenter(HeroOverviewItemView& view, const IHeroModel& hero)
    : _view(view), _hero(hero) {
    _container.CreateIn<HeroItemPresenter>(_disposer, view, hero).ShowMarks();
    view.Tile->OnButtonClicked().Subscribe([this] { OnClicked(); }).AddTo(_disposer);
    view.Tile->OnButtonHeld()
        .Filter([&hero] { return hero.IsUnlocked().Value(); })
        .Subscribe([this] { _heroes.SetSelectedHero(_hero.Id()); })
        .AddTo(_disposer);

    CombineLatestNonAlloc(hero.PromotionLevel(), hero.Rank(), hero.IsUnlocked())
        .Subscribe([&view, &hero] {
            view.Stars->SetActive(hero.IsUnlocked().Value());
            view.Stars->Setup(hero.PromotionLevel().Value(), hero.Rank().Value(), false);
        })
        .AddTo(_disposer);
    _heroes.PreviewHeroId()
        .Map([&hero](HeroId previewed) { return previewed == hero.Id(); })
        .DistinctUntilChanged()
        .Subscribe([&view](bool isPreviewed) {
            // Stops a fade that is still running, or two would pull at the same highlight after
            // quick taps.
            KillTweens(view.Highlight->GetNode());
            // Unscaled, so the fade keeps its pace when game time is slowed or stopped.
            TweenFade(*view.Highlight, isPreviewed ? 1 : 0, CrossFadeDuration).SetUnscaled();
        })
        .AddTo(_disposer);
    CanImprove(hero, _progress, _unlocks)
        .Subscribe([&view](bool canImprove) { view.Notification->SetActive(canImprove); })
        .AddTo(_disposer);
    // Offers have no stream here, so the banner is also read anew whenever the tile is enabled.
    // StartWith supplies a first value, without which the combination would wait for the next
    // enabling.
    CombineLatestNonAlloc(hero.IsUnlocked(), hero.CanUnlock(), _currencies.GetCurrency(CurrencyType::Gems),
                          view.OnEnabled().StartWith())
        .Subscribe([this] { SetupLockedBanner(); })
        .AddTo(_disposer);
    CombineLatestNonAlloc(_heroes.PreviewHeroId(), _tutorial[TutorialStepId::UnlockHero].Active(),
                          _tutorial[TutorialStepId::PromoteHero].Active())
        .Subscribe([this] { UpdateTutorialHint(); })
        .AddTo(_disposer);
}

void HeroOverviewItemPresenter::OnClicked() {
    // The first tap previews the hero, and a second on the same tile opens the panel.
    if (_heroes.PreviewHeroId().Value() == _hero.Id())
        _heroPanel.ShowHero(_hero, true, false);
    else
        _heroes.SetPreviewHero(_hero.Id());
}

void HeroOverviewItemPresenter::SetupLockedBanner() {
    // Empty for an unlocked hero, and for a locked one who has no line to show; the banner is
    // hidden in both cases.
    const std::string text = _hero.IsUnlocked().Value() ? "" : DescribeUnlock(_hero.Data(), _offers, _currencies);
    _view.Banner->SetActive(!text.empty());
    _view.BannerText->SetText(text);
}

void HeroOverviewItemPresenter::UpdateTutorialHint() {
    const HeroId id = _hero.Id();
    const bool isWanted =
        (_tutorial[TutorialStepId::UnlockHero].Active().Value() && id == TutorialHero) ||
        (_tutorial[TutorialStepId::PromoteHero].Active().Value() && id == _heroes.PromoteHeroTutorialHeroId());
    // The hint leads to the tile, so it goes away once this hero is previewed and comes back if
    // the player moves to another during the step.
    _view.TutorialHint->SetActive(isWanted && _heroes.PreviewHeroId().Value() != id);
}

} // namespace brackwold
