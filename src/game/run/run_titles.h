#pragma once

#include <string>

namespace brackwold {

struct AreaConfig;

/// The area's name and the chapter's number in it, or else the name of the tutorial.
std::string ChapterTitle(const AreaConfig& areas, int chapter);

std::string AdventureTileName(bool isHard);

} // namespace brackwold
