#pragma once

#include "base/records/named_enum.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HeroPanelLevelPageView;
class HeroPanelPageViewBase;
class HeroPanelRankPageView;
class HeroPanelSkillsPageView;
class HeroPreviewView;
class Label;
class ReactiveToggle;
class SpeechBubbleView;

NAMED_ENUM(HeroPanelPageType, Level, Rank, Skills);

/// One of the tabs at the foot of the hero panel.
class HeroPanelTabView final : public Component {
public:
    ReactiveToggle* Tab = nullptr;
    Node* Notification = nullptr;

    COMPONENT(HeroPanelTabView, Tab, Notification);
};

/// The screen of one hero, who steps aside for the drawers of the page on show.
class HeroPanelView final : public PanelView {
public:
    HeroPanelTabView& TabOf(HeroPanelPageType page) const { return *_tabs.at(static_cast<std::size_t>(page)); }
    /// Hides the other pages.
    void ShowPage(HeroPanelPageType page);
    Task<> EmphasizeUnlockButtons(CancellationToken token);

    HeroPreviewView* Hero = nullptr;
    Label* HeroName = nullptr;
    ReactiveButton* FactionButton = nullptr;
    ReactiveButton* StatsButton = nullptr;
    ReactiveButton* PreviousButton = nullptr;
    ReactiveButton* NextButton = nullptr;
    Node* UnlockGroup = nullptr;
    ReactiveButton* UnlockButton = nullptr;
    ReactiveButton* AlternativeUnlockButton = nullptr;
    Node* UnlockHint = nullptr;
    Node* PromoteHint = nullptr;
    ReactiveButton* QuestButton = nullptr;
    SpeechBubbleView* QuestBubble = nullptr;
    HeroPanelLevelPageView* LevelPage = nullptr;
    HeroPanelRankPageView* RankPage = nullptr;
    HeroPanelSkillsPageView* SkillsPage = nullptr;

private:
    void Update() override;

    /// In the order of the pages.
    std::vector<HeroPanelTabView*> _tabs;
    Widget* _heroAnchor = nullptr;
    const HeroPanelPageViewBase* _currentPage = nullptr;

    COMPONENT(HeroPanelView, Hero, HeroName, FactionButton, StatsButton, PreviousButton, NextButton, UnlockGroup,
              UnlockButton, AlternativeUnlockButton, UnlockHint, PromoteHint, QuestButton, QuestBubble, LevelPage,
              RankPage, SkillsPage, _tabs, _heroAnchor);
};

} // namespace brackwold
