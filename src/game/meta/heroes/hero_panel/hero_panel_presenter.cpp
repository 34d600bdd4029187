/*
 * Runs the hero panel around one value, the previewed hero's id. While the panel is open, a change
 * of that id clears everything bound to the last hero and sets up the header, the unlock part, the
 * three pages, notifications, hints and effects for the new one. Tabs, arrows and links are wired
 * once in InitializeView and last as long as the presenter. The current page and the drawers go
 * back to their defaults when the player leaves both this panel and the overview.
 */
#include "game/meta/heroes/hero_panel/hero_panel_presenter.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/meta/heroes/hero_panel/hero_panel_level_page.h"
#include "game/meta/heroes/hero_panel/hero_panel_rank_page.h"
#include "game/meta/heroes/hero_panel/hero_panel_skills_page.h"
#include "game/meta/heroes/hero_panel/hero_unlock_presenter.h"
#include "game/meta/heroes/views/hero_preview_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

class HeroesOverviewPanelView;
class HeroFactionsPanelView;
class StatsPanelView;

namespace {

constexpr float QuestBubbleSeconds = 5;

} // namespace

void HeroPanelPresenter::Initialize() {
    // The overview closing in order to bring up this panel is no exit, so that case is filtered
    // out and the page is kept.
    ForPanel<HeroesOverviewPanelView>(Panels().OnClosed())
        .Filter([this] { return Panels().NextOpenAndReturnPanel() != ViewType(); })
        .Subscribe([this] { ResetPages(); })
        .AddTo(Lifetime());
    // The mirror case: closing this panel over an open overview keeps the page, and closing it
    // without one resets.
    ForPanel<HeroPanelView>(Panels().OnClosed())
        .Filter([this] { return !Panels().IsOpen<HeroesOverviewPanelView>(); })
        .Subscribe([this] { ResetPages(); })
        .AddTo(Lifetime());
}

// The preview hero and the flag are both set before the panel opens, as OnBeforeOpen reads them.
// If the hero is already the previewed one, the id is left as it is.
void HeroPanelPresenter::ShowHero(const IHeroModel& hero, bool openAndReturn, bool emphasizeUnlock) {
    if (_heroes.PreviewHeroId().Value() != hero.Id())
        _heroes.SetPreviewHero(hero.Id());
    _emphasizesUnlock = emphasizeUnlock;
    if (openAndReturn)
        Panels().OpenAndReturn<HeroPanelView>();
    else
        Open();
}

void HeroPanelPresenter::InitializeView() {
    HeroPanelView& view = View();
    // The pages belong to Lifetime(), and the vector merely points at them. They are made once and
    // then handed one hero after another.
    _pages = {&_container.CreateIn<HeroPanelLevelPagePresenter>(Lifetime(), *view.LevelPage),
              &_container.CreateIn<HeroPanelRankPagePresenter>(Lifetime(), *view.RankPage),
              &_container.CreateIn<HeroPanelSkillsPagePresenter>(Lifetime(), *view.SkillsPage)};
    SetupTabs();

    view.PreviousButton->OnButtonClicked().Subscribe([this] { PageBy(-1); }).AddTo(Lifetime());
    view.NextButton->OnButtonClicked().Subscribe([this] { PageBy(1); }).AddTo(Lifetime());
    view.FactionButton->OnButtonClicked()
        .Subscribe([this] { Panels().Open<HeroFactionsPanelView>(); })
        .AddTo(Lifetime());
    view.QuestButton->OnButtonClicked()
        .Subscribe([&view] { view.QuestBubble->Trigger(QuestBubbleSeconds); })
        .AddTo(Lifetime());
    view.StatsButton->OnButtonClicked()
        .Subscribe([this] {
            // Set before the stats panel opens, so that the panel finds the preview hero selected
            // as its source.
            _heroes.SetUsePreviewHeroStats(true);
            Panels().Open<StatsPanelView>();
        })
        .AddTo(Lifetime());
}

void HeroPanelPresenter::OnBeforeOpen() {
    _heroes.PreviewHeroId()
        .Subscribe([this](HeroId id) { SetupViewForHero(_heroes.GetHero(id)); })
        .AddTo(OpenDisposer());
    // _heroLifetime hangs on Lifetime() and not on the opening, so without this the last hero's
    // subscriptions would go on updating a closed panel.
    OpenDisposer().OnDisposal([this] { _heroLifetime.Clear(); });
    // The exchange uses the request up, so a later opening without ShowHero doesn't emphasize
    // again. The token comes from the hero's lifetime, which is cleared on paging and on closing,
    // and it is taken after the subscription above, whose handler clears that lifetime.
    if (std::exchange(_emphasizesUnlock, false))
        View().EmphasizeUnlockButtons(_heroLifetime.Token()).Forget();
}

void HeroPanelPresenter::SetupTabs() {
    _currentPage.Subscribe([this](HeroPanelPageType page) { View().ShowPage(page); }).AddTo(Lifetime());
    for (const HeroPanelPageType page : EnumValues<HeroPanelPageType>()) {
        ReactiveToggle& tab = *View().TabOf(page).Tab;
        // Rank and skills share one unlock chapter. If it is 5, a player in chapter 4 finds both
        // tabs grey and gets a toast on tapping them, while the level tab needs chapter 0.
        const int unlockChapter = page == HeroPanelPageType::Level ? 0 : _unlocks.HeroesStarRankUnlockChapter;
        // A switch of tabs also turns the old one off; IfTrue drops that event, so the page is set
        // by the tab that was turned on.
        tab.OnValueChanged().IfTrue().Subscribe([this, page] { _currentPage.Set(page); }).AddTo(Lifetime());
        tab.OnToggleClickedNonInteractable()
            .Subscribe([this, unlockChapter] { _toaster.Show(Formatter::ReachChapter(unlockChapter)); })
            .AddTo(Lifetime());
        _progress.Normal()
            .CurrentChapter()
            .Subscribe([&tab, unlockChapter](int chapter) { tab.SetInteractable(chapter >= unlockChapter); })
            .AddTo(Lifetime());
    }
}

void HeroPanelPresenter::SetupViewForHero(IHeroModel& hero) {
    HeroPanelView& view = View();
    // Comes first: the old hero's subscriptions write to the same widgets and would otherwise
    // compete with the new ones.
    _heroLifetime.Clear();
    view.Hero->SetHero(hero.Data());
    view.HeroName->SetText(hero.Data().Name());
    view.FactionButton->SetIcon(_factions.Factions.GetValue(hero.Faction()).Icon);
    hero.IsUnlocked()
        .Subscribe([&view](bool isUnlocked) {
            view.UnlockGroup->SetActive(!isUnlocked);
            view.StatsButton->SetVisible(isUnlocked);
        })
        .AddTo(_heroLifetime);
    _quests.OpenQuestForHero(hero.Id())
        .Subscribe([&view](const std::string& quest) {
            view.QuestButton->SetVisible(!quest.empty());
            view.QuestBubble->SetText(quest);
        })
        .AddTo(_heroLifetime);

    _container.CreateIn<HeroUnlockPresenter>(_heroLifetime, view, hero);
    // Each page is set up, hidden or not, so changing tabs needs no further work.
    for (HeroPanelPagePresenter* page : _pages)
        page->ShowHero(hero, _heroLifetime);
    SetupNotifications(hero);
    SetupTutorialHints(hero);
    SetupUpgradeEffect(hero);
}

void HeroPanelPresenter::SetupNotifications(const IHeroModel& hero) {
    // Used within this call only, which is why it may capture by reference; the subscription
    // inside keeps just the tab, which belongs to the view. A grey tab shows no mark even if the
    // hero could improve there.
    const auto notify = [&](HeroPanelPageType page, const Observable<bool>& canImprove) {
        HeroPanelTabView& tab = View().TabOf(page);
        CombineLatestValuesAreAllTrue({hero.IsUnlocked(), canImprove})
            .Subscribe([&tab](bool shows) { tab.Notification->SetActive(shows && tab.Tab->Interactable()); })
            .AddTo(_heroLifetime);
    };
    notify(HeroPanelPageType::Level, hero.CanUpgradeLevel());
    notify(HeroPanelPageType::Rank, CombineLatestValuesIsAnyTrue({hero.CanPromote(), hero.CanRankUp()}));
    notify(HeroPanelPageType::Skills, hero.CanUpgradeAnyCoreSkill());
}

void HeroPanelPresenter::SetupTutorialHints(const IHeroModel& hero) {
    _tutorial[TutorialStepId::UnlockHero]
        .Active()
        .Subscribe(
            [this, &hero](bool isActive) { View().UnlockHint->SetActive(isActive && hero.Id() == TutorialHero); })
        .AddTo(_heroLifetime);
    // Points the way to the rank tab, so it goes out once that page is open. The rank page has a
    // hint of its own for the same lesson.
    const auto pointsAtRank = [this, &hero](bool isActive, HeroPanelPageType page) {
        return isActive && page != HeroPanelPageType::Rank && hero.Id() == _heroes.PromoteHeroTutorialHeroId();
    };
    CombineLatest(pointsAtRank, _tutorial[TutorialStepId::PromoteHero].Active(), _currentPage)
        .Subscribe([this](bool shows) { View().PromoteHint->SetActive(shows); })
        .AddTo(_heroLifetime);
}

// Pairwise gives the previous and the new value. Zero is dropped before pairing, so a level going
// from 0 to 1 makes no pair and plays nothing, while 1 to 2 does. Promotion levels have no such
// filter, so their step from 0 to 1 plays.
void HeroPanelPresenter::SetupUpgradeEffect(const IHeroModel& hero) {
    // A fall, such as from 5 to 1, stays silent.
    const auto isRise = [](const std::pair<int, int>& levels) { return levels.second > levels.first; };
    Merge(hero.Level().Filter([](int level) { return level > 0; }).Pairwise(), hero.PromotionLevel().Pairwise())
        .Filter(isRise)
        .Subscribe([this] {
            View().Hero->PlayLevelUpParticles();
            _audio.PlaySfx(SfxClipType::LevelUp);
            _vibration.Vibrate(VibrationType::Pop);
        })
        .AddTo(_heroLifetime);
}

// Changes the id and nothing else; the subscription from OnBeforeOpen redraws the panel.
void HeroPanelPresenter::PageBy(int direction) {
    _heroes.SetPreviewHero(_heroes.GetAdjacentHeroIdInReleaseOrder(_heroes.PreviewHeroId().Value(), direction, false));
}

// Does no harm before InitializeView, when there are no pages yet. Afterwards the rank page reads
// its hero here, so a hero must have been shown by then.
void HeroPanelPresenter::ResetPages() {
    _currentPage.Set(HeroPanelPageType::Level);
    for (HeroPanelPagePresenter* page : _pages)
        page->ResetSidePanelChanges();
}

} // namespace brackwold
