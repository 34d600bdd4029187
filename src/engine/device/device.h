#pragma once

#include "engine/device/device_services.h"

namespace brackwold {

class Container;
class IClock;
class IEntropy;
class IFileSystem;

/// Everything of the machine that the game may touch. It outlives the engines that run on it, as a phone outlives a
/// launch of the game.
struct Device {
    IClock& Clock;
    IEntropy& Entropy;
    IFileSystem& Files;
    IClipboard& Clipboard;
    ILinkOpener& Links;
    IVibrator& Vibrator;
    IAppWindow& AppWindow;
    DeviceFacts& Facts;

    /// Binds each of them under its type above, a PreferenceStore on the files, the local notifications kept in it,
    /// the shared IRandom, and the IPresentationRandom beside it.
    void Install(Container& container) const;
};

} // namespace brackwold
