/*
 * Stores the lucky draw's progress in the savegame, keyed by event id, behind an interface.
 * Reading the draws or flags of an id with no record answers as if nothing had happened yet: 0
 * draws, not collected, not seen. Draws and flags are written straight into the savegame object,
 * so there is no second copy to keep in step.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/iap/bubble_notification_persistence.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"

#include <algorithm>

namespace brackwold {

class IRandom;

/// What the draw keeps per event: the entries drawn, the hero won, the panel seen (early and in the last day).
class ILuckyDrawPersistence : public IBubbleNotificationPersistence<int> {
public:
    // Call it once per entry: draws are appended unchecked and LuckyDrawAmount counts them, so
    // after 2 and 5 the amount is 2, and a repeated 5 would make it 3.
    virtual void SetLuckyDrawCollected(int id, int draw) = 0;
    virtual int LuckyDrawAmount(int id) const = 0;
    /// Forgets every event's draws.
    virtual void ClearCollectedRewards() = 0;
    virtual bool IsLuckyDrawCollected(int id, int draw) const = 0;
    virtual bool HasCollectedLuckyDrawViaHero(int id) const = 0;
    virtual void SetHasCollectedLuckyDrawViaHero(int id) = 0;
    virtual bool HasSeenPanel(int id) const = 0;
    virtual void SetHasSeenPanel(int id) = 0;
    virtual bool HasInboxMessageSent(int id) const = 0;
    virtual void SetInboxMessageSent(int id) = 0;
    virtual bool HasSeenPanelLate(int id) const = 0;
    virtual void SetSeenPanelLate(int id) = 0;
    virtual IRandom& Random() = 0;
    virtual ReactiveProperty<int>& LuckyDrawEventId() = 0;
};

class LuckyDrawPersistence final : public BubbleNotificationPersistence<int, ILuckyDrawPersistence> {
public:
    LuckyDrawPersistence() : LuckyDrawPersistence(static_cast<LuckyDrawSavegame&>(Inject())) {}
    // Keeps a reference, so the savegame must outlive this object.
    explicit LuckyDrawPersistence(LuckyDrawSavegame& savegame)
        : BubbleNotificationPersistence(savegame.VisitedBubbleNotifications), _savegame(savegame) {}

    void SetLuckyDrawCollected(int id, int draw) override { _savegame.LuckyDraws[id].push_back(draw); }
    int LuckyDrawAmount(int id) const override {
        // A null result means the event has no draws yet, which counts as 0.
        const std::vector<int>* drawn = _savegame.LuckyDraws.Find(id);
        return drawn ? static_cast<int>(drawn->size()) : 0;
    }
    // Only the drawn entries go; the hero, seen and inbox flags of each event stay.
    void ClearCollectedRewards() override { _savegame.LuckyDraws.Clear(); }
    bool IsLuckyDrawCollected(int id, int draw) const override {
        const std::vector<int>* drawn = _savegame.LuckyDraws.Find(id);
        return drawn && std::ranges::find(*drawn, draw) != drawn->end();
    }
    bool HasCollectedLuckyDrawViaHero(int id) const override {
        return _savegame.HasCollectedLuckyDrawHero.GetValueOrDefault(id);
    }
    void SetHasCollectedLuckyDrawViaHero(int id) override {
        // The first mark stands; later calls change nothing.
        if (!_savegame.HasCollectedLuckyDrawHero.ContainsKey(id))
            _savegame.HasCollectedLuckyDrawHero[id] = true;
    }
    bool HasSeenPanel(int id) const override { return _savegame.HasSeenLuckyDrawPanel.GetValueOrDefault(id); }
    void SetHasSeenPanel(int id) override { _savegame.HasSeenLuckyDrawPanel[id] = true; }
    bool HasInboxMessageSent(int id) const override { return _savegame.HasSentInboxMessage.GetValueOrDefault(id); }
    void SetInboxMessageSent(int id) override { _savegame.HasSentInboxMessage[id] = true; }
    bool HasSeenPanelLate(int id) const override { return _savegame.HasSeenLuckyDrawPanelLate.GetValueOrDefault(id); }
    void SetSeenPanelLate(int id) override { _savegame.HasSeenLuckyDrawPanelLate[id] = true; }
    // The generator is part of the savegame, so drawing from it moves the saved state.
    IRandom& Random() override { return _savegame.Random; }
    ReactiveProperty<int>& LuckyDrawEventId() override { return _eventId; }

private:
    LuckyDrawSavegame& _savegame;
    // Must stay declared after _savegame: members are initialised in declaration order, and this
    // one reads it.
    ReactivePropertyWrapper<int> _eventId{_savegame.LuckyDrawEventId};
};

} // namespace brackwold
