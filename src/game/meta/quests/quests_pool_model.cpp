/*
 * Creates the daily, weekly and wheel sets, starts them at the first scene initialised after the
 * intro tutorial, and answers questions across them. Lookups for a weapon or hero go through
 * FindOpenQuest, which searches the sets in a fixed order. The cheats use the same progress and
 * reset paths as normal play.
 */
#include "game/meta/quests/quests_pool_model.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/quests/quest_description_builder.h"
#include "game/meta/quests/quest_type_model.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/ui/format/colors.h"

namespace brackwold {

// The sets exist from here on but stay empty until Start, so QuestsOf can be called early.
QuestsPoolModel::QuestsPoolModel() {
    const auto add = [this](QuestType type, QuestsTypeSavegame& savegame, const IResetStrategy& strategy) {
        _sets.Add(type, &_container.Create<QuestTypeModel>(type, savegame, strategy));
    };
    add(QuestType::Daily, _savegame.Daily, _daily);
    add(QuestType::Weekly, _savegame.Weekly, _weekly);
    // The wheel's quests follow the daily reset too, whether or not the wheel is active.
    add(QuestType::MegaLuckyWheel, _savegame.MegaLuckyWheel, _daily);
}

// The filter stands before First, so scenes initialised during the tutorial do not use up the
// single start.
void QuestsPoolModel::Initialize() {
    // A scene is initialised after every scope under it, the heroes and all that quests are drawn from included, and
    // the savegame scope never begins without a scene to follow.
    _scenes.OnSceneInitialized()
        .Filter([this] { return _tutorial.IntroTutorialCompleted(); })
        .First()
        .Subscribe([this] {
            // The week comes first, so that it counts a day that is finished as it is collected.
            for (const QuestType type : {QuestType::Weekly, QuestType::Daily, QuestType::MegaLuckyWheel})
                _sets.GetValue(type)->Start();
        })
        .AddTo(_disposer);
}

IQuestTypeModel& QuestsPoolModel::QuestsOf(QuestType type) const {
    return *_sets.GetValue(type);
}

void QuestsPoolModel::CompleteNext(QuestType type) {
    for (const QuestPtr& quest : QuestsOf(type).Quests()) {
        if (!quest->IsCompleted().Value() && !quest->IsClaimed().Value()) {
            // Adding the whole target is enough from any progress, as the sum is capped: 3 of 10
            // plus 10 gives 10.
            quest->AddToProgress(static_cast<float>(quest->Target()));
            return;
        }
    }
}

void QuestsPoolModel::SpawnNewQuests(QuestType type) {
    _sets.GetValue(type)->Reset();
}

bool QuestsPoolModel::HasOpenQuestFor(WeaponId weaponId) const {
    return FindOpenQuest(QuestSubject::Weapon, static_cast<int>(weaponId)) != nullptr;
}

Observable<std::string> QuestsPoolModel::OpenQuestForHero(HeroId hero) const {
    std::vector<Observable<Unit>> changes;
    // A completed quest becomes claimable, so the claimable count tells when a hero's quest has
    // closed. A new batch is watched separately, as it may leave that count unchanged.
    for (const auto& [type, set] : _sets)
        changes.push_back(Merge(set->OnBatchChanged(), set->ClaimableQuestCount().Changes().AsUnit()));
    // StartWith gives a first answer without waiting for a change. No open quest gives an empty
    // string.
    return Merge(changes).StartWith().Map([this, hero] {
        const QuestPtr quest = FindOpenQuest(QuestSubject::Hero, static_cast<int>(hero));
        return quest ? _descriptions.DescribeWithType(*quest, Colors::AllHeroesHighlight) : std::string();
    });
}

QuestPtr QuestsPoolModel::FindOpenQuest(QuestSubject subject, int seed) const {
    for (const QuestType type : {QuestType::Daily, QuestType::MegaLuckyWheel, QuestType::Weekly}) {
        if (type == QuestType::MegaLuckyWheel && !_wheel.IsActive().Value())
            continue;
        for (const QuestPtr& quest : QuestsOf(type).Quests()) {
            if (!quest->IsCompleted().Value() && SubjectOf(quest->Data().GoalType) == subject &&
                quest->RandomSeed() == seed)
                return quest;
        }
    }
    return nullptr;
}

} // namespace brackwold
