#pragma once

#include "base/time/time_span.h"

#include <string>
#include <string_view>

namespace brackwold {

/// The system's clipboard, as UTF-8 text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

/// Hands links to the player's browser or mail program.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    /// False if nothing was opened. Only http, https and mailto links ever are, since others can start programs.
    bool Open(std::string_view url) {
        const bool isSafe = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        return isSafe && Launch(std::string(url));
    }

protected:
    virtual bool Launch(const std::string& url) = 0;
};

/// The device's vibration motor, if it has one.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool CanVibrate() const = 0;
    virtual void Vibrate(TimeSpan duration) = 0;
};

/// The game's place among the other programs on the device.
class IAppWindow {
public:
    virtual ~IAppWindow() = default;

    /// What the back button does on a phone's first screen. Here it minimises the window.
    virtual void MoveToBackground() = 0;
};

/// What support messages and analytics say about the machine.
struct DeviceFacts {
    std::string Model;
    std::string OperatingSystem;

    /// The player's language as a lower-case ISO 639 code, such as "en".
    std::string Language = "en";
    int MemoryMegabytes = 0;
};

} // namespace brackwold
