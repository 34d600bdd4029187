/*
 * Draws a reward card for the shards of one hero, and tells such items from packs. SetupView
 * derives the rarity from the amount and then fills the face, portrait, icon and count.
 */
#include "game/meta/heroes/hero_shard_view.h"

#include "base/text/strings.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

bool IsHeroCard(const Item& item) {
    return item.ItemType == ItemType::HeroShards && item.HeroShardsType == HeroShardsType::HeroShardConcrete;
}

void HeroShardView::SetupView(std::int64_t amount, HeroId hero, FlipStateType flipState) {
    _rarity = ToRarity(_shards.GetPackTypeBasedOnAmount(amount));
    // The card sprites must be named after the rarities, in snake case.
    _face->SetSprite("rewards/card_" + ToSnakeCase(fmt::format("{}", _rarity)));
    _amount->SetText(Formatter::XAmount(amount));

    const SpriteRef& shard = _catalog.GetHeroShardItemData(hero).Icon;
    // A hero missing from the config gives null, and the shard icon then stands in for the
    // portrait.
    const CharacterData* character = _heroes.HeroesById.Find(hero);
    _portrait->SetSprite(character ? character->HeroPortrait : shard);
    _shard->SetSprite(shard);
    SetFlipState(flipState);
    // Clears the grey of an earlier use. Whether the amount is shown is not reset.
    SetIsGrayScale(false);
}

void HeroShardView::SetIsGrayScale(bool isGrey) {
    for (Image* image : {_face, _portrait, _shard})
        image->SetGrey(isGrey);
}

void HeroShardView::SetShowAmount(bool shows) {
    _amount->SetActive(shows);
}

} // namespace brackwold
