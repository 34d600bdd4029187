#pragma once

#include "base/inject/inject.h"
#include "game/app/probes/i_fps_provider.h"

#include <array>

namespace brackwold {

class ITimeProvider;

/// Measures frames by the wall clock, and leaves out those that took no time.
class FPSProvider final : public IFPSProvider, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<int>& CurrentFps() const override { return _current; }
    int MinFps() const override;
    int MaxFps() const override;
    int AverageFps() const override;

private:
    static constexpr std::size_t BufferFrames = 30;

    void Measure(float seconds);

    IDisposer& _disposer = Inject();
    ITimeProvider& _time = Inject();
    ReactiveProperty<int> _current;
    std::array<int, BufferFrames> _rates{};
    std::size_t _next = 0;
};

} // namespace brackwold
