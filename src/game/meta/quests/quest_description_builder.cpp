/*
 * Turns a quest into localised, coloured text. The public methods choose a term and the wording of
 * the number, and Fill translates the term and inserts the number and the subject's name. NumberOf
 * and SubjectName both read the quest's seed according to SubjectOf, so they have to agree with
 * how QuestChooserModel drew it.
 */
#include "game/meta/quests/quest_description_builder.h"

#include "base/format/format_text.h"
#include "base/format/number_format.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

std::string NameOf(QuestType type) {
    if (type == QuestType::MegaLuckyWheel)
        return ScriptLocalization::mega_lucky_wheel_name();
    return type == QuestType::Daily ? ScriptLocalization::daily() : ScriptLocalization::weekly();
}

} // namespace

std::string QuestDescriptionBuilder::TermOf(QuestGoalType goal, bool isShort) {
    return fmt::format("quest_{}_{}description", goal, isShort ? "short_" : "");
}

std::string QuestDescriptionBuilder::Describe(const IQuestModel& quest, Color color) const {
    return Fill(quest, TermOf(quest.Data().GoalType, false), Formatter::Amount(NumberOf(quest)), color);
}

std::string QuestDescriptionBuilder::DescribeWithType(const IQuestModel& quest, Color color) const {
    return Colorize(NameOf(quest.QuestType()), color) + ": " + Describe(quest, color);
}

std::string QuestDescriptionBuilder::DescribeProgress(const IQuestModel& quest) const {
    const QuestGoalType goal = quest.Data().GoalType;
    // A goal with binary progress shows its plain number, as a count such as 3 out of 10 would
    // mean nothing there.
    const std::string number = HasBinaryProgress(goal) ? Formatter::Amount(NumberOf(quest))
                                                       : Formatter::XoutY(quest.Progress().Value(), quest.Target());
    // Falls back to the full description when the goal has no short one.
    return Fill(quest, TermOf(goal, HasTranslation(TermOf(goal, true))), number, Highlight);
}

std::string QuestDescriptionBuilder::Fill(const IQuestModel& quest, std::string term, const std::string& number,
                                          Color color) const {
    // Tested on the number itself, not on its wording, so progress of 0 out of 1 also takes this
    // text.
    if (NumberOf(quest) == 1 && HasTranslation(term + "_once"))
        term += "_once";
    // The plural form follows the whole number, even where the text inserted is progress: 1 out of
    // 5 takes the form for 5.
    return FormatText(TranslateCounted(term, NumberOf(quest)), Colorize(number, color),
                      Colorize(SubjectName(quest), color));
}

int QuestDescriptionBuilder::NumberOf(const IQuestModel& quest) const {
    const QuestGoalType goal = quest.Data().GoalType;
    switch (SubjectOf(goal)) {
    // The number of chapters is also the number of the area's last chapter.
    case QuestSubject::Area: return _areas.GetAreaData(static_cast<AreaType>(quest.RandomSeed())).ChaptersInArea;
    // The seed counts chapters across areas, while the text gives the number within its area.
    case QuestSubject::HardChapter: return _areas.GetChapterNumberInArea(quest.RandomSeed());
    // For binary goals the configured target is the threshold to name, such as a level to reach;
    // the others name the total that progress is measured against.
    default: return HasBinaryProgress(goal) ? quest.Data().Target : quest.Target();
    }
}

std::string QuestDescriptionBuilder::SubjectName(const IQuestModel& quest) const {
    const int seed = quest.RandomSeed();
    switch (SubjectOf(quest.Data().GoalType)) {
    case QuestSubject::Weapon: return _powerUps.GetWeaponConfig(static_cast<WeaponId>(seed)).Name();
    case QuestSubject::Hero: return _heroes.GetHero(static_cast<HeroId>(seed)).Data().Name();
    case QuestSubject::Area: return _areas.GetAreaData(static_cast<AreaType>(seed)).Name();
    // Here the seed is a chapter, not an area, so it is passed as a plain integer to find the area
    // that contains it.
    case QuestSubject::HardChapter: return _areas.GetAreaData(seed).Name();
    case QuestSubject::None: break;
    }
    // Goals without a subject still pass an empty second argument to the text.
    return {};
}

} // namespace brackwold
