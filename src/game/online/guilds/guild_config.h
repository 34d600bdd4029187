#pragma once

#include "backend/protocol/social_messages.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"

#include <vector>

namespace brackwold {

/// The amounts of the three gifts that a member may ask the guild for, at one chapter.
struct GiftRequestSettings {
    int Scrolls = 0;
    int Orbs = 0;
    int Dust = 0;
    RECORD(GiftRequestSettings, Scrolls, Orbs, Dust);
};

/// One banner shape: its outline, the mask that clips the pattern to it, and its drop shadow.
struct GuildBannerFrameSettings {
    SpriteRef FrameSprite;
    SpriteRef MaskSprite;
    SpriteRef ShadowSprite;
    RECORD(GuildBannerFrameSettings, FrameSprite, MaskSprite, ShadowSprite);
};

/// What guilds take from authored data. A banner is five indices into the five banner lists; every lookup wraps its
/// index round its list, so any index names an entry. The chat length, gift cooldown and leader inactivity live in
/// remote values; the copies here are their defaults' record and nothing reads them.
struct GuildConfig {
    std::vector<GuildBannerFrameSettings> BannerFrames;
    /// The tint of the frame's outline.
    std::vector<Color> BannerFrameColors;
    std::vector<SpriteRef> BannerPatterns;
    std::vector<Color> BannerPatternColors;
    std::vector<SpriteRef> BannerIcons;
    int MaxGuildChatMessages = 0;
    int RequestGiftCooldownInHours = 0;
    int GuildMaxInactiveDaysLeader = 0;
    /// Paid once the backend has made the guild.
    ItemDto CreateGuildCost;
    /// What a member gets for claiming a pass gift from the chat, and a donor for helping.
    ItemList BattlePassGiftReward;
    ItemList GiftSendReward;
    /// Entry n - 1 serves chapter n; chapters past the list take its last entry.
    std::vector<GiftRequestSettings> GiftRequestPerChapter;
    ItemDto RandomScrollsItem;
    ItemDto OrbsItem;
    ItemDto DustItem;
    RECORD(GuildConfig, BannerFrames, BannerFrameColors, BannerPatterns, BannerPatternColors, BannerIcons,
           MaxGuildChatMessages, RequestGiftCooldownInHours, GuildMaxInactiveDaysLeader, CreateGuildCost,
           BattlePassGiftReward, GiftSendReward, GiftRequestPerChapter, RandomScrollsItem, OrbsItem, DustItem);

    const GuildBannerFrameSettings& GetBannerFrameSettings(int frameId) const;
    Color GetBannerFrameColor(int colorId) const;
    const SpriteRef& GetBannerPattern(int patternId) const;
    Color GetBannerPatternColor(int colorId) const;
    const SpriteRef& GetBannerIcon(int iconId) const;
    GiftRequestSettings GetGiftRequestSettings(int chapter) const;
    /// Whether every index of a banner lies inside its list, as the backend requires of a new or edited banner.
    bool IsValidBanner(const GuildBannerData& banner) const;
};

using IGuildConfig = GuildConfig;

/// The index that a banner index names in a list of that many entries: the non-negative remainder, so that a negative
/// index from another guild's document still names an entry. 0 for an empty list.
int BannerIndex(int index, std::size_t count);

} // namespace brackwold
