#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/app/notifications/push_notification.h"
#include "game/app/platform/i_platform_provider.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// One wording of a notification, as two terms.
struct PushNotificationTextVariant {
    std::string _title;
    std::string _locaKey;
    RECORD(PushNotificationTextVariant, _title, _locaKey);

    std::string Title() const;
    std::string Text() const;
};

/// Everything about one type: its class, its switch in the settings, its wordings and the link that it opens.
struct NotificationContent {
    PushNotificationType _type = PushNotificationType::Inactive1d;
    NotificationType _notificationType = NotificationType::Optional;
    bool _showInSettings = false;
    std::string _descriptionLocaKey;
    std::vector<PushNotificationTextVariant> _androidTextVariants;
    std::vector<PushNotificationTextVariant> _iosTextVariants;
    bool _hasDeepLink = false;
    std::string _deepLinkUrl;
    RECORD(NotificationContent, _type, _notificationType, _showInSettings, _descriptionLocaKey, _androidTextVariants,
           _iosTextVariants, _hasDeepLink, _deepLinkUrl);

    std::string Description() const;
    /// The platform's wordings: the phones' own, and Android's on a desktop build, which stands in for a phone.
    const std::vector<PushNotificationTextVariant>& TextVariantsFor(PlatformType platform) const {
        return platform == PlatformType::Ios ? _iosTextVariants : _androidTextVariants;
    }
    /// None without a link; otherwise `{"url":"LINK"}`, written by the JSON writer, so that any link stays whole.
    std::optional<std::string> IntentData() const;
};

/// `config/app/push_notifications.json`: the channel, the icons, the chapters that offer the permission, and every
/// type that may be planned. A type without an entry is never planned.
struct PushNotificationConfig {
    std::string _channelId;
    std::string _channelName;
    std::string _channelDescription;
    std::string _smallIcon;
    std::string _largeIcon;
    std::vector<int> _chapterTriggers;
    std::string _categoryIdentifier;
    std::string _threadIdentifier;
    std::vector<NotificationContent> _pushNotifications;
    RECORD(PushNotificationConfig, Required(_channelId), _channelName, _channelDescription, _smallIcon, _largeIcon,
           _chapterTriggers, _categoryIdentifier, _threadIdentifier, Required(_pushNotifications));

    /// By type; throws when two entries share one.
    const OrderedDictionary<PushNotificationType, const NotificationContent*>& PushNotificationsDictionary() const;
    const std::vector<int>& NotificationPermissionChapterTriggers() const { return _chapterTriggers; }
    const NotificationContent* Find(PushNotificationType type) const;
    /// One of the type's wordings for this platform, drawn from the sequence; none without an entry or wordings.
    std::optional<PushNotificationTextVariant> GetNotificationContent(PushNotificationType type,
                                                                      class IRandom& random) const;
    std::optional<std::string> GetIntentData(PushNotificationType type) const;

private:
    mutable OrderedDictionary<PushNotificationType, const NotificationContent*> _byType;
};

using IPushNotificationConfig = PushNotificationConfig;

} // namespace brackwold
