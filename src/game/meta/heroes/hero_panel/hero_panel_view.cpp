/*
 * Switches the pages of the hero panel, slides the hero to the place the current page asks for,
 * and draws the eye to the unlock buttons. ShowPage stores the page that Update then follows frame
 * by frame.
 */
#include "game/meta/heroes/hero_panel/hero_panel_view.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/meta/heroes/hero_panel/hero_panel_level_page.h"
#include "game/meta/heroes/hero_panel/hero_panel_rank_page.h"
#include "game/meta/heroes/hero_panel/hero_panel_skills_page.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"

namespace brackwold {

namespace {

constexpr float LerpSpeed = 16;
constexpr float EmphasisSeconds = 0.25f;
constexpr float EmphasisScale = 0.125f;
constexpr Punch Emphasis{.Vibrato = 2, .Elasticity = 0.5f};

} // namespace

void HeroPanelView::ShowPage(HeroPanelPageType page) {
    // Has to follow the order of HeroPanelPageType, whose value is the index: Level 0, Rank 1,
    // Skills 2.
    const std::array<HeroPanelPageViewBase*, 3> pages{LevelPage, RankPage, SkillsPage};
    _currentPage = pages.at(static_cast<std::size_t>(page));
    for (HeroPanelPageViewBase* each : pages)
        each->SetActive(each == _currentPage);
    // Set without notifying, so that showing a page from code does not come back as a tap on its
    // tab.
    TabOf(page).Tab->SetIsOnWithoutNotify(true);
}

Task<> HeroPanelView::EmphasizeUnlockButtons(CancellationToken token) {
    // Half a beat passes first, so the punches start at 0.125 and 0.375 seconds.
    co_await AwaitSeconds(EmphasisSeconds / 2, token);
    for (ReactiveButton* button : {UnlockButton, AlternativeUnlockButton}) {
        PunchScale(button->GetNode(), EmphasisScale, EmphasisSeconds, Emphasis);
        co_await AwaitSeconds(EmphasisSeconds, token);
    }
}

void HeroPanelView::Update() {
    if (!_currentPage)
        return;
    const float x = _heroAnchor->Offset().X;
    // Covers a share of the remaining way: 16/60, about 27%, in a frame at 60 per second. The
    // limit of 1 keeps frames longer than 1/16 second from overshooting.
    _heroAnchor->SetOffset({std::lerp(x, _currentPage->HeroPositionX(), std::min(DeltaTime() * LerpSpeed, 1.0f)), 0});
}

} // namespace brackwold
