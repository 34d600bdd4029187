#pragma once

#include "base/crypto/entropy.h"
#include "base/files/memory_file_system.h"
#include "base/time/manual_clock.h"
#include "engine/device/device.h"

#include <vector>

namespace brackwold {

/// A device for tests and tools: nothing leaves the process, every run is the same, and what the game asked for can be
/// read back.
class HeadlessDevice final : public IClipboard, public ILinkOpener, public IVibrator, public IAppWindow {
public:
    explicit HeadlessDevice(std::uint64_t seed = 1) : Entropy(seed) {}

    /// With `files` in place of those in memory, if given.
    Device Services(IFileSystem* files = nullptr) {
        return {Clock, Entropy, files ? *files : Files, *this, *this, *this, *this, Facts};
    }

    std::string Text() const override { return _clipboard; }
    void SetText(std::string_view text) override { _clipboard = text; }
    bool CanVibrate() const override { return true; }
    void Vibrate(TimeSpan duration) override { Vibrations.push_back(duration); }
    void MoveToBackground() override { ++MovesToBackground; }

    ManualClock Clock;
    SeededEntropy Entropy;
    MemoryFileSystem Files;
    DeviceFacts Facts{.Model = "Headless", .OperatingSystem = "None", .MemoryMegabytes = 4096};
    std::vector<std::string> OpenedLinks;
    std::vector<TimeSpan> Vibrations;
    int MovesToBackground = 0;

private:
    bool Launch(const std::string& url) override {
        OpenedLinks.push_back(url);
        return true;
    }

    std::string _clipboard;
};

} // namespace brackwold
