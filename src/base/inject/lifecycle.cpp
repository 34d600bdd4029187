#include "base/inject/lifecycle.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/frame_streams.h"

namespace brackwold {

Disposable Tickables::Add(ITickable& tickable) {
    return _tick.Subscribe([&tickable] { tickable.Tick(); });
}

Disposable Tickables::AddLate(ILateTickable& tickable) {
    return _lateTick.Subscribe([&tickable] { tickable.LateTick(); });
}

Disposable Tickables::AddFixed(IFixedTickable& tickable) {
    return _fixedTick.Subscribe([&tickable] { tickable.FixedTick(); });
}

void Tickables::Start(IDisposer& scope) {
    const auto drive = [&scope](FramePhase phase, Subject<Unit>& list) {
        EveryFrame(phase).Subscribe([&list] { list.OnNext(); }).AddTo(scope);
        scope.OnDisposal([&list] { list.OnCompleted(); });
    };
    drive(FramePhase::Update, _tick);
    drive(FramePhase::LateUpdate, _lateTick);
    drive(FramePhase::FixedUpdate, _fixedTick);
}

} // namespace brackwold
