/*
 * Builds the type-erased operators behind Observable: each function takes sources and returns a
 * new one. MakeSource holds a lambda that runs for each subscription and attaches stages between
 * the inputs and the subscriber's sink. Counters, flags and cloned steps are created inside that
 * lambda, so subscriptions to the same stream do not share progress. Values travel as const void*,
 * so the typed caller has to read back exactly the type that the source publishes.
 */
#include "base/reactive/observable.h"
#include "base/reactive/stage.h"

#include <algorithm>

namespace brackwold::detail {
namespace {

/// One subscription to a combine-latest.
class Combination {
public:
    // Both counts start at the full number before any input is attached, so one that completes
    // during its own subscription cannot end the whole early.
    Combination(const std::vector<CombinedInput>& inputs, SinkPtr out)
        : _out(std::move(out)), _values(inputs.size()), _silentCount(inputs.size()), _openCount(inputs.size()) {
        for (const CombinedInput& input : inputs)
            _inputs.push_back({input.Make ? input.Make() : nullptr});
    }

    void Next(std::size_t index, const void* value) {
        Input& input = _inputs[index];
        if (input.Latest) {
            input.Latest->Store(value);
            // The slot points into the cell. It stays null for an input without Make.
            _values[index] = input.Latest->Get();
        }
        if (!std::exchange(input.HasStarted, true))
            --_silentCount;

        // With two inputs, the first value of one leaves _silentCount at 1 and publishes nothing;
        // the first of the other brings it to 0. If that other input had completed silently,
        // _openCount would be 1 and no full set could ever form, so the output completes instead.
        if (_silentCount == 0)
            _out->Next(static_cast<const void*>(_values.data()));
        else if (_openCount == 1)
            _out->Complete();
    }

    void CompleteOne() {
        if (--_openCount == 0)
            _out->Complete();
    }

private:
    struct Input {
        std::unique_ptr<Cell> Latest;
        bool HasStarted = false;
    };

    SinkPtr _out;
    std::vector<Input> _inputs;
    std::vector<const void*> _values;
    std::size_t _silentCount;
    std::size_t _openCount;
};

} // namespace

SourcePtr Transform(SourcePtr source, Step* step) {
    // Takes ownership of the step, which serves only as a model: the clone gives each subscription
    // its own state, such as the last value in DistinctUntilChanged.
    return MakeSource([source = std::move(source), model = std::shared_ptr<Step>(step)](const SinkPtr& out) {
        Stage::Attach(source, out,
                      [out, own = std::shared_ptr(model->Clone())](const void* value) { own->Next(value, *out); });
    });
}

SourcePtr AsSignal(SourcePtr source) {
    return MakeSource([source = std::move(source)](const SinkPtr& out) {
        Stage::Attach(source, out, [out, unit = Unit{}](const void*) { out->Next(&unit); });
    });
}

SourcePtr Skip(SourcePtr source, int count) {
    return MakeSource([source = std::move(source), count](const SinkPtr& out) {
        Stage::Attach(source, out, [out, left = count](const void* value) mutable {
            if (left > 0)
                --left;
            else
                out->Next(value);
        });
    });
}

SourcePtr Take(SourcePtr source, int count) {
    // A count of zero would otherwise drop every value without ever completing.
    if (count <= 0)
        return EmptySource();
    return MakeSource([source = std::move(source), count](const SinkPtr& out) {
        Stage::Attach(source, out, [out, left = count](const void* value) mutable {
            // Counted first, because the handler may publish again.
            if (left == 0)
                return;
            // Kept in a local because a nested publish can lower the counter further. With a count
            // of 2, the outer value leaves 1 and a nested one 0, and only the nested call
            // completes.
            const bool isLast = --left == 0;
            out->Next(value);
            if (isLast)
                out->Complete();
        });
    });
}

SourcePtr TakeUntil(SourcePtr source, SourcePtr stop) {
    return MakeSource([source = std::move(source), stop = std::move(stop)](const SinkPtr& out) {
        // Attached first, so a stop that signals on subscription ends the output before the source
        // can publish. A stop that merely completes changes nothing.
        Stage::Attach(stop, out, [out](const void*) { out->Complete(); }, [] {});
        Stage::Attach(source, out, Stage::Forward(out));
    });
}

SourcePtr Merge(std::vector<SourcePtr> sources) {
    if (sources.empty())
        return EmptySource();
    return MakeSource([sources = std::move(sources)](const SinkPtr& out) {
        const auto openCount = std::make_shared<std::size_t>(sources.size());
        for (const SourcePtr& source : sources) {
            Stage::Attach(source, out, Stage::Forward(out), [out, openCount] {
                if (--*openCount == 0)
                    out->Complete();
            });
        }
    });
}

SourcePtr Switch(SourcePtr outer) {
    struct Progress {
        // Weak, because the inner sink's completion handler holds this record, and a strong
        // pointer would close a cycle.
        std::weak_ptr<Sink> Inner;
        bool IsInnerOpen = false;
        bool IsOuterOpen = true;
    };
    return MakeSource([outer = std::move(outer)](const SinkPtr& out) {
        const auto progress = std::make_shared<Progress>();
        const auto closing = [out, progress](bool Progress::* isOpen) {
            return [out, progress, isOpen] {
                (*progress).*isOpen = false;
                if (!progress->IsInnerOpen && !progress->IsOuterOpen)
                    out->Complete();
            };
        };
        const auto follow = [out, progress, closing](const void* value) {
            Disposable(progress->Inner.lock()).Dispose();
            const SinkPtr inner = Stage::Make(out, Stage::Forward(out), closing(&Progress::IsInnerOpen));
            progress->Inner = inner;
            // Set before subscribing, since the inner stream may complete at once and must be able
            // to clear it.
            progress->IsInnerOpen = true;
            (*static_cast<const SourcePtr*>(value))->Subscribe(inner);
        };
        Stage::Attach(outer, out, follow, closing(&Progress::IsOuterOpen));
    });
}

SourcePtr CombineLatest(std::vector<CombinedInput> inputs) {
    return MakeSource([inputs = std::move(inputs)](const SinkPtr& out) {
        const auto combination = std::make_shared<Combination>(inputs, out);
        for (std::size_t index = 0; index < inputs.size(); ++index) {
            Stage::Attach(
                inputs[index].Stream, out, [combination, index](const void* value) { combination->Next(index, value); },
                [combination] { combination->CompleteOne(); });
        }
    });
}

} // namespace brackwold::detail
