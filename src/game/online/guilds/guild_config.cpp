/*
 * Looks up authored guild data by numbers that may lie outside the lists. Banner lookups wrap
 * round their list, gift settings clamp to theirs, and IsValidBanner alone judges an index
 * strictly.
 */
#include "game/online/guilds/guild_config.h"

#include <algorithm>

namespace brackwold {

namespace {

// For an empty list the reference is to a static default, so it never dangles.
template <typename T>
const T& Wrapped(const std::vector<T>& list, int index) {
    static const T none{};
    return list.empty() ? none : list[BannerIndex(index, list.size())];
}

bool Inside(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace

int BannerIndex(int index, std::size_t count) {
    if (count == 0)
        return 0;
    // Signed and wide: with an unsigned count a negative index would turn into a huge one. For 5
    // entries, -1 gives -1, then 4, then 4; 7 gives 2, then 7, then 2.
    const auto size = static_cast<long long>(count);
    return static_cast<int>(((index % size) + size) % size);
}

const GuildBannerFrameSettings& GuildConfig::GetBannerFrameSettings(int frameId) const {
    return Wrapped(BannerFrames, frameId);
}

Color GuildConfig::GetBannerFrameColor(int colorId) const {
    return Wrapped(BannerFrameColors, colorId);
}

const SpriteRef& GuildConfig::GetBannerPattern(int patternId) const {
    return Wrapped(BannerPatterns, patternId);
}

Color GuildConfig::GetBannerPatternColor(int colorId) const {
    return Wrapped(BannerPatternColors, colorId);
}

const SpriteRef& GuildConfig::GetBannerIcon(int iconId) const {
    return Wrapped(BannerIcons, iconId);
}

GiftRequestSettings GuildConfig::GetGiftRequestSettings(int chapter) const {
    if (GiftRequestPerChapter.empty())
        return {};
    const int last = static_cast<int>(GiftRequestPerChapter.size()) - 1;
    // With 3 entries, chapter 2 takes index 1, chapter 9 index 2 and chapter 0 index 0.
    return GiftRequestPerChapter[std::clamp(chapter - 1, 0, last)];
}

bool GuildConfig::IsValidBanner(const GuildBannerData& banner) const {
    return Inside(banner.Frame, BannerFrames.size()) && Inside(banner.FrameColor, BannerFrameColors.size()) &&
           Inside(banner.BgPattern, BannerPatterns.size()) && Inside(banner.BgColor, BannerPatternColors.size()) &&
           Inside(banner.Icon, BannerIcons.size());
}

} // namespace brackwold
