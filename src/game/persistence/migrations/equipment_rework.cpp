/*
 * Moves equipment levels from single items to the equipment types and pays back what becomes
 * surplus. ReworkEquipmentLevels keeps the highest level of each type, prices the steps of the
 * other items through RefundedStepCost, sums them in a Refund and has PostRefund send them as one
 * message. Migration48 starts it.
 */
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>
#include <array>

namespace brackwold {
namespace {

constexpr int TypeCount = 6;
constexpr int Coins = 0;
/// The scrolls of the equipment types follow this currency in their order.
constexpr int FirstScroll = 5;
constexpr int LastUpgradableLevel = 119;

// The index is the stored equipment id, the value its type: id 13 is of type 3.
constexpr std::array TypeOfEquipment = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 3, 2,
                                        4, 5, 1, 1, 0, 3, 2, 5, 4, 1, 0, 3, 2, 5, 4};

/// What the upgrade from a level cost: for each of the first levels, and then for each band of five.
constexpr std::array ScrollsOfFirstLevels = {1, 2, 4, 6, 8};
constexpr std::array ScrollsPerFiveLevels = {0,   10,  15,  20,  25,  30,  40,  50,   70,   100,  150,  210,
                                             280, 360, 450, 550, 660, 780, 910, 1060, 1230, 1420, 1640, 1890};

/// How many coins more an upgrade cost than the one before, for each band of ten levels.
constexpr std::array CoinStepPerTenLevels = {100,  200,    400,    750,    1500,   3000,
                                             6000, 12'000, 25'000, 50'000, 50'000, 50'000};

struct Refund {
    std::int64_t Coins = 0;
    std::array<std::int64_t, TypeCount> Scrolls{};

    // An item of level n has paid steps 1 to n - 1, so level 3 gives 100 + 200 coins and 1 + 2
    // scrolls. Both cost tables end at step 119, hence the cap.
    void AddItem(int type, int itemLevel) {
        for (int level = 1; level < std::min(itemLevel, LastUpgradableLevel + 1); ++level) {
            const auto [coins, scrolls] = RefundedStepCost(level);
            Coins += coins;
            Scrolls[type] += scrolls;
        }
    }
};

void PostRefund(const OldSavegame& save, const Refund& refund) {
    std::vector<OldSavegame::Gift> gifts;
    for (const int type : {5, 0, 3, 2, 1, 4}) {
        if (refund.Scrolls[type] > 0)
            gifts.push_back({ItemOfCurrency(FirstScroll + type), refund.Scrolls[type]});
    }
    gifts.push_back({ItemOfCurrency(Coins), refund.Coins});
    save.Post({"inbox_message_equip_changes_headline", "inbox_message_equip_changes_content",
               "inbox_message_equip_changes_body"},
              gifts);
}

} // namespace

std::span<const int> SlotsOfStoredEquipment() {
    return TypeOfEquipment;
}

std::pair<std::int64_t, std::int64_t> RefundedStepCost(int level) {
    std::int64_t coins = 0;
    for (int each = 1; each <= level; ++each)
        coins += CoinStepPerTenLevels.at(each / 10);
    // Level 5 still reads the first table and costs 8; level 6 reads entry 6 / 5 = 1 and costs 10.
    const std::int64_t scrolls = level <= std::ssize(ScrollsOfFirstLevels) ? ScrollsOfFirstLevels[level - 1]
                                                                           : ScrollsPerFiveLevels.at(level / 5);
    return {coins, scrolls};
}

void ReworkEquipmentLevels(const OldSavegame& save) {
    std::array<int, TypeCount> best;
    best.fill(1);
    Refund refund;
    for (const StoredNode& item : save["Equipment"]["Inventory"].Elements()) {
        const int type = TypeOfEquipment.at(item["EquipmentId"].Int());
        const int level = item["Level"].Int();
        // The lower level is refunded whatever the order of the items: of levels 5 and 8 in one
        // type, 5 is paid back and 8 stays. The first item of a type meets the starting 1 and
        // gives nothing.
        refund.AddItem(type, std::min(level, best[type]));
        best[type] = std::max(level, best[type]);
        item.Remove("Level");
    }

    Json levels;
    for (const int type : {5, 0, 2, 3, 4, 1})
        levels[std::to_string(type)] = best[type];
    save["Equipment"].Put("EquipmentLevel", levels);
    if (refund.Coins > 0)
        PostRefund(save, refund);
}

} // namespace brackwold
