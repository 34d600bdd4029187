/*
 * Repairs stored jewels in two independent ways. EmptyInvalidJewelSlots checks the worn slots and
 * those of each load-out against the inventory, and RepairJewelOffer takes back the jewels of one
 * broken offer and posts dust in their place. Both edit the save in place and are listed as
 * migrations 42 and 54.
 */
#include "game/persistence/migrations/old_savegame.h"

#include <algorithm>
#include <set>

namespace brackwold {
namespace {

constexpr int FirstUniqueType = 12;
constexpr int LastType = 22;

constexpr const char* BrokenOfferId = "124";
constexpr int BrokenJewelType = 7;
constexpr std::size_t MostPlausibleJewels = 9000;
constexpr int AmountOfJewels = 10'000;
constexpr int GrantedLevel = 5;
constexpr int HighestLevel = 10;
constexpr int Dust = 42;

// The first slot to hold a jewel wins. A jewel may fill one slot per call, and so may a type from
// 12 on, while lower types may repeat: with four different jewels of types 12, 12, 3 and 3, only
// the second is removed from its slot. The sets live for one call, so a load-out may reuse the
// worn jewels.
void EmptyInvalidSlots(const StoredNode& slots, const std::vector<StoredNode>& inventory) {
    std::set<std::string> usedIds;
    std::set<int> usedTypes;
    for (const StoredNode& slot : slots.Elements()) {
        const std::string id = slot["InstanceId"].Text();
        const auto jewel =
            std::ranges::find_if(inventory, [&](const StoredNode& each) { return each["InstanceId"].Text() == id; });
        bool isValid = jewel != inventory.end() && usedIds.insert(id).second;
        if (isValid) {
            const int type = (*jewel)["JewelType"].Int();
            if (type < 0 || type > LastType)
                throw std::out_of_range(fmt::format("jewelType {} is unknown", type));
            isValid = usedTypes.insert(type).second || type < FirstUniqueType;
        }
        if (!isValid)
            slot.Set("InstanceId", "");
    }
}

bool MayStemFromOffer(const StoredNode& jewel) {
    return jewel["JewelType"].Int() == BrokenJewelType && jewel["Level"].Int() >= GrantedLevel;
}

/// Takes the highest jewels first, each counting as the granted ones that were merged into it. Gives the rest.
Json WithoutGrantedJewels(const std::vector<StoredNode>& inventory) {
    Json kept = Json::array();
    std::vector<StoredNode> candidates;
    for (const StoredNode& jewel : inventory) {
        if (MayStemFromOffer(jewel))
            candidates.push_back(jewel);
        else
            kept.push_back(jewel.Value());
    }

    // Each level doubles the weight: level 5 counts as 1, level 10 as 32. Of 320 jewels at level
    // 10, 312 use up 9984; the other 8 stay, and the remaining 16 can still pay for one of level
    // 9.
    int budget = AmountOfJewels;
    for (int level = HighestLevel; level >= GrantedLevel; --level) {
        const int weight = 1 << (level - GrantedLevel);
        for (const StoredNode& jewel : candidates) {
            if (jewel["Level"].Int() != level)
                continue;
            if (budget >= weight)
                budget -= weight;
            else
                kept.push_back(jewel.Value());
        }
    }
    return kept;
}

std::set<std::string> InstanceIds(const StoredNode& inventory) {
    std::set<std::string> ids;
    for (const StoredNode& jewel : inventory.Elements())
        ids.insert(jewel["InstanceId"].Text());
    return ids;
}

} // namespace

void EmptyInvalidJewelSlots(const OldSavegame& save) {
    const std::vector<StoredNode> inventory = save["Jewels"]["Inventory"].Elements();
    EmptyInvalidSlots(save["Jewels"]["Slots"], inventory);
    for (const StoredNode& loadOut : save["LoadOut"]["LoadOutSlots"].Elements())
        EmptyInvalidSlots(loadOut["Slots"], inventory);
}

void RepairJewelOffer(const OldSavegame& save) {
    if (!save["Iaps"]["PurchasedIapIdToAmount"].Has(BrokenOfferId))
        return;
    const StoredNode inventory = save["Jewels"]["Inventory"];
    if (inventory.Elements().size() <= MostPlausibleJewels)
        return;

    // Has to be read before Assign replaces the inventory.
    const std::set<std::string> before = InstanceIds(inventory);
    inventory.Assign(WithoutGrantedJewels(inventory.Elements()));
    const std::set<std::string> after = InstanceIds(inventory);
    for (const StoredNode& slot : save["Jewels"]["Slots"].Elements()) {
        const std::string id = slot["InstanceId"].Text();
        // A slot is cleared only if this repair took its jewel; an id that was unknown before
        // stays as it is.
        if (before.contains(id) && !after.contains(id))
            slot.Set("InstanceId", "");
    }
    save.Post({"inbox_message_jewel_bug_header", "message_type_system_name", "inbox_message_jewel_bug_content"},
              {{ItemOfCurrency(Dust), AmountOfJewels}});
}

} // namespace brackwold
