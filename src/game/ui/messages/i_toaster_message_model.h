#pragma once

#include "base/reactive/observable.h"

#include <string>

namespace brackwold {

enum class VideoAdState;

inline constexpr float DefaultToastSeconds = 3;

struct ToasterMessageData {
    std::string Message;
    float SecondsDuration = DefaultToastSeconds;
};

/// Short texts that slide over the screen without blocking it. A new one cuts the last one short.
class IToasterMessageModel {
public:
    virtual ~IToasterMessageModel() = default;

    virtual void Show(std::string message, float secondsDuration = DefaultToastSeconds) = 0;
    virtual Observable<ToasterMessageData> OnShow() const = 0;
};

/// Says why a rewarded video cannot play, if it cannot.
void ShowForVideoState(IToasterMessageModel& toaster, VideoAdState state);

} // namespace brackwold
