#pragma once

#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

class IDisposer;
class Node;

/// Quest rows for panels other than the quests panel, such as the mega wheel's quest page.
class IQuestRows {
public:
    virtual ~IQuestRows() = default;

    /// A row for the quest at the end of the parent, kept in step with the quest until the disposer ends.
    virtual Node& Spawn(QuestPtr quest, Node& parent, IDisposer& disposer) = 0;
};

} // namespace brackwold
