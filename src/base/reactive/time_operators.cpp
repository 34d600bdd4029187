/*
 * Builds the operators that wait, by checking deadlines on passes of the frame loop or as values
 * arrive. Each subscription creates its own state, which its poll and its source stage share
 * through a shared pointer. Disposing the receiving sink also disposes both stages, since each
 * registers as its upstream.
 */
#include "base/frame/frame_loop.h"
#include "base/reactive/stage.h"

#include <deque>

namespace brackwold::detail {
namespace {

/// The moment at which an interval that begins now will have passed.
class Deadline {
public:
    // Both limits must be met. With 3 frames, a wait begun in frame 100 is due in frame 103; with
    // 0 frames it is due in 101 at the earliest, or in 100 if the current frame counts.
    explicit Deadline(const Interval& interval)
        : _type(interval.Type),
          _time(FrameLoop::Current().Time(_type) + interval.Seconds),
          _frame(FrameLoop::Current().FrameCount() + (interval.CountsThisFrame ? 0 : std::max(interval.Frames, 1))) {}

    bool HasPassed() const {
        const FrameLoop& loop = FrameLoop::Current();
        return loop.FrameCount() >= _frame && loop.Time(_type) >= _time;
    }

private:
    TimeType _type;
    double _time;
    std::int64_t _frame;
};

// The empty completion handler keeps the end of the phase stream from completing `out`; the
// operators decide that themselves.
void AttachPoll(const Interval& interval, const SinkPtr& out, std::function<void()> poll) {
    Stage::Attach(
        FrameLoop::Current().Every(interval.Phase).Core(), out, [poll = std::move(poll)](const void*) { poll(); },
        [] {});
}

} // namespace

SourcePtr Timer(Interval interval, bool repeats) {
    return MakeSource([=](const SinkPtr& out) {
        AttachPoll(interval, out, [=, deadline = Deadline(interval), unit = Unit{}]() mutable {
            if (!deadline.HasPassed())
                return;
            // The next wait starts from this pass, not from the old deadline: a one-second timer
            // started at 0 that fires at 1.02 is next due at 2.02.
            deadline = Deadline(interval);
            out->Next(&unit);
            if (!repeats)
                out->Complete();
        });
    });
}

SourcePtr Delay(SourcePtr source, Interval interval, CellMaker makeCell) {
    struct Line {
        std::deque<std::pair<Deadline, std::unique_ptr<Cell>>> Waiting;
        bool HasSourceEnded = false;
    };
    return MakeSource([=, source = std::move(source)](const SinkPtr& out) {
        const auto line = std::make_shared<Line>();
        AttachPoll(interval, out, [=] {
            while (!line->Waiting.empty() && line->Waiting.front().first.HasPassed()) {
                // The cell leaves the queue before the handler runs, so values that arrive
                // meanwhile cannot disturb the one being read.
                const auto cell = std::move(line->Waiting.front().second);
                line->Waiting.pop_front();
                out->Next(cell->Get());
            }
            // Completion waits for the held values, whereas an error goes through the stage at
            // once and leaves them undelivered.
            if (line->HasSourceEnded && line->Waiting.empty())
                out->Complete();
        });
        Stage::Attach(
            source, out,
            [=](const void* value) { line->Waiting.emplace_back(interval, makeCell()).second->Store(value); },
            [=] { line->HasSourceEnded = true; });
    });
}

SourcePtr Latest(SourcePtr source, Interval interval, bool restarts, CellMaker makeCell) {
    struct Held {
        std::unique_ptr<Cell> Incoming;
        /// A second cell, so that a handler that publishes again does not overwrite its own argument.
        std::unique_ptr<Cell> Outgoing;
        std::optional<Deadline> Due;
    };
    return MakeSource([=, source = std::move(source)](const SinkPtr& out) {
        const auto held = std::make_shared<Held>(Held{makeCell(), makeCell()});
        const auto flush = [=] {
            // Cleared before the handler runs, so that a value published from inside it starts a
            // wait of its own.
            held->Due.reset();
            std::swap(held->Incoming, held->Outgoing);
            out->Next(held->Outgoing->Get());
        };
        AttachPoll(interval, out, [=] {
            if (held->Due && held->Due->HasPassed())
                flush();
        });
        // With one second and values at 0, 0.4 and 0.8, the last one is due at 1.8 if the wait
        // restarts, otherwise at 1.0.
        const auto hold = [=](const void* value) {
            held->Incoming->Store(value);
            if (restarts || !held->Due)
                held->Due.emplace(interval);
        };
        Stage::Attach(source, out, hold, [=] {
            if (held->Due)
                flush();
            out->Complete();
        });
    });
}

SourcePtr ThrottleFirst(SourcePtr source, Interval interval) {
    return MakeSource([=, source = std::move(source)](const SinkPtr& out) {
        Stage::Attach(source, out, [=, quietUntil = std::optional<Deadline>()](const void* value) mutable {
            if (quietUntil && !quietUntil->HasPassed())
                return;
            // The quiet time begins before the value goes out, so a value published by the handler
            // already falls within it. Dropped values do not extend it: with one second, values at
            // 0 and 1.1 pass and one at 0.5 does not.
            quietUntil.emplace(interval);
            out->Next(value);
        });
    });
}

} // namespace brackwold::detail
