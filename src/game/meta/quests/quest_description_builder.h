#pragma once

#include "base/inject/inject.h"
#include "base/math/color.h"
#include "game/meta/quests/quest_goal_type.h"

#include <string>

namespace brackwold {

class IHeroFeatureModel;
class IQuestModel;
struct AreaConfig;
struct PowerUpsConfig;

/// Words quests. A goal's texts are `quest_<goal>_description` and `quest_<goal>_short_description`, in which {0} is
/// the number and {1} the weapon, hero or area. With `_once` appended, a text serves for the number 1; a text that
/// shows the number takes the form of it (`.one`).
class QuestDescriptionBuilder {
public:
    static constexpr Color Highlight = Color::FromRgb(0xffeb04);

    static std::string TermOf(QuestGoalType goal, bool isShort);

    std::string Describe(const IQuestModel& quest, Color color = Highlight) const;
    /// After the name of the quest's set.
    std::string DescribeWithType(const IQuestModel& quest, Color color) const;
    /// Short, and with the progress so far while there is any to make.
    std::string DescribeProgress(const IQuestModel& quest) const;

private:
    std::string Fill(const IQuestModel& quest, std::string term, const std::string& number, Color color) const;
    int NumberOf(const IQuestModel& quest) const;
    std::string SubjectName(const IQuestModel& quest) const;

    const AreaConfig& _areas = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    IHeroFeatureModel& _heroes = Inject();
};

} // namespace brackwold
