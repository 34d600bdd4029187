/*
 * Keeps the progress of each offer list inside one savegame record. Reads go through Find with a
 * fallback, so asking about an unknown id adds no entry, while writes index the maps and create
 * the entry on first use. No limit is checked here: a count goes up by one on each call.
 */
#pragma once

#include "game/shop/events/reward_road_persistence.h"

#include <string>

namespace brackwold {

/// The offer lists' counts, by list id, in their part of the purchase records. An id never written reads as nothing
/// bought, nothing claimed, not seen and no ad watched; nothing is ever removed.
class OfferListPersistence final : private IapSavegameHolder, public BubbleNotificationPersistence<std::string> {
public:
    // The notification base is handed a part of _savegame, so the holder of that savegame has to
    // stay first in the list of bases, where it is constructed earlier.
    OfferListPersistence() : BubbleNotificationPersistence(_savegame.OfferListSavegame.VisitedBubbleNotifications) {}

    bool HasSeenPanel(const std::string& id) const { return Read(List().HasSeenPanelById, id, false); }
    void SetPanelSeen(const std::string& id) { List().HasSeenPanelById[id] = true; }
    void IncreaseOfferBought(const std::string& id, int offerId) { ++List().OffersBoughtById[id][offerId]; }
    // Sums over all offers of the list: two purchases of one offer and one of another give 3.
    int GetTotalPurchases(const std::string& id) const {
        int total = 0;
        if (const auto* bought = List().OffersBoughtById.Find(id))
            for (const auto& [offer, count] : *bought)
                total += count;
        return total;
    }
    void IncreaseReceivedPurchaseBonuses(const std::string& id) { ++List().ReceivedPurchaseBonusesById[id]; }
    int ReceivedPurchaseBonuses(const std::string& id) const { return Read(List().ReceivedPurchaseBonusesById, id, 0); }
    // Looks up in two steps, as either the list or the offer within it may have no entry yet; both
    // cases give 0.
    int OfferBoughtAmount(const std::string& id, int offerId) const {
        const auto* bought = List().OffersBoughtById.Find(id);
        return bought ? Read(*bought, offerId, 0) : 0;
    }
    bool HasWatchedAd(const std::string& id) const { return Read(List().HasWatchedAdById, id, false); }
    void SetHasWatchedAd(const std::string& id, bool watched) { List().HasWatchedAdById[id] = watched; }
    // Hands out the stored vector itself, so a change made through it lands in the savegame.
    std::vector<OfferListPurchaseSavegame>& OpenPurchases() { return List().OpenPurchases; }

private:
    OfferListSavegame& List() { return _savegame.OfferListSavegame; }
    const OfferListSavegame& List() const { return _savegame.OfferListSavegame; }
    // The fallback's type sets the return type: false makes it a bool, 0 an int.
    template <class Map, class Key, class Value>
    static Value Read(const Map& map, const Key& key, Value fallback) {
        const auto* value = map.Find(key);
        return value ? *value : fallback;
    }
};

} // namespace brackwold
