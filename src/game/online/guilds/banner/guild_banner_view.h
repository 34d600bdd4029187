#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_config.h"

namespace brackwold {

/// A guild's banner wherever a guild is shown: the shadow, the pattern clipped by the frame's mask, the frame's
/// outline and the emblem, each drawn from the guild configuration by one of the banner's five indices. A template
/// may leave out the league badge.
class GuildBannerView final : public Component {
public:
    /// Any index names an entry: the configuration wraps it round its list, negative ones too.
    void SetBanner(const GuildBannerData& banner);
    /// Shows at least 1.
    void SetLeague(int league);
    void SetLeagueVisible(bool visible);

    void Frame(const SpriteRef& sprite) { _frame->SetSprite(sprite); }
    void Mask(const SpriteRef& sprite) { _mask->SetSprite(sprite); }
    void Shadow(const SpriteRef& sprite) { _shadow->SetSprite(sprite); }
    void Pattern(const SpriteRef& sprite) { _pattern->SetSprite(sprite); }
    void Icon(const SpriteRef& sprite) { _icon->SetSprite(sprite); }
    void FrameMaterial(Color color) { _frame->SetColor(color); }
    void PatternColor(Color color) { _pattern->SetColor(color); }

private:
    const IGuildConfig& _config = Inject();
    Image* _frame = nullptr;
    Image* _mask = nullptr;
    Image* _shadow = nullptr;
    Image* _pattern = nullptr;
    Image* _icon = nullptr;
    IfPresent<Node> _leagueBadge;
    IfPresent<Label> _league;

public:
    COMPONENT(GuildBannerView, _frame, _mask, _shadow, _pattern, _icon, _leagueBadge, _league);
};

} // namespace brackwold
