/*
 * Turns the configured entries into what a notification shows and carries: translated wordings, a
 * description and the data of its link. Lookups by type go through a map that is built on first
 * use and kept inside the config. A type without an entry gives null or none, so callers test the
 * result.
 */
#include "game/app/notifications/push_notification_config.h"

#include "base/json/json.h"
#include "base/random/i_random.h"
#include "game/localisation/script_localization.h"

#include <fmt/format.h>

namespace brackwold {

std::string PushNotificationTextVariant::Title() const {
    return Translate(_title);
}

std::string PushNotificationTextVariant::Text() const {
    return Translate(_locaKey);
}

std::string NotificationContent::Description() const {
    return Translate(_descriptionLocaKey);
}

std::optional<std::string> NotificationContent::IntentData() const {
    if (_deepLinkUrl.empty())
        return std::nullopt;
    Json data = Json::object();
    data["url"] = _deepLinkUrl;
    return JsonText(data);
}

// The map holds pointers into _pushNotifications, so that list must not change or move once the
// first lookup has filled it.
const OrderedDictionary<PushNotificationType, const NotificationContent*>&
PushNotificationConfig::PushNotificationsDictionary() const {
    if (_byType.empty()) {
        for (const NotificationContent& content : _pushNotifications)
            if (!_byType.TryAdd(content._type, &content))
                throw std::invalid_argument(fmt::format("Two notifications of the type {}", content._type));
    }
    return _byType;
}

const NotificationContent* PushNotificationConfig::Find(PushNotificationType type) const {
    const NotificationContent* const* found = PushNotificationsDictionary().Find(type);
    return found ? *found : nullptr;
}

std::optional<PushNotificationTextVariant> PushNotificationConfig::GetNotificationContent(PushNotificationType type,
                                                                                          IRandom& random) const {
    // This build runs where Android's wordings are used.
    const NotificationContent* content = Find(type);
    // Tested before the shuffle, so that front() has an element to return and the random sequence
    // is left alone when there is nothing to draw.
    if (!content || content->_androidTextVariants.empty())
        return std::nullopt;
    return random.Shuffled(content->_androidTextVariants).front();
}

std::optional<std::string> PushNotificationConfig::GetIntentData(PushNotificationType type) const {
    const NotificationContent* content = Find(type);
    return content ? content->IntentData() : std::nullopt;
}

} // namespace brackwold
