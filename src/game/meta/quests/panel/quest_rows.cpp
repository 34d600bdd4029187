/*
 * Takes a row from the pool, hands it to a new presenter together with the quest, and ties both to
 * the caller's disposer.
 */
#include "game/meta/quests/panel/quest_rows.h"

#include "base/inject/container.h"
#include "engine/scene/i_view_pool.h"
#include "game/meta/quests/panel/quest_item_presenter.h"
#include "game/meta/quests/panel/quests_panel_view.h"

namespace brackwold {

Node& QuestRows::Spawn(QuestPtr quest, Node& parent, IDisposer& disposer) {
    QuestsItemView& row = _rows.Spawn(disposer, &parent);
    _container.CreateIn<QuestItemPresenter>(disposer, row, std::move(quest));
    return row.GetNode();
}

} // namespace brackwold
