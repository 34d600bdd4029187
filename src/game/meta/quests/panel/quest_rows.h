#pragma once

#include "base/inject/inject.h"
#include "game/meta/quests/panel/i_quest_rows.h"

namespace brackwold {

class Container;
class QuestsItemView;
template <typename T>
class IViewPool;

/// Rows from the quests panel's own pool, each with its presenter.
class QuestRows final : public IQuestRows {
public:
    Node& Spawn(QuestPtr quest, Node& parent, IDisposer& disposer) override;

private:
    Container& _container = Inject();
    IViewPool<QuestsItemView>& _rows = Inject();
};

} // namespace brackwold
