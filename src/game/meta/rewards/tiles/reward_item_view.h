#pragma once

#include "base/math/color.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"
#include "game/meta/equipment/equipment_rarity.h"

namespace brackwold {

class HeroShardView;
class Image;
class Label;
class ReactiveButton;
class SpeechBubbleView;
struct ItemData;
struct SpritesConfig;

/// One reward as a tile, which names itself when tapped: `<meta.rewards.tile size="160"/>`.
class RewardItemView final : public Component {
public:
    /// All that a tile says about an item: its icon or card, its rarity, the amount, and the name as its tooltip.
    void ShowItem(const ItemData& item, std::int64_t amount);

    void SetIcon(const SpriteRef& icon);
    /// Mostly the amount.
    void SetTitle(const std::string& title);
    /// A tag on the top edge, which an empty text hides.
    void SetSubtitle(const std::string& subtitle);
    void SetTooltip(const std::string& tooltip);
    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { SetActive(visible); }
    void SetIconAndBackgroundEnabled(bool enabled);
    /// Also brings back the default background.
    void SetPremium(bool isPremium);
    void SetDefaultBackground();
    void SetRarity(EquipmentRarity rarity);
    void SetBlackAndWhite(bool isGrey);
    /// Opens the tooltip towards the left, or else towards the right.
    void SetFlipped(bool isFlipped);
    /// Hides it if it is showing.
    void ShowTooltip();
    void HideTooltip();

    Image& IconImage() const { return *_icon; }
    HeroShardView& ShardView() const { return *_shardCard; }

private:
    void Awake() override;

    const SpritesConfig& _sprites = Inject();

    ReactiveButton* _button = nullptr;
    Image* _background = nullptr;
    Image* _icon = nullptr;
    Label* _title = nullptr;
    Node* _subtitleGroup = nullptr;
    Label* _subtitle = nullptr;
    Node* _premiumGroup = nullptr;
    SpeechBubbleView* _tooltip = nullptr;
    HeroShardView* _shardCard = nullptr;

    COMPONENT(RewardItemView, _button, _background, _icon, _title, _subtitleGroup, _subtitle, _premiumGroup, _tooltip,
              _shardCard);
};

} // namespace brackwold
