#pragma once

#include "base/inject/inject.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

namespace brackwold {

class ItemCatalog;
class QuestDescriptionBuilder;
class QuestRouter;
class QuestsItemView;

/// Keeps one row in step with its quest. Create it with `CreateIn`, for as long as the row is shown.
class QuestItemPresenter {
public:
    QuestItemPresenter(QuestsItemView& view, QuestPtr quest);

private:
    void Refresh();

    QuestsItemView& _view;
    QuestPtr _quest;
    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    const QuestConfig& _config = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    QuestDescriptionBuilder& _descriptions = Inject();
    QuestRouter& _router = Inject();
};

} // namespace brackwold
