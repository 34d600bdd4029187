/*
 * Gives the pages of the hero panel their common parts: the resource bar, the current hero, links
 * to other panels, and the wording for a level that has hit its rank's cap. ShowHero has to run
 * before anything reads Hero() or the cap texts, because the hero pointer starts out null.
 * Subscriptions made for a hero go to the disposer passed in, while links and taps last as long as
 * the presenter.
 */
#include "game/meta/heroes/hero_panel/hero_panel_page_presenter.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel/hero_panel_page_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class HeroSystemInfoPanelView;
class RunicPortalView;

HeroPanelPagePresenter::HeroPanelPagePresenter(HeroPanelPageViewBase& page) : _page(page) {
    IHudResourcesPresenterFactory& resourceBars = Inject();
    resourceBars.Create(*page.Resources, _disposer);
}

void HeroPanelPagePresenter::ShowHero(IHeroModel& hero, IDisposer& disposer) {
    // Stored before SetupViewForHero, which reads the hero back through Hero().
    _hero = &hero;
    hero.IsUnlocked()
        .Subscribe([this](bool isUnlocked) { _page.UnlockedGroup->SetActive(isUnlocked); })
        .AddTo(disposer);
    SetupViewForHero(disposer);
}

// The handler stays subscribed across changes of hero, so it should ask for Hero() when it runs
// rather than capture one.
void HeroPanelPagePresenter::OnAnyTap(const ReactiveButton& button, std::function<void()> handler) {
    Merge(button.OnButtonClicked(), button.OnButtonClickedNonInteractable())
        .Subscribe(std::move(handler))
        .AddTo(_disposer);
}

void HeroPanelPagePresenter::SetupLinks(const ReactiveButton& info, ReactiveButton& portal) {
    OnAnyTap(info, [this] { _panels.Open<HeroSystemInfoPanelView>(); });
    OnAnyTap(portal, [this] { _panels.Open<RunicPortalView>(); });
    _tutorial[TutorialStepId::EnterPortal]
        .State()
        .Subscribe([&portal](TutorialState state) { portal.SetVisible(state != TutorialState::Inactive); })
        .AddTo(_disposer);
}

bool HeroPanelPagePresenter::RanksAreLocked() const {
    // The unlock chapter itself counts as open: with a setting of 5, ranks are locked in chapter 4
    // and available in chapter 5.
    return _progress.Normal().CurrentChapter().Value() < _unlocks.HeroesStarRankUnlockChapter;
}

// Before ranks open, the cap of rank 0 is all there is: the button names no rank that the player cannot reach yet.
std::string HeroPanelPagePresenter::RankCapText(bool isFinalCap) const {
    // The final cap is tested first, so a maxed hero gets that text even while ranks are locked.
    if (isFinalCap)
        return ScriptLocalization::max_level();
    if (RanksAreLocked())
        return ScriptLocalization::max_hero_level();
    return FormatText(ScriptLocalization::hero_max_level_rank_x(), _hero->Rank().Value());
}

// Tests its cases in the same order as RankCapText, so the toast matches the button. Past the lock
// the button names the current rank and the toast the next: at rank 2 they say 2 and 3.
void HeroPanelPagePresenter::ExplainRankCap(bool isFinalCap) {
    if (isFinalCap)
        return _toaster.Show(ScriptLocalization::item_maxed_out());
    if (RanksAreLocked())
        return _toaster.Show(
            FormatText(Translate("hero_ranks_open_at_chapter_x"), _unlocks.HeroesStarRankUnlockChapter));
    _toaster.Show(FormatText(ScriptLocalization::hero_upgrade_to_star_rank_x(), _hero->Rank().Value() + 1));
}

} // namespace brackwold
