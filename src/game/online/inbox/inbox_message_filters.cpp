/*
 * Decides whether a message reaches this player by testing its filters against the game's state.
 * Each filter's text is parsed to the type of the player's own value, the two are ordered, and the
 * filter's comparison judges that order. All filters must hold, and one that cannot be read counts
 * as failed.
 */
#include "game/online/inbox/inbox_message_filters.h"

#include "backend/protocol/inbox_filter_values.h"
#include "backend/protocol/social_messages.h"
#include "base/time/version.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/localisation/i_localization_service.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"

namespace brackwold {

namespace {

/// The desktop matches neither of the operators' platforms.
std::int64_t PlatformCode(PlatformType platform) {
    // Without a default, a value outside the enum also ends at -1, which is still compared like
    // any other code.
    switch (platform) {
    case PlatformType::Android: return InboxFilterValues::AndroidCode;
    case PlatformType::Ios: return InboxFilterValues::IosCode;
    case PlatformType::Desktop: break;
    }
    return -1;
}

} // namespace

// No filters and an empty list both admit the message, as nothing is left to fail.
bool InboxMessageFilters::Admit(const InboxMessageData& message) const {
    if (!message.Filters)
        return true;
    bool holds = true;
    for (const auto& filter : *message.Filters) {
        // A filter that does not read, of a kind or comparison that does not exist, keeps the message away.
        if (!filter || !IsDefined(filter->Type) || !IsDefined(filter->ComparisonType))
            return false;
        const std::string value = filter->Value.value_or("");
        // Stays empty when the value does not parse or the kind has no case below, and an empty
        // order fails the filter.
        std::optional<int> order;
        const auto numbers = [&](std::int64_t mine) {
            // The player's value goes first, as in the cases below; swapping the two would turn
            // greater and less round.
            if (const auto theirs = InboxFilterValues::Number(value))
                order = InboxFilterValues::Order(mine, *theirs);
        };
        const SavegameMetadata& metadata = _savegames.Savegame().Metadata;
        switch (filter->Type) {
        // Compared as versions, since as text 1.10 would come before 1.9.
        case InboxMessageFilterType::AppVersion:
            if (const auto theirs = Version::TryParse(value))
                order = InboxFilterValues::Order(_environment.ClientVersion(), *theirs);
            break;
        case InboxMessageFilterType::HighestChapter: numbers(_progress.Normal().CurrentChapter().Value()); break;
        // The enum's number is compared, here and for the language, so renumbering either enum
        // changes who gets a message.
        case InboxMessageFilterType::UserGroup: numbers(static_cast<int>(_spendGroup.UserGroup().Value())); break;
        case InboxMessageFilterType::Platform: numbers(PlatformCode(_platform.RuntimePlatform())); break;
        // Filter values must use the same units: Unix milliseconds here, ticks for the playtime.
        case InboxMessageFilterType::SavegameCreationDate: numbers(metadata.CreatedUtc.ToUnixTimeMilliseconds()); break;
        case InboxMessageFilterType::TotalPlaytime: numbers(metadata.TotalPlayTime.Ticks()); break;
        case InboxMessageFilterType::BattlePassOwner:
            if (const auto theirs = InboxFilterValues::Boolean(value))
                order = InboxFilterValues::Order<std::int64_t>(_battlePass.IsPremiumActive().Value() ? 1 : 0, *theirs);
            break;
        case InboxMessageFilterType::AdventurePassOwner:
            if (const auto theirs = InboxFilterValues::Boolean(value))
                order = InboxFilterValues::Order<std::int64_t>(_adventure.IsAnyAdventurePassActive() ? 1 : 0, *theirs);
            break;
        case InboxMessageFilterType::GameLanguage:
            numbers(static_cast<int>(_localization.CurrentLanguageType()));
            break;
        }
        // Once false, holds stays false, whatever later filters give.
        holds = order && InboxFilterValues::Holds(filter->ComparisonType, *order) && holds;
    }
    return holds;
}

} // namespace brackwold
