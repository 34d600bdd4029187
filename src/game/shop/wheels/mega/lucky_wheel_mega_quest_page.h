#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "engine/scene/component.h"
#include "game/meta/quests/i_quest_model.h"

#include <utility>
#include <vector>

namespace brackwold {

class ILuckyWheelMegaModel;
class IMegaLuckyWheelQuestPageModel;
class IQuestRows;
class IRewardTargetsService;
class Image;
class Node;
class ScrollView;
struct LuckyWheelBaseThemeConfig;

/// The mega wheel panel's page of quest rows, over the theme's background.
class LuckyWheelMegaQuestPageView final : public Component {
public:
    Node& Content() const;
    /// Where ticket rewards fly from this page.
    Node& QuestCurrencyTarget() const;
    void SetSprites(const LuckyWheelBaseThemeConfig& theme);
    /// Back to the first row.
    void ResetScroll();

private:
    ScrollView* _scroll = nullptr;
    Node* _content = nullptr;
    Node* _questCurrencyTarget = nullptr;
    Image* _background = nullptr;

    COMPONENT(LuckyWheelMegaQuestPageView, _scroll, _content, _questCurrencyTarget, _background);
};

/// Lists the wheel's quests: claimable first, then open, then claimed. The rows change their own looks as quests
/// progress and are claimed; they are put in order again each time the page is shown, and made anew for a new batch.
class LuckyWheelMegaQuestPagePresenter {
public:
    LuckyWheelMegaQuestPagePresenter(LuckyWheelMegaQuestPageView& view, IDisposer& disposer);

    /// Once, by the panel.
    void InitializeView();
    /// Each time the panel shows the page.
    void Open();

private:
    void Rebuild();

    LuckyWheelMegaQuestPageView& _view;
    IDisposer& _disposer;
    IMegaLuckyWheelQuestPageModel& _model = Inject();
    const ILuckyWheelMegaModel& _wheel = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IQuestRows& _rows = Inject();
    TransientDisposer _shownRows{_disposer};
    std::vector<std::pair<QuestPtr, Node*>> _rowsByQuest;
};

using ILuckyWheelMegaQuestPagePresenterFactory =
    IFactory<LuckyWheelMegaQuestPagePresenter&, LuckyWheelMegaQuestPageView&, IDisposer&>;

} // namespace brackwold
