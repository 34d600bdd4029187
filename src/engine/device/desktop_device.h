#pragma once

#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/time/system_clock.h"
#include "engine/device/device.h"

namespace brackwold {

/// The computer that the game runs on. It has no vibration motor, and says so.
class DesktopDevice final : private IClipboard, private ILinkOpener, private IVibrator {
public:
    DesktopDevice(const std::filesystem::path& dataFolder, IAppWindow& window);

    Device Services() { return {_clock, _entropy, _files, *this, *this, *this, _window, _facts}; }

private:
    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool Launch(const std::string& url) override;
    bool CanVibrate() const override { return false; }
    void Vibrate(TimeSpan) override {}

    SystemClock _clock;
    SecureEntropy _entropy;
    DiskFileSystem _files;
    IAppWindow& _window;
    DeviceFacts _facts;
};

} // namespace brackwold
