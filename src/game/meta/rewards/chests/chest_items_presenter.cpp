/*
 * Turns a ChestRewardDto into pooled reward views that come out of the chest, settle in their
 * places and leave when dismissed. AnimateChestRewards fills the views through ShowItem or
 * ShowPowerUp, or straight from the dto's sprites, and starts their appearance. The rest hangs on
 * two disposers: one completes the appearance, the other plays the exit and returns the view to
 * the pool. The presenter keeps no list of views, so the caller sets the timing through those
 * disposers.
 */
#include "game/meta/rewards/chests/chest_items_presenter.h"

#include "game/economy/currency_type_extensions.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/chests/power_up_chest_animation_view.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/meta/rewards/i_reward_targets_service.h"
#include "game/powerups/power_ups_config.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

namespace {

constexpr Color TreasureGlow = Color::FromRgb(0xffc531);

// Whatever has no name, level or label of its own here falls through to its amount.
std::string BottomTextOf(const ItemData& data, const ItemDto& item) {
    if (data.Item.ItemType == ItemType::Equipment || data.Item.ItemType == ItemType::Jewels)
        return data.LocalizedName();
    if (data.Item.ItemType == ItemType::Heroes)
        return Formatter::LevelX(item.Level);
    if (data.Item.Is(CustomItemType::NoAdsTrial))
        return ScriptLocalization::no_ads_trial();
    if (data.Item.Is(CustomItemType::NoAds))
        return ScriptLocalization::no_ads();
    return Formatter::Amount(item.Amount);
}

// Levels count from 0, so the shown level is one higher: level 0 gives the green tag and the name,
// level 2 gives the name with level 3 below it.
std::string PowerUpText(const std::string& name, int level) {
    if (level == 0)
        return fmt::format("<color=green>{}</color> {}", ScriptLocalization::New_(), name);
    return fmt::format("{}\n<color=yellow>{}</color>", name, Formatter::LevelXShort(level + 1));
}

RewardTargetType TargetOf(const Item& item) {
    if (item.ItemType == ItemType::Currencies)
        return ToRewardTargetType(item.CurrencyType);
    const bool isCustom = item.ItemType == ItemType::Other;
    if (item.ItemType == ItemType::Equipment ||
        (isCustom && ToRewardTargetType(item.CustomItemType) != RewardTargetType::None))
        return RewardTargetType::Equipment;
    return RewardTargetType::None;
}

} // namespace

std::vector<ItemRewardView*> ChestItemsPresenter::AnimateChestRewards(const ChestRewardDto& dto, Vec2 origin,
                                                                      const RewardPlaces& places, IDisposer& dismiss,
                                                                      IDisposer& animation) {
    const bool arePowerUps = dto.ChestVisualType == ChestVisualType::PowerUpChestReward;
    std::vector<ItemRewardView*> views;
    // places.Positions must hold at least Count() entries, as it is read at the same index as the
    // rewards.
    for (int index = 0; index < dto.Count(); ++index) {
        const auto at = static_cast<std::size_t>(index);
        ItemRewardView& view = *views.emplace_back(&_pool.Spawn(&_targets.SpawnParent()));
        view.ResetView(origin);
        // Stays at zero for sprites and power-ups; the power-up exit does not use it.
        Vec2 goal;
        // Count() makes the same choice: with 3 sprites and 5 items it gives 3, and the items are
        // not read.
        if (!dto.Sprites.empty()) {
            view.SetIcon(dto.Sprites[at].Icon, dto.Sprites[at].Plate);
            view.SetBottomText(Formatter::PlusAmount(dto.Sprites[at].Amount));
        } else if (arePowerUps) {
            ShowPowerUp(view, dto.Items[at]);
        } else {
            ShowItem(view, dto.Items[at]);
            goal = GoalOf(dto.Items[at]);
        }
        if (!view.CanFlip())
            view.SetGlow(arePowerUps ? GetColorForItemsCount(dto.Count()) : TreasureGlow);

        const Tween appearance = arePowerUps
                                     ? view.CreatePowerUpAppearAnimation(index, places.Positions[at], places.Scale)
                                     : view.CreateAppearAnimation(index, places.Positions[at], places.Scale);
        animation.OnDisposal([appearance] { appearance.Complete(); });
        // Runs when `dismiss` ends, after this method has returned, so it holds a handle and does
        // nothing if the view is gone by then. It also captures the presenter, which must still
        // exist at that time.
        dismiss.OnDisposal([this, shown = Handle<ItemRewardView>(view), arePowerUps, goal] {
            if (!shown)
                return;
            const Tween exit =
                arePowerUps ? shown->CreatePowerUpDisappearAnimation() : shown->CreateDisappearAnimation(goal);
            // The view goes back to the pool after its exit has played, so that it is not reused
            // while still leaving.
            exit.OnComplete([this, shown] { _pool.Despawn(*shown); });
        });
    }
    return views;
}

void ChestItemsPresenter::ShowItem(ItemRewardView& view, const ItemDto& item) const {
    const ItemData& data = _catalog.GetItem(item.Id);
    if (IsHeroCard(data.Item)) {
        view.ShowCard().SetupView(item.Amount, data.Item.HeroId, FlipStateType::Unflipped);
        return;
    }
    const bool isEquipment = data.Item.ItemType == ItemType::Equipment;
    const JewelData* jewel = data.Item.ItemType == ItemType::Jewels ? _jewels.Find(data.Item.JewelType) : nullptr;
    // A jewel of level 0, or one that Find does not give, falls through to the catalogue's icon
    // without a plate.
    if (jewel && item.Level > 0) {
        view.SetIcon(jewel->GetIcon(item.Level), _sprites.GetEquipmentRarityBackground(jewel->GetRarity(item.Level)));
        view.SetBottomText(BottomTextOf(data, item));
        return;
    }
    view.SetIcon(data.Icon,
                 isEquipment ? _sprites.GetEquipmentRarityBackground(data.Item.EquipmentRarity) : SpriteRef());
    view.SetBottomText(BottomTextOf(data, item));
}

void ChestItemsPresenter::ShowPowerUp(ItemRewardView& view, const ItemDto& item) const {
    const Item& found = _catalog.GetItem(item.Id).Item;
    if (found.ItemType == ItemType::Weapons) {
        const WeaponData& weapon = _powerUps.GetWeaponConfig(found.WeaponId);
        // Teal marks a weapon that can evolve, pink one that cannot.
        view.SetIcon(weapon.Icon, weapon.CanEvolve() ? "ui/tile_teal" : "ui/tile_pink");
        view.SetBottomText(PowerUpText(weapon.Name(), item.Level));
    } else if (found.ItemType == ItemType::Tomes) {
        const TomeData& tome = _powerUps.GetTomeConfig(found.TomeId);
        view.SetIcon(tome.Icon, "ui/tile_violet");
        view.SetBottomText(PowerUpText(tome.Name(), item.Level));
    } else {
        // Whatever is neither a weapon nor a tome is shown as coins, without a look at its own
        // currency.
        view.SetIcon(_catalog.CoinStashIcon());
        view.SetBottomText(
            fmt::format("{0} {1}", item.Amount, ToCurrencyName(CurrencyType::Coins, static_cast<double>(item.Amount))));
    }
}

Vec2 ChestItemsPresenter::GoalOf(const ItemDto& item) const {
    // Without a target on the screen the goal is the zero vector.
    const Node* target = _targets.GetTarget(TargetOf(_catalog.GetItem(item.Id).Item));
    return target ? target->Position() : Vec2();
}

} // namespace brackwold
