// What the career spends on besides talents and hero levels: chests, gear, the blacksmith, promotions, heroes, the
// portal, core skills and jewels. Each choice is read from the models, and made by tapping the screens that offer it.
#include "base/text/strings.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/gacha_data.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/login_streak/i_early_login_streak_model.h"
#include "playtest/run/career.h"

namespace brackwold {
namespace {

// Seconds given to results that play out on screen, so that the next tap does not land on a screen
// that is still changing.
constexpr float ShowSeconds = 3;

std::int64_t Holding(Harness& game, CurrencyType currency) {
    return game.Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
}

// Only a completed step counts. A lesson under way still reads as not learnt, so the methods that
// ask here hold back until it is over.
bool HasLearnt(Harness& game, TutorialStepId step) {
    return game.Resolve<ITutorialModel>()[step].State().Value() == TutorialState::Completed;
}

/// The worn item of a slot, or null.
const IEquipmentItemModel* Worn(const IEquipmentModel& equipment, EquipmentType slot) {
    // An empty id means that the slot is bare, and an id that the inventory does not hold gives
    // null as well, so callers have one case to test.
    const std::string& id = equipment.EquippedItem(slot).Value();
    const auto* found = id.empty() ? nullptr : equipment.Inventory().Find(id);
    return found ? found->get() : nullptr;
}

/// The unworn item of a slot that its panel lists first, when it beats the worn one: the highest rarity.
const IEquipmentItemModel* Better(const IEquipmentModel& equipment, EquipmentType slot) {
    const IEquipmentItemModel* worn = Worn(equipment, slot);
    const IEquipmentItemModel* best = nullptr;
    for (const auto& [id, item] : equipment.Inventory()) {
        // The strict comparison keeps the first item met among those of equal rarity.
        if (item->Type() == slot && !item->IsEquipped().Value() && (!best || item->Rarity() > best->Rarity()))
            best = item.get();
    }
    // An item that only equals the worn one is not better. Were ties accepted, two items of one
    // rarity could be swapped for each other on call after call, and WearBetterGear would keep
    // returning true.
    return best && (!worn || best->Rarity() > worn->Rarity()) ? best : nullptr;
}

/// Whether the hero's panel sells the hero; while the welcome gifts hold a hero, it sends the player to them.
bool IsForSale(Harness& game, const IHeroModel& hero) {
    return !hero.IsUnlocked().Value() && !game.Resolve<IEarlyLoginStreakModel>().CanUnlockHero(hero.Data().Id);
}

/// The cheapest hero on sale for gems, or null.
const IHeroModel* NextHeroForGems(Harness& game) {
    // Heroes priced in another currency are passed over, since their amounts cannot be compared
    // with gems. Of two at the same price, the earlier in the roster stays.
    const auto& roster = game.Resolve<IHeroFeatureModel>();
    const IHeroModel* cheapest = nullptr;
    for (const HeroId id : roster.EnabledHeroIds()) {
        const IHeroModel& hero = roster.GetHero(id);
        const HeroPrice& price = hero.Data().UnlockData.Price;
        if (IsForSale(game, hero) && price.Currency == CurrencyType::Gems &&
            (!cheapest || price.Amount < cheapest->Data().UnlockData.Price.Amount))
            cheapest = &hero;
    }
    return cheapest;
}

/// The unworn jewel that the jewels' list shows first, by kind and then the highest level, that a free socket would
/// take; null when no socket is free.
const IJewelItemModel* NextJewelToWear(const IJewelsModel& jewels) {
    // A locked socket does not count as free, even though it holds no jewel.
    const bool hasFreeSocket = std::ranges::any_of(jewels.JewelsSlots(), [](const auto& each) {
        return each.second->IsUnlocked().Value() && each.second->EquippedJewelInstanceId().Value().empty();
    });
    if (!hasFreeSocket)
        return nullptr;
    const IJewelItemModel* first = nullptr;
    for (const auto& [id, jewel] : jewels.Inventory()) {
        if (jewel->IsEquipped().Value() || !jewel->IsSelectable().Value())
            continue;
        // Pairs compare by kind first and by level second, and the minus sign puts the higher
        // level in front: kind 0 at level 5 gives (0, -5), which comes before (0, -3), and both
        // come before (1, -9).
        const auto order = [](const IJewelItemModel& each) {
            return std::pair(static_cast<int>(each.Data().Type), -each.Level().Value());
        };
        if (!first || order(*jewel) < order(*first))
            first = jewel.get();
    }
    return first;
}

} // namespace

// Everything is decided before the first tap, so false leaves the game on the screen where it was.
bool Career::OpenChest() {
    if (!HasLearnt(_game, TutorialStepId::ClaimChest) || !_game.Find("shopButton"))
        return false;
    const auto& chests = _game.Resolve<const GachaConfig>().EquipmentChests;
    // Without a golden chest in the config this is the end iterator, and paysGems below then stays
    // false before the price is read.
    const auto golden = std::ranges::find(chests, EquipmentGachaType::GoldenChest, &EquipmentGachaData::Type);
    // Keys first; gems only for a golden chest, the best that they buy, unless they are being saved for a hero.
    const char* tile = nullptr;
    // The wish to save lapses when no hero is on sale for gems; otherwise the gems would pile up
    // with nothing to spend them on.
    const bool savesGems = _savesForHero && NextHeroForGems(_game);
    // A single silver key holds the gems back: with one silver key, no golden key and plenty of
    // gems, the silver chest is opened, and gems are considered again once the silver keys are
    // gone. Golden keys are not looked at here, so this can be true while one is held.
    const bool paysGems = !savesGems && Holding(_game, CurrencyType::ChestKeySilver) == 0 && golden != chests.end() &&
                          Holding(_game, CurrencyType::Gems) >= golden->Price.Amount;
    const bool hasGoldenKey = Holding(_game, CurrencyType::ChestKeyGolden) > 0;
    const bool goldenPaid = hasGoldenKey || paysGems;
    if (goldenPaid)
        tile = "goldenChest/currencyButton";
    else if (Holding(_game, CurrencyType::ChestKeySilver) > 0)
        tile = "silverChest/currencyButton";
    if (!tile)
        return false;
    // The sum of the three currencies falls whichever of them pays, so one condition serves both
    // tiles and each way of paying.
    const auto paid = [&] {
        return Holding(_game, CurrencyType::ChestKeyGolden) + Holding(_game, CurrencyType::ChestKeySilver) +
               Holding(_game, CurrencyType::Gems);
    };
    const std::int64_t before = paid();
    _game.Tap("shopButton");
    _game.Tap(tile);
    // Gems are spent once the price is confirmed.
    _game.Wait(1);
    // A sum that has already fallen means that the chest is paid for and there is nothing to
    // confirm.
    if (paid() == before && _game.Find("mainButton"))
        _game.Tap("mainButton");
    _game.WaitUntil([&] { return paid() < before; }, "the chest");
    _game.Wait(ShowSeconds);
    // A golden key is taken to pay before gems do, so holding one leaves the flag as it was. The
    // flag is only raised here; UnlockAnyHero lowers it.
    _savesForHero = _savesForHero || (paysGems && !hasGoldenKey);
    Count("chest");
    return true;
}

// One call changes at most one slot, and true means that an item was put on. Slots further down
// the enumeration wait for another call.
bool Career::WearBetterGear() {
    const auto& equipment = _game.Resolve<IEquipmentModel>();
    if (!equipment.IsUnlocked().Value() || !HasLearnt(_game, TutorialStepId::EquipEquipment))
        return false;
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        const IEquipmentItemModel* better = Better(equipment, slot);
        if (!better)
            continue;
        // The slot's filter lists its unworn items by rarity, the highest first.
        const std::string before = equipment.EquippedItem(slot).Value();
        _game.Tap("equipmentButton");
        _game.Tap(fmt::format("filter{}/button", EnumName(slot)));
        _game.Tap("tile0");
        _game.Tap("equipBtn");
        // The wait accepts any new item in the slot instead of the one that Better found, because
        // tile0 may be another item of the same rarity.
        _game.WaitUntil([&] { return equipment.EquippedItem(slot).Value() != before; }, "the better item");
        Count("gear worn");
        return true;
    }
    return false;
}

// Merges through the blacksmith's automatic button, so the game picks the items. The merge shows
// as a smaller inventory, since it uses up more items than it gives back.
bool Career::MergeGear() {
    const auto& equipment = _game.Resolve<IEquipmentModel>();
    if (!equipment.IsUnlocked().Value() || !_game.Resolve<IEquipmentFuseModel>().CanFuseAnyEquipment().Value())
        return false;
    const int before = equipment.Inventory().Count();
    _game.Tap("equipmentButton");
    _game.Tap("blacksmithButton");
    _game.Tap("autoMergeButton");
    _game.WaitUntil([&] { return equipment.Inventory().Count() < before; }, "the merge");
    _game.Wait(ShowSeconds);
    Count("gear merge");
    return true;
}

// The caller must pass a slot whose worn item can be upgraded, as SpendCoins does; nothing is
// checked again here, and for another slot the wait would not be met.
bool Career::UpgradeGear(int slot) {
    const auto type = static_cast<EquipmentType>(slot);
    // The level is kept by reference so that the wait reads it afresh, while its value before the
    // tap is copied.
    const auto& level = _game.Resolve<IEquipmentModel>().SlotLevel(type);
    const int before = level.Value();
    _game.Tap("equipmentButton");
    // The slot's control is named after the enumerator with a small first letter: one spelled Abc
    // would be tapped as abcSlot.
    std::string name(EnumName(type));
    name.front() = static_cast<char>(std::tolower(name.front()));
    _game.Tap(name + "Slot");
    _game.Tap("levelUpBtn");
    _game.WaitUntil([&] { return level.Value() > before; }, "the gear's level");
    Count("gear level");
    return true;
}

bool Career::PromoteHero() {
    const auto& roster = _game.Resolve<IHeroFeatureModel>();
    const IHeroModel& hero = roster.GetSelectedHero();
    if (!roster.IsUnlocked().Value() || !HasLearnt(_game, TutorialStepId::PromoteHero) ||
        !(hero.CanPromote().Value() || hero.CanRankUp().Value()))
        return false;
    // Read before the taps, because the upgrade itself can change the answer. When both are
    // possible, the purchase is counted as a rank-up.
    const bool isRankUp = hero.CanRankUp().Value();
    // One number covers both kinds of upgrade. The wait asks for a different sum, not a greater
    // one, so a rank-up that took promotion 4 and rank 1 to promotion 0 and rank 2 (from 5 to 2)
    // would end it too.
    const int before = hero.PromotionLevel().Value() + hero.Rank().Value();
    OpenHeroPage();
    _game.Tap("rankTab");
    _game.Tap("upgradeButton");
    _game.WaitUntil([&] { return hero.PromotionLevel().Value() + hero.Rank().Value() != before; }, "the promotion");
    _game.Wait(ShowSeconds);
    Count(isRankUp ? "rank-up" : "promotion");
    return true;
}

// Takes the first hero in roster order that is on sale and can be unlocked now, whatever the
// currency, which need not be the one that NextHeroForGems saves for.
bool Career::UnlockAnyHero() {
    const auto& roster = _game.Resolve<IHeroFeatureModel>();
    if (!roster.IsUnlocked().Value())
        return false;
    for (const HeroId id : roster.EnabledHeroIds()) {
        const IHeroModel& hero = roster.GetHero(id);
        if (!IsForSale(_game, hero) || !hero.CanUnlock().Value())
            continue;
        const std::string name(EnumName(id));
        // The hero's tile carries its enumerator's name. The unlock button is tapped twice, first
        // on the overview and then on the hero's own panel.
        for (const std::string& button : {std::string("heroesButton"), name, std::string("overview_panel/unlockButton"),
                                          std::string("hero_panel/unlockButton")})
            _game.Tap(button);
        _game.WaitUntil([&] { return hero.IsUnlocked().Value(); }, "the hero");
        _game.Wait(ShowSeconds);
        // Any unlocked hero ends the saving, even one not paid for in gems, so the next gems may
        // go to a golden chest again.
        _savesForHero = false;
        Count("hero");
        return true;
    }
    return false;
}

// Only the first hero card chest of the config is considered, and its price must be held in full
// before anything is tapped.
bool Career::PullPortal() {
    const auto& chests = _game.Resolve<const GachaConfig>().HeroCardChests;
    if (chests.empty() || !HasLearnt(_game, TutorialStepId::EnterPortal) ||
        Holding(_game, CurrencyType::Runestone) < chests.front().PrimaryPayment.Amount)
        return false;
    for (const char* button : {"heroesButton", "openPortalButton", "openOneButton"})
        _game.Tap(button);
    // The pull gets a fixed time to play out instead of a condition to wait for, so true means
    // that the taps were made.
    _game.Wait(ShowSeconds);
    Count("portal");
    return true;
}

bool Career::UpgradeCoreSkill() {
    const auto& roster = _game.Resolve<IHeroFeatureModel>();
    const IHeroModel& hero = roster.GetSelectedHero();
    if (!roster.IsUnlocked().Value() || !hero.CanUpgradeAnyCoreSkill().Value())
        return false;
    // The lowest of the skills that the books pay for; the page opens on the first.
    const std::vector<IHeroCoreSkillModel*>& skills = hero.CoreSkills();
    // The size of the list stands for no choice yet, as no index can equal it.
    std::size_t chosen = skills.size();
    for (std::size_t index = 0; index < skills.size(); ++index) {
        // Equal levels keep the earlier skill: with levels 3, 2 and 2, all affordable, index 1 is
        // chosen.
        if (skills[index]->CanUpgrade().Value() &&
            (chosen == skills.size() || skills[index]->Level().Value() < skills[chosen]->Level().Value()))
            chosen = index;
    }
    if (chosen == skills.size())
        return false;
    const IHeroCoreSkillModel& skill = *skills[chosen];
    const int before = skill.Level().Value();
    OpenHeroPage();
    _game.Tap("skillsTab");
    // The first skill is already open, so its tile needs no tap.
    if (chosen > 0) {
        // The three skills' tiles share one name.
        std::vector<Vec2> tiles;
        // The tiles are told apart by position alone: the one at an index is taken for the skill
        // at the same index, so this relies on both lists having the same order.
        for (const TapTarget& target : ListTapTargets(_game.Resolve<CanvasSystem>()))
            if (target.IsInteractable && target.Control->Name() == "skill")
                tiles.push_back(target.ScreenPoint);
        // With a tile missing or not interactable the indices would shift and another skill would
        // be upgraded, so the playtest stops with the screen's tree instead.
        if (tiles.size() != skills.size())
            throw PlaytestFailure(fmt::format("The skills page shows {} skills:\n{}", tiles.size(), _game.Tree()));
        _game.TapAt(tiles[chosen]);
    }
    _game.Tap("upgradeButton");
    _game.WaitUntil([&] { return skill.Level().Value() > before; }, "the skill's level");
    _game.Wait(ShowSeconds);
    Count("skill");
    return true;
}

// Spends Dust on the first jewel chest of the config. A price of 50 is met by exactly 50 Dust; 49
// returns false before any tap.
bool Career::OpenJewelChest() {
    const auto& chests = _game.Resolve<const GachaConfig>().JewelChests;
    if (chests.empty() || !_game.Resolve<IJewelsModel>().IsUnlocked().Value() ||
        Holding(_game, CurrencyType::Dust) < chests.front().PrimaryPayment.Amount)
        return false;
    // Held by reference, so that the wait below sees the count after the new jewel arrives.
    const auto& inventory = _game.Resolve<IJewelsModel>().Inventory();
    const int before = inventory.Count();
    _game.Tap("shopButton");
    _game.Tap("jewelChestPackage/currencyButton");
    _game.WaitUntil([&] { return inventory.Count() > before; }, "the jewel");
    _game.Wait(ShowSeconds);
    Count("jewel chest");
    return true;
}

bool Career::WearJewel() {
    const auto& jewels = _game.Resolve<IJewelsModel>();
    if (!jewels.IsUnlocked().Value())
        return false;
    const IJewelItemModel* jewel = NextJewelToWear(jewels);
    if (!jewel)
        return false;
    // The list of unworn jewels, by kind and the highest level first, leads with this one's kind and level.
    _game.Tap("equipmentButton");
    _game.Tap("jewelButton");
    // The panel opens on the sockets or on the list, as it was left.
    _game.Wait(ShowSeconds);
    // The list's group is absent while the sockets are showing, and the button then switches to
    // the list. Tapping it without looking could leave the list that was already open.
    if (!_game.Find("grpInventory"))
        _game.Tap("orderByButton");
    // Jewels of one kind and level share a name, and any of them will do.
    const auto worn = [&] {
        // Counts the filled sockets instead of watching one, because the game picks the socket
        // that takes the jewel.
        return std::ranges::count_if(jewels.JewelsSlots(), [](const auto& each) {
            return !each.second->EquippedJewelInstanceId().Value().empty();
        });
    };
    const auto before = worn();
    // The name is built from the kind in small letters and the level: a kind spelled Abc at level
    // 3 is jewel_abc_3.
    _game.Tap(fmt::format("jewel_{}_{}", ToLower(EnumName(jewel->Data().Type)), jewel->Level().Value()));
    _game.Tap("equipBtn");
    _game.WaitUntil([&] { return worn() > before; }, "the jewel worn");
    Count("jewel worn");
    return true;
}

// Makes one purchase a call and returns false once nothing can be bought. The prices come from the
// models, and an option that is locked or cannot be bought now takes no part.
bool Career::SpendCoins() {
    const auto& talents = _game.Resolve<ITalentsModel>();
    const auto& roster = _game.Resolve<IHeroFeatureModel>();
    const IHeroModel& hero = roster.GetSelectedHero();
    // The largest value stands for an option that is not available, so that the minimum passes
    // over it.
    constexpr std::int64_t None = std::numeric_limits<std::int64_t>::max();
    const std::int64_t talent = talents.IsUnlocked().Value() && talents.CanBuy().Value() ? talents.Price() : None;
    const std::int64_t level = roster.IsUnlocked().Value() && hero.CanUpgradeLevel().Value()
                                   ? hero.GetUpgradeCost(hero.Level().Value()).Coins
                                   : None;
    std::int64_t gear = None;
    int gearSlot = -1;
    const auto& equipment = _game.Resolve<IEquipmentModel>();
    if (equipment.IsUnlocked().Value()) {
        for (const EquipmentType slot : EnumValues<EquipmentType>()) {
            const IEquipmentItemModel* worn = Worn(equipment, slot);
            if (!worn || !worn->CanUpgrade().Value())
                continue;
            // Slots are compared by their plain prices, since all of them are doubled alike
            // afterwards. On a tie the earlier slot stays.
            if (const std::int64_t cost = worn->GetUpgradeCost(worn->Level().Value()).Coins; cost < gear) {
                gear = cost;
                gearSlot = static_cast<int>(slot);
            }
        }
    }
    // A gear level raises one slot of six, so it counts at twice its price against a talent or a hero level.
    const std::int64_t weightedGear = gear == None ? None : 2 * gear;
    const std::int64_t cheapest = std::min({talent, level, weightedGear});
    if (cheapest == None)
        return false;
    // On equal prices the hero level goes first, then the gear, then the talent. None has been
    // ruled out above, so gearSlot holds a real slot whenever the gear wins.
    if (cheapest == level)
        BuyHeroLevel();
    else if (cheapest == weightedGear)
        UpgradeGear(gearSlot);
    else
        BuyTalent();
    return true;
}

// The preview is set on the model first, because the panel can be showing another hero, while the
// callers read and wait on the selected one.
void Career::OpenHeroPage() {
    auto& roster = _game.Resolve<IHeroFeatureModel>();
    roster.SetPreviewHero(roster.SelectedHeroId().Value());
    for (const char* button : {"heroesButton", "detailsButton"})
        _game.Tap(button);
}

} // namespace brackwold
