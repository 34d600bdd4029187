/*
 * Draws one reward on a tile through small setters, each of which changes one aspect. ShowItem
 * calls them in a fixed order to describe a catalogue item; a caller may then overwrite single
 * parts, such as the title or the rarity. A hero card takes the place of the ordinary background
 * and title. Tapping the tile triggers its tooltip.
 */
#include "game/meta/rewards/tiles/reward_item_view.h"

#include "engine/text/label.h"
#include "game/economy/item_data.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/sprites_config.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

void RewardItemView::Awake() {
    _button->OnButtonClicked().Subscribe([this] { ShowTooltip(); }).AddTo(Lifetime());
}

// Sets the texts, icon, card and background, but leaves the grey state and the tooltip's direction
// to the caller.
void RewardItemView::ShowItem(const ItemData& item, std::int64_t amount) {
    const Formatter::ItemTexts texts = Formatter::GetItemDtoNameAndDescription(item, amount);
    const bool isCard = IsHeroCard(item.Item);
    SetIcon(item.Icon);
    // A card is given the amount itself through SetupView, so the tile's own title stays blank.
    SetTitle(isCard ? "" : texts.Description);
    SetTooltip(texts.Name);
    SetSubtitle({});
    // Has to come before SetRarity, because it puts the default background back and would wipe out
    // the rarity's.
    SetPremium(false);
    SetIconAndBackgroundEnabled(!isCard);
    _shardCard->SetActive(isCard);
    if (isCard)
        _shardCard->SetupView(amount, item.Item.HeroId);
    // Only equipment gets its rarity here. Other items keep the default background unless the
    // caller sets one.
    if (item.Item.ItemType == ItemType::Equipment)
        SetRarity(item.Item.EquipmentRarity);
}

void RewardItemView::SetIcon(const SpriteRef& icon) {
    _icon->SetSprite(icon);
}

void RewardItemView::SetTitle(const std::string& title) {
    _title->SetText(title);
}

void RewardItemView::SetSubtitle(const std::string& subtitle) {
    _subtitleGroup->SetActive(!subtitle.empty());
    _subtitle->SetText(subtitle);
}

void RewardItemView::SetTooltip(const std::string& tooltip) {
    _tooltip->SetText(tooltip);
}

void RewardItemView::SetIconAndBackgroundEnabled(bool enabled) {
    _background->SetActive(enabled);
}

void RewardItemView::SetPremium(bool isPremium) {
    _premiumGroup->SetActive(isPremium);
    SetDefaultBackground();
}

void RewardItemView::SetDefaultBackground() {
    _background->SetSprite(_sprites.NoRarityBackground);
}

void RewardItemView::SetRarity(EquipmentRarity rarity) {
    _background->SetSprite(_sprites.GetEquipmentRarityBackground(rarity));
}

// Greys the card along with the icon and background, whichever of them is showing, so callers need
// not know the kind of tile. The texts keep their colours.
void RewardItemView::SetBlackAndWhite(bool isGrey) {
    _icon->SetGrey(isGrey);
    _background->SetGrey(isGrey);
    _shardCard->SetIsGrayScale(isGrey);
}

void RewardItemView::SetFlipped(bool isFlipped) {
    _tooltip->SetFlipped(isFlipped);
}

void RewardItemView::ShowTooltip() {
    // Trigger toggles, so a second tap closes the tooltip, whereas HideTooltip closes it in any
    // case.
    _tooltip->Trigger();
}

void RewardItemView::HideTooltip() {
    _tooltip->SetVisible(false);
}

} // namespace brackwold
