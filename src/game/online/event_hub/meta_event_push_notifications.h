#pragma once

#include "game/online/event_hub/event_push_notifications.h"
#include "game/online/event_hub/game_push_notifications_config.h"

namespace brackwold {

class IEndlessTreasureRoadModel;
class ILuckyDrawModel;
class ILuckyWheelMegaModel;
class ILuckyWheelNormalModel;
struct EndlessTreasureRoadConfig;
struct LuckyDrawConfig;
struct LuckyWheelMegaConfig;
struct LuckyWheelNormalConfig;
struct NewYearsBoostConfig;
struct OfferListConfig;

/// The events that are not played as a game mode. Each finds its feature's state by its id, takes its hours from the
/// default settings and its ending-soon time from the feature's tuning. A running event is announced as about to end;
/// an event that is not running yet, as started, at its start.
class AbstractMetaEventPushNotification : public AbstractEventPushNotification {
protected:
    explicit AbstractMetaEventPushNotification(brackwold::EventId id) : _id(id) {}

    /// Whether the player may hear of the event: it is unlocked for them.
    virtual bool CanFireNotification() const;
    /// An event of the feature runs now, whether or not the player takes part in it. An event that runs but is not
    /// active for the player (every tier claimed, a chapter reached only since the launch) counts down to its end,
    /// which is no start to announce.
    virtual bool HasRunningEvent() const { return false; }
    /// Whether the current instant lies in [start, end].
    bool IsNowWithin(DateTimeOffset start, DateTimeOffset end) const;

    const LiveOpsPushNotificationSettings& EventStartedSettings() override;
    const LiveOpsPushNotificationSettings& EventAboutToEndSettings() override;
    void OnScheduleNotification() override;
    /// Nothing when the event ends sooner than its ending-soon time.
    void ScheduleEndNotification(double secondsUntilEnd) override;

private:
    /// Null when the feature binds no state.
    const IEventState* EventState() const;

    const IGamePushNotificationsConfig& _gamePushNotificationsConfig = Inject();
    std::vector<IEventState*> _states = InjectAll();
    brackwold::EventId _id;
};

class EndlessTreasureRoadPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    EndlessTreasureRoadPushNotificationModel() : AbstractMetaEventPushNotification(EventId::EndlessTreasureRoad) {}

private:
    PushNotificationType PushNotificationTypeStart() const override {
        return PushNotificationType::EndlessTreasureRoadStarted;
    }
    PushNotificationType PushNotificationTypeEnd() const override {
        return PushNotificationType::EndlessTreasureRoadAboutToEnd;
    }
    int EndingSoonTimeInSeconds() override;
    bool HasRunningEvent() const override;

    const IEndlessTreasureRoadModel& _road = Inject();
    const EndlessTreasureRoadConfig& _config = Inject();
};

class LuckyDrawPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    LuckyDrawPushNotificationModel() : AbstractMetaEventPushNotification(EventId::LuckyDraw) {}

private:
    PushNotificationType PushNotificationTypeStart() const override { return PushNotificationType::LuckyDrawStarted; }
    PushNotificationType PushNotificationTypeEnd() const override {
        return PushNotificationType::LuckyDrawExpiresIn24Hours;
    }
    int EndingSoonTimeInSeconds() override;
    bool HasRunningEvent() const override;

    const ILuckyDrawModel& _draw = Inject();
    const LuckyDrawConfig& _config = Inject();
};

class LuckyWheelMegaPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    LuckyWheelMegaPushNotificationModel() : AbstractMetaEventPushNotification(EventId::LuckyWheelMega) {}

private:
    PushNotificationType PushNotificationTypeStart() const override {
        return PushNotificationType::LuckyWheelMegaStarted;
    }
    PushNotificationType PushNotificationTypeEnd() const override {
        return PushNotificationType::LuckyWheelMegaAboutToEnd;
    }
    int EndingSoonTimeInSeconds() override;
    bool HasRunningEvent() const override;

    const ILuckyWheelMegaModel& _wheel = Inject();
    const LuckyWheelMegaConfig& _config = Inject();
};

class LuckyWheelNormalPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    LuckyWheelNormalPushNotificationModel() : AbstractMetaEventPushNotification(EventId::LuckyWheelNormal) {}

private:
    PushNotificationType PushNotificationTypeStart() const override {
        return PushNotificationType::LuckyWheelNormalStarted;
    }
    PushNotificationType PushNotificationTypeEnd() const override {
        return PushNotificationType::LuckyWheelNormalAboutToEnd;
    }
    int EndingSoonTimeInSeconds() override;
    bool HasRunningEvent() const override;

    const ILuckyWheelNormalModel& _wheel = Inject();
    const LuckyWheelNormalConfig& _config = Inject();
};

/// The offer list's countdown reads 0 while a running list waits for the player's chapter, so it needs no check of
/// its own.
class OfferListPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    OfferListPushNotificationModel() : AbstractMetaEventPushNotification(EventId::OfferList) {}

private:
    PushNotificationType PushNotificationTypeStart() const override { return PushNotificationType::OfferListStarted; }
    PushNotificationType PushNotificationTypeEnd() const override { return PushNotificationType::OfferListAboutToEnd; }
    int EndingSoonTimeInSeconds() override;

    const OfferListConfig& _config = Inject();
};

/// The boost is inactive only outside its window, and its countdown stops once the window is over.
class NewYearsBoostPushNotificationModel final : public AbstractMetaEventPushNotification {
public:
    NewYearsBoostPushNotificationModel() : AbstractMetaEventPushNotification(EventId::NewYearBoost) {}

private:
    PushNotificationType PushNotificationTypeStart() const override {
        return PushNotificationType::NewYearsBoostStarted;
    }
    PushNotificationType PushNotificationTypeEnd() const override {
        return PushNotificationType::NewYearsBoostAboutToEnd;
    }
    int EndingSoonTimeInSeconds() override;

    const NewYearsBoostConfig& _config = Inject();
};

} // namespace brackwold
