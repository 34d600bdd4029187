/*
 * Turns a message's JSON into a medal and a medal into centred, outlined rich text. Create settles
 * whether the medal is valid by setting the mode or leaving it empty, and GetLocalizedAchievement
 * relies on that alone.
 */
#include "game/ui/format/achievement_medal_data.h"

#include "base/format/format_text.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

/// An event's chapter number ends in the two digits of its league.
constexpr int LeagueDigits = 100;
constexpr float MedalGrowth = 5;

struct AchievementMedalDTO {
    int Chapter = 0;
    std::string Mode;

    RECORD(AchievementMedalDTO, Chapter, Mode);
};

} // namespace

AchievementMedalData AchievementMedalData::Create(std::string_view text) {
    AchievementMedalData medal;
    RunGuarded("AchievementMedalDTO Creation Error", [&] {
        const auto content = ParseRecord<AchievementMedalDTO>(text);
        medal._chapter = content.Chapter;
        // The match is exact and case-sensitive. Any other Mode, including a missing one, leaves
        // _mode empty even though the chapter is already set, so the medal has no text.
        if (content.Mode == "Normal")
            medal._mode = GameMode::Normal;
        else if (content.Mode == "Hard")
            medal._mode = GameMode::Hard;
        else if (content.Mode == "Event")
            medal._mode = GameMode::Dungeon;
    });
    return medal;
}

std::string AchievementMedalData::GetLocalizedAchievement(const AreaConfig& areas,
                                                          const std::function<std::string(int)>& leagueName) const {
    if (!_mode)
        return {};
    const bool isHard = _mode == GameMode::Hard;
    // For an event, chapter 1203 gives league 3, since 1203 % 100 is 3. Otherwise the chapter is
    // looked up in the areas, for its area's name and its number within that area.
    std::string text =
        _mode == GameMode::Dungeon
            ? ScriptLocalization::dungeon_challenge() + " - " + leagueName(_chapter % LeagueDigits)
            : FormatText("{0} - {1}", areas.GetAreaData(_chapter).Name(), areas.GetChapterNumberInArea(_chapter));
    // Added before the colour, so that the prefix is coloured, enlarged and outlined with the
    // rest.
    if (isHard)
        text = ScriptLocalization::hard() + " - " + text;
    text = Colorize(text, isHard ? Colors::Hard : Colors::HighLightCloudSave);
    return "<align=center>" + AddOutLine(AddSize(text, MedalGrowth)) + "</align>";
}

} // namespace brackwold
