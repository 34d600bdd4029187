/*
 * Keeps the main thread's time and runs its work in phases. BeginFrame adds the frame's time to
 * the clocks and to a store that NextFixedStep uses up in equal steps; RunPhase notifies the
 * subscribers of a phase, and EndFrame lets go of retired objects. Loops form a chain through
 * _outer, with the newest in currentLoop.
 */
#include "base/frame/frame_loop.h"

#include "base/log/log.h"
#include "base/math/scalar.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brackwold {
namespace {

FrameLoop* currentLoop = nullptr;

// Without it, rounding would now and then give a frame of exactly one step's length no step, and the next one two.
constexpr double FixedStepTolerance = 1e-6;

} // namespace

FrameLoop::FrameLoop() : _outer(std::exchange(currentLoop, this)) {}

FrameLoop::~FrameLoop() {
    // The loop is still in the chain while its subscribers go, so code that runs then can still
    // find it.
    for (Subject<Unit>& phase : _phases)
        std::exchange(phase, {});
    // Posted actions are dropped without being run. Destroying what they captured may post or
    // release more, so this repeats until a round finds nothing posted.
    do {
        EndFrame();
    } while (!std::exchange(_posted, {}).empty());

    // Loops need not end newest first, so the link that points to this one is searched for, from
    // the newest outwards.
    FrameLoop** link = &currentLoop;
    while (*link != this)
        link = &(*link)->_outer;
    *link = _outer;
}

FrameLoop& FrameLoop::Current() {
    if (!currentLoop)
        throw std::logic_error("This needs a FrameLoop, and none is running");
    return *currentLoop;
}

FrameLoop* FrameLoop::TryCurrent() {
    return currentLoop;
}

float FrameLoop::DeltaTime(TimeType type) const {
    return _isInFixedStep && type == TimeType::Scaled ? FixedDeltaTime : _deltaTime[static_cast<int>(type)];
}

void FrameLoop::SetTimeScale(float scale) {
    _timeScale = std::max(0.0f, scale);
}

float FrameLoop::FixedStepFraction() const {
    return Clamp01(static_cast<float>(_unsteppedTime / FixedDeltaTime));
}

void FrameLoop::Post(std::function<void()> action) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(action));
}

void FrameLoop::ReleaseLater(std::shared_ptr<void> object) {
    _released.push_back(std::move(object));
}

void FrameLoop::BeginFrame(float realSeconds) {
    const float real = std::max(0.0f, realSeconds);
    const float unscaled = std::min(real, MaxDeltaTime);
    // The order must match the values of TimeType, which serve as indexes.
    _deltaTime = {unscaled * _timeScale, unscaled, real};
    for (std::size_t type = 0; type < _time.size(); ++type)
        _time[type] += _deltaTime[type];
    // Uses the capped time, so at normal speed a long stall adds 0.1 s, or six steps.
    _unsteppedTime += unscaled * _timeScale;
    ++_frameCount;
}

bool FrameLoop::NextFixedStep() {
    // The last call, which gives false, also ends the fixed step for DeltaTime. The tolerance can
    // leave the store slightly below zero, which FixedStepFraction clamps.
    _isInFixedStep = _unsteppedTime + FixedStepTolerance >= FixedDeltaTime;
    if (_isInFixedStep)
        _unsteppedTime -= FixedDeltaTime;
    return _isInFixedStep;
}

void FrameLoop::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Update)
        RunPosted();
    _phases[static_cast<int>(phase)].OnNext();
}

void FrameLoop::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers only the swap. An action may therefore call Post without a deadlock, and
        // what it posts waits for the next Update.
        const std::lock_guard lock(_postedMutex);
        actions.swap(_posted);
    }
    for (const auto& action : actions)
        RunGuarded("Posted action", action);
}

// Goes by index because a destructor that calls ReleaseLater may reallocate the list. Moving each
// pointer out first means that no element is being changed while its object dies.
void FrameLoop::EndFrame() {
    // A destructor may release more, which joins the end of the list.
    for (std::size_t index = 0; index < _released.size(); ++index)
        std::exchange(_released[index], nullptr);
    _released.clear();
}

void FrameLoop::Step(float realSeconds) {
    BeginFrame(realSeconds);
    while (NextFixedStep())
        RunPhase(FramePhase::FixedUpdate);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    EndFrame();
}

void FrameLoop::Advance(float seconds) {
    // Rounds to whole frames: half a second is 30 steps.
    for (int frames = RoundToInt(seconds / FixedDeltaTime); frames > 0; --frames)
        Step();
}

void ReleaseAtEndOfFrame(std::shared_ptr<void> object) {
    if (currentLoop)
        currentLoop->ReleaseLater(std::move(object));
}

} // namespace brackwold
