/*
 * Turns a guild's five banner indices into sprites and colours through the guild configuration,
 * and hands each to its image; the league badge and its number are passed over when the template
 * has none.
 */
#include "game/online/guilds/banner/guild_banner_view.h"

#include "game/ui/format/number_formatter.h"

#include <algorithm>
#include <string>

namespace brackwold {

void GuildBannerView::SetBanner(const GuildBannerData& banner) {
    // One frame index picks the outline, the mask and the shadow together.
    const GuildBannerFrameSettings& frame = _config.GetBannerFrameSettings(banner.Frame);
    Frame(frame.FrameSprite);
    Mask(frame.MaskSprite);
    Shadow(frame.ShadowSprite);
    FrameMaterial(_config.GetBannerFrameColor(banner.FrameColor));
    Pattern(_config.GetBannerPattern(banner.BgPattern));
    PatternColor(_config.GetBannerPatternColor(banner.BgColor));
    Icon(_config.GetBannerIcon(banner.Icon));
}

void GuildBannerView::SetLeague(int league) {
    if (_league)
        _league->SetText(Formatter::Amount(std::max(1, league)));
}

void GuildBannerView::SetLeagueVisible(bool visible) {
    if (_leagueBadge)
        _leagueBadge->SetActive(visible);
}

} // namespace brackwold
