#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(PlatformType, Desktop, Android, Ios);

/// Facts about the platform that the game runs on.
class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;

    virtual PlatformType RuntimePlatform() const = 0;

    bool IsMobile() const { return RuntimePlatform() != PlatformType::Desktop; }
    bool IsAndroid() const { return RuntimePlatform() == PlatformType::Android; }
    bool IsIos() const { return RuntimePlatform() == PlatformType::Ios; }
};

} // namespace brackwold
