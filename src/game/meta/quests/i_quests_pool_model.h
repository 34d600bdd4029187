#pragma once

#include "base/reactive/observable.h"
#include "game/meta/quests/quest_type.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class IQuestTypeModel;

/// The player's current quests.
class IQuestsPoolModel {
public:
    virtual ~IQuestsPoolModel() = default;

    virtual IQuestTypeModel& QuestsOf(QuestType type) const = 0;

    /// Whether an unfinished daily, weekly or lucky-wheel quest asks for that very weapon.
    virtual bool HasOpenQuestFor(WeaponId weaponId) const = 0;

    /// The description of an unfinished quest that names this hero, or an empty text. It starts with that of the
    /// moment.
    virtual Observable<std::string> OpenQuestForHero(HeroId hero) const = 0;
};

/// For the developer options: finish a quest, or draw a new batch, of one type.
class ICheatQuestsModel {
public:
    virtual ~ICheatQuestsModel() = default;

    /// The first quest that is neither completed nor claimed gets its whole target; with none, nothing happens.
    virtual void CompleteNext(QuestType type) = 0;
    /// A new batch, dated today, replaces the current one, whose rewards are collected first as at a reset.
    virtual void SpawnNewQuests(QuestType type) = 0;
};

} // namespace brackwold
