/*
 * Derives the numbering of chapters from the order and lengths of the listed areas, and answers
 * lookups by chapter or by area type. Nothing is cached, so each query walks the list again. Areas
 * without chapters can still be found by type but are left out of the neighbour queries.
 */
#include "game/meta/chapters/area_config.h"

#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

std::string AreaData::Name() const {
    return Translate(LocaKey);
}

std::string AreaData::NameColorized() const {
    return Colorize(Name(), AreaHighlightColor);
}

int AreaConfig::LastChapter() const {
    int chapters = 0;
    for (const AreaData& area : AreaList)
        chapters += area.ChaptersInArea;
    return chapters;
}

std::vector<AreaType> AreaConfig::AreasInOccurence() const {
    std::vector<AreaType> types;
    for (const AreaData& area : AreaList) {
        if (area.ChaptersInArea > 0)
            types.push_back(area.Type);
    }
    return types;
}

std::vector<AreaType> AreaConfig::GetAreasUntil(AreaType areaInclusive) const {
    // Drops areas from the end until the wanted one is last. An area that is unlisted or has no
    // chapters leaves the list empty.
    std::vector<AreaType> types = AreasInOccurence();
    while (!types.empty() && types.back() != areaInclusive)
        types.pop_back();
    return types;
}

const AreaData& AreaConfig::GetAreaData(int chapter) const {
    // With areas of 10 and 15 chapters, chapter 12 leaves 2 after the first area and -13 after the
    // second, which is returned. The outer max keeps the start at 1, so an area with no chapters
    // is never chosen and a campaign without chapters ends in the throw.
    int left = std::max(1, std::min(chapter, LastChapter()));
    for (const AreaData& area : AreaList) {
        left -= area.ChaptersInArea;
        if (left <= 0)
            return area;
    }
    throw std::out_of_range("No area has a chapter");
}

const AreaData& AreaConfig::GetAreaData(AreaType area) const {
    const auto found = std::ranges::find(AreaList, area, &AreaData::Type);
    if (found == AreaList.end())
        throw std::out_of_range(fmt::format("The area {} is not listed", area));
    return *found;
}

AreaType AreaConfig::GetNextArea(AreaType area) const {
    const std::vector<AreaType> types = AreasInOccurence();
    // The number of areas up to this one is also the index of the next. Of three areas, the second
    // gives index 2 and the last gives min(3, 2) = 2, itself. An area without chapters gives index
    // 0, the first.
    return types.at(std::min(GetAreasUntil(area).size(), types.size() - 1));
}

AreaType AreaConfig::GetPreviousArea(AreaType area) const {
    const std::vector<AreaType> until = GetAreasUntil(area);
    return until.size() < 2 ? GetAreaType(1) : until[until.size() - 2];
}

int AreaConfig::GetChapterNumberInArea(int chapter) const {
    if (chapter < 1 || chapter > LastChapter())
        return chapter;
    // Number 0 in an area yields the count of chapters before it: chapter 12 behind an area of 10
    // becomes 2.
    return chapter - GetGlobalChapterNumberFromChapterNumberInArea(GetAreaType(chapter), 0);
}

bool AreaConfig::LastChapterOfArea(int chapter) const {
    return GetChapterNumberInArea(chapter) == GetAreaData(chapter).ChaptersInArea;
}

int AreaConfig::GetGlobalChapterNumberFromChapterNumberInArea(AreaType area, int chapterNumberInArea) const {
    int before = 0;
    for (const AreaData& each : AreaList) {
        if (each.Type == area)
            return before + chapterNumberInArea;
        before += each.ChaptersInArea;
    }
    // An unlisted area gives the total of all chapters, and the number in the area is ignored.
    return before;
}

int AreaConfig::GetNextAreaFirstChapterOrLastChapterCurrentArea(int highestUnlockedChapter) const {
    const AreaData& area = GetAreaData(highestUnlockedChapter);
    // One past the area's last number is the next area's first chapter. With areas of 10 and 15,
    // chapter 4 gives 11, and chapter 12 gives min(26, 25) = 25.
    return std::min(GetGlobalChapterNumberFromChapterNumberInArea(area.Type, area.ChaptersInArea + 1), LastChapter());
}

const LevelDynamicHazardModifierSettings* AreaConfig::TryGetDynamicHazardModifier(AreaType area, bool isHard,
                                                                                  LevelDynamicHazardType type) const {
    const AreaData& data = GetAreaData(area);
    return (isHard ? data.HardModifiers : data.NormalModifiers).TryGetDynamicHazard(type);
}

} // namespace brackwold
