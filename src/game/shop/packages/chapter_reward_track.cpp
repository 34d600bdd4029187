#include "game/shop/packages/chapter_reward_track.h"

#include "engine/canvas/image.h"

#include <algorithm>

namespace brackwold::ChapterRewardTrack {

void ShowIcon(const std::vector<Image*>& icons, int index) {
    if (icons.empty())
        return;
    const auto shown = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(icons.size()) - 1));
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->SetActive(i == shown);
}

} // namespace brackwold::ChapterRewardTrack
