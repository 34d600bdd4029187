/*
 * Fills the content view of a card offer from the first entry of its payout and picks one of two
 * picture modes. ShowWeaponCardOffer writes the texts and the card icon, then ends in either
 * SetupForHero or SetupForToken. Each of these switches both groups of nodes, so a view can be
 * filled again for another offer without keeping nodes of the earlier mode.
 */
#include "game/shop/panel/tiles/weapon_card_offer_texts.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/tiles/weapon_card_offer_views.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/speech_bubble.h"

#include <algorithm>

namespace brackwold {

void WeaponCardOfferContentView::SetupForToken(const SpriteRef& sprite) {
    for (Node* node : _heroObjects)
        node->SetActive(false);
    for (Node* node : _tokenObjects)
        node->SetActive(true);
    _tokenImage->SetSprite(sprite);
}

void WeaponCardOfferContentView::SetupForHero(const SpriteRef& portrait) {
    for (Node* node : _heroObjects)
        node->SetActive(true);
    for (Node* node : _tokenObjects)
        node->SetActive(false);
    _heroImage->SetSprite(portrait);
}

void WeaponSmithCardOfferDetailsView::SetBubbleText(const std::string& text) {
    for (SpeechBubbleView* bubble : _bubbles)
        bubble->SetText(text);
}

void ShowWeaponCardOffer(WeaponCardOfferContentView& view, const IIapPackageModel& offer, WeaponId weapon, bool isJoker,
                         const ItemCatalog& items, const HeroConfig& heroes) {
    const ItemList& payout = offer.Payouts().Value();
    // An empty payout has no front entry to read, so it leads to a default sprite here and an
    // amount of 0 below.
    const ItemData* first = payout.empty() ? nullptr : &items.GetItem(payout.front().Id);
    const SpriteRef token = first ? first->Icon : SpriteRef{};
    view.SetHeadline(Colorize(offer.LocalizedName(), Colors::BattlePassYellow));
    view.SetTokenSprite(token);
    const auto highlighted = [](const std::string& text) { return NoBreak(Colorize(text, Colors::BattlePassYellow)); };
    view.SetDescription(
        isJoker ? FormatText(ScriptLocalization::upgrade_any_weapon_with_super_tokens(),
                             highlighted(ScriptLocalization::currency_joker_card()))
                : FormatText(ScriptLocalization::unlock_the_power_of_x(), highlighted(ToLocalizedName(weapon))));
    view.SetAmount(Formatter::XAmount(payout.empty() ? std::int64_t{0} : payout.front().Amount));
    // A joker offer skips the search, as its weapon plays no part. Otherwise the first hero in
    // list order whose initial weapon matches is shown.
    if (!isJoker) {
        const std::vector<const CharacterData*> all = heroes.Heroes();
        const auto hero =
            std::ranges::find_if(all, [weapon](const CharacterData* data) { return data->InitialWeapon == weapon; });
        if (hero != all.end()) {
            view.SetupForHero((*hero)->HeroPortrait);
            return;
        }
    }
    // Reached for jokers and for weapons that no hero starts with; the return above keeps this
    // call from undoing the hero mode.
    view.SetupForToken(token);
}

} // namespace brackwold
