#pragma once

#include "backend/protocol/social_messages.h"
#include "base/records/record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// How a message the device posted itself is shown and claimed. Stored by value.
NAMED_ENUM(LocalMessageType, Default = 0, AdventureEnd = 1, NoAdsTrial = 2, Adventure = 3);

/// The read-only face of a local message, for presenters that need no more.
class IInboxMessageData {
public:
    virtual ~IInboxMessageData() = default;
    virtual const std::optional<std::string>& HeaderText() const = 0;
    virtual const std::optional<std::string>& ContentText() const = 0;
    virtual bool Read() const = 0;
    virtual const std::optional<std::vector<MsgItemDto>>& MessageItems() const = 0;
};

/// A message that the device posted itself: event notices, rewards set aside for the player, a savegame migration's
/// word. Its texts are term keys (which follow the language) or finished text. The savegame's list owns it; whoever
/// holds it shares it.
struct LocalMessageData final : IInboxMessageData {
    LocalMessageType MessageType = LocalMessageType::Default;
    /// Carried and stored; nothing reads it.
    int SubType = 0;
    std::optional<std::vector<MsgItemDto>> Items;
    /// Milliseconds since 1970-01-01 UTC.
    std::int64_t Timestamp = 0;
    std::optional<std::string> Message;
    std::optional<std::string> Header;
    /// A preview line, or for adventure messages their data.
    std::optional<std::string> Content;
    bool IsRead = false;
    bool IsClaimed = false;
    brackwold::CtaType CtaType = brackwold::CtaType::None;
    std::optional<std::string> CtaData;
    RECORD(LocalMessageData, MessageType, SubType, OmitIfNull(Items), Timestamp, OmitIfNull(Message),
           OmitIfNull(Header), OmitIfNull(Content), IsRead, IsClaimed, CtaType, OmitIfNull(CtaData));

    bool HasRewards() const { return Items && !Items->empty(); }

    const std::optional<std::string>& HeaderText() const override { return Header; }
    const std::optional<std::string>& ContentText() const override { return Content; }
    bool Read() const override { return IsRead; }
    const std::optional<std::vector<MsgItemDto>>& MessageItems() const override { return Items; }

    /// Date-time ticks (100 ns since 0001-01-01) of a UTC instant as a message time, truncated toward zero.
    static std::int64_t TimestampFromTicks(std::int64_t ticks) {
        constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
        return (ticks - UnixEpochTicks) / 10'000;
    }
};

using LocalMessage = std::shared_ptr<LocalMessageData>;

/// What an adventure-end message carries in its content, as JSON.
struct AdventureEndContent {
    int HeroId = 0;
    bool AdventurePassActive = false;
    RECORD(AdventureEndContent, HeroId, AdventurePassActive);
};

} // namespace brackwold
