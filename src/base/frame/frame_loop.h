#pragma once

#include "base/frame/timing.h"
#include "base/reactive/subject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brackwold {

/// The clock and the schedule of the main thread. Streams, tasks, tweens and scopes run on the current loop, which
/// is the newest one alive.
///
/// The loop does not run itself. Its host calls BeginFrame, then RunPhase for each phase, then EndFrame, with the
/// host's own work in between; Step does all of that for a host that has none.
class FrameLoop {
public:
    static constexpr float FixedDeltaTime = 1.0f / 60;

    /// A longer frame counts as this long, so that a stall does not pile up physics steps.
    static constexpr float MaxDeltaTime = 0.1f;

    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Throws when there is no loop.
    static FrameLoop& Current();
    static FrameLoop* TryCurrent();

    /// Seconds since the last frame. During a fixed step, scaled time advances by FixedDeltaTime.
    float DeltaTime(TimeType type = TimeType::Scaled) const;
    float UnscaledDeltaTime() const { return DeltaTime(TimeType::Unscaled); }

    /// Seconds since the loop was made.
    double Time(TimeType type = TimeType::Scaled) const { return _time[static_cast<int>(type)]; }
    std::int64_t FrameCount() const { return _frameCount; }

    /// 1 is normal speed and 0 is paused. A change takes effect with the next frame.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const;

    Observable<Unit> Every(FramePhase phase) const { return _phases[static_cast<int>(phase)]; }

    /// Runs an action at the start of the next Update phase. This alone may be called from any thread.
    void Post(std::function<void()> action);

    /// Keeps an object until the end of the frame, when no callback can be running in it. First in, first out.
    void ReleaseLater(std::shared_ptr<void> object);

    void BeginFrame(float realSeconds);

    /// Whether another fixed step is due; call it until it says no.
    bool NextFixedStep();
    void RunPhase(FramePhase phase);

    /// Releases what was given to ReleaseLater.
    void EndFrame();

    void Step(float realSeconds = FixedDeltaTime);

    /// Steps through as many frames of the usual length as make up the time.
    void Advance(float seconds);

private:
    void RunPosted();

    FrameLoop* _outer;
    std::array<Subject<Unit>, 4> _phases;
    std::array<float, 3> _deltaTime{};
    std::array<double, 3> _time{};
    std::int64_t _frameCount = 0;
    float _timeScale = 1;
    double _unsteppedTime = 0;
    bool _isInFixedStep = false;
    std::vector<std::shared_ptr<void>> _released;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

/// Gives the object to the current loop's ReleaseLater. With no loop there is no frame, and it is let go at once.
void ReleaseAtEndOfFrame(std::shared_ptr<void> object);

} // namespace brackwold
