#pragma once

#include "base/reactive/reactive_collection.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// The parts of a link's command: "brk://brackwold?joinGuild#42" gives "joinGuild" and "42". There is at least one.
using DeepLink = std::vector<std::string>;

/// Keeps the links that opened the game. A screen looks through them when it is built, watches for more, and clears
/// them all when it acts on one.
class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;

    virtual const ReactiveCollection<DeepLink>& DeeplinkUrls() const = 0;
    virtual void ClearDeepLinks() = 0;
    /// A link without a command is ignored.
    virtual void ActivateDeepLink(std::string_view deeplinkUrl) = 0;
};

} // namespace brackwold
