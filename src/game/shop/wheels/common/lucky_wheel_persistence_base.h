#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/random/random.h"
#include "base/records/record.h"
#include "base/time/date_only.h"
#include "game/shop/iap/bubble_notification_persistence.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// The part of a wheel's savegame section that both wheels share. Missing keys read as 0, false or empty; nothing is
/// pruned, so an event with a new id starts from empty entries.
struct LuckyWheelBaseSavegame {
    int LastEventId = -1;
    std::vector<int> VisitedBubbleNotifications;
    /// The local day's number to the daily-priced spins of that day.
    OrderedDictionary<int, int> NormalSpinsByDate;
    brackwold::Random Random{0};
    OrderedDictionary<int, bool> HasSeenPanelById;
    OrderedDictionary<int, std::vector<int>> BoughtOffersById;
    OrderedDictionary<int, int> TotalSpinsById;
    /// Bonuses are collected in list order, so the count is also the index of the next one.
    OrderedDictionary<int, int> ReceivedSpinBonusesById;
    /// The store id of an offer's purchase not yet delivered, to the event it was begun in.
    OrderedDictionary<std::string, int> OpenPurchaseEventByStoreId;
    RECORD(LuckyWheelBaseSavegame, LastEventId, VisitedBubbleNotifications, NormalSpinsByDate, Random, HasSeenPanelById,
           BoughtOffersById, TotalSpinsById, ReceivedSpinBonusesById, OpenPurchaseEventByStoreId);
};

/// What both wheels keep per event and per day, over their own section.
template <typename TSavegame, typename Interface>
class LuckyWheelPersistenceBase : public BubbleNotificationPersistence<int, Interface> {
public:
    explicit LuckyWheelPersistenceBase(TSavegame& savegame)
        : BubbleNotificationPersistence<int, Interface>(savegame.VisitedBubbleNotifications), _savegame(savegame) {}

    int LastEventId() const override { return _savegame.LastEventId; }
    void SetLastEventId(int id) override { _savegame.LastEventId = id; }
    IRandom& Random() override { return _savegame.Random; }
    /// Reading a day adds it with 0.
    int SpinsToday(DateOnly todayLocal) override { return _savegame.NormalSpinsByDate[todayLocal.DayNumber()]; }
    void IncreaseSpinCountToday(DateOnly todayLocal) override { ++_savegame.NormalSpinsByDate[todayLocal.DayNumber()]; }
    bool HasSeenPanel(int id) const override { return _savegame.HasSeenPanelById.GetValueOrDefault(id); }
    bool SetPanelSeen(int id) override { return _savegame.HasSeenPanelById[id] = true; }
    bool OfferBought(int id, int offerId) const override {
        const std::vector<int>* bought = _savegame.BoughtOffersById.Find(id);
        return bought && std::ranges::find(*bought, offerId) != bought->end();
    }
    void SetOfferBought(int id, int offerId, bool /*bought*/) override {
        _savegame.BoughtOffersById[id].push_back(offerId);
    }
    void IncreaseTotalSpinCountForEvent(int id) override { ++_savegame.TotalSpinsById[id]; }
    int TotalSpinsForEvent(int id) const override { return _savegame.TotalSpinsById.GetValueOrDefault(id); }
    void IncreaseReceivedSpinBonuses(int id) override { ++_savegame.ReceivedSpinBonusesById[id]; }
    int ReceivedSpinBonuses(int id) const override { return _savegame.ReceivedSpinBonusesById.GetValueOrDefault(id); }
    void KeepOpenPurchase(const std::string& storeId, int id) override {
        _savegame.OpenPurchaseEventByStoreId.SetValue(storeId, id);
    }
    std::optional<int> TakeOpenPurchase(const std::string& storeId) override {
        const int* id = _savegame.OpenPurchaseEventByStoreId.Find(storeId);
        if (!id)
            return std::nullopt;
        const int kept = *id;
        _savegame.OpenPurchaseEventByStoreId.Remove(storeId);
        return kept;
    }

protected:
    TSavegame& _savegame;
};

/// A new section's generator, seeded over the whole int range from the shared source.
inline brackwold::Random NewWheelGenerator(IRandom& random) {
    return brackwold::Random(random.Next(INT_MIN, INT_MAX));
}

} // namespace brackwold
