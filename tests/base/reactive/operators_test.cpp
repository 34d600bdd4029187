/*
 * Checks stream operators by the text they leave behind: a Recording subscribes to the shaped
 * stream, and its Take hands over what arrived since the last Take. Two tests walk a table of
 * shapes and expected traces, with a fresh source for each row; the others step through one
 * situation where the order of events matters.
 */
#include "base/reactive/combine.h"
#include "base/reactive/frame_streams.h"
#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"
#include "tests/base/reactive/recording.h"

#include <gtest/gtest.h>

namespace brackwold {

using Numbers = Observable<int>;

TEST(Operators, ShapeAStreamAfreshForEachSubscriber) {
    // The source sends 1 1 2 3. CombineLatest hears IfEqual(2) first, so at 2 it adds the new 2 to
    // the old 1 and gives 3 before 2 + 2 = 4. Buffer takes the 2 in before it closes, which makes
    // 3 values; the last 3 is left in an open batch and dropped at completion.
    const std::pair<std::function<Numbers(Numbers)>, const char*> cases[] = {
        {[](Numbers in) { return in.Filter([](int n) { return n > 1; }).Map([](int n) { return -n; }); }, "-2 -3 |"},
        {[](Numbers in) { return in.Skip(1).Take(2); }, "1 2 |"},
        {[](Numbers in) { return in.StartWith(0).First(); }, "0 |"},
        {[](Numbers in) { return in.DistinctUntilChanged(); }, "1 2 3 |"},
        {[](Numbers in) { return in.Pairwise().Map([](auto two) { return two.first * 10 + two.second; }); },
         "11 12 23 |"},
        {[](Numbers in) { return in.TakeUntil(in.IfEqual(2)); }, "1 1 |"},
        {[](Numbers in) { return Merge(in.Take(1), in.IfEqual(3)); }, "1 3 |"},
        {[](Numbers in) { return in.Buffer(in.IfEqual(2)).Map([](auto batch) { return int(batch.size()); }); }, "3 |"},
        {[](Numbers in) { return CombineLatest(std::plus(), in.IfEqual(2), in); }, "3 4 5 |"},
    };
    for (const auto& [shape, expected] : cases) {
        Subject<int> source;
        const Numbers shaped = shape(source);
        // Both recordings share one shaped stream, so a count or last value kept in the stream
        // instead of in the subscription would spoil one of the traces.
        Recording first(shaped);
        Recording second(shaped);
        for (const int value : {1, 1, 2, 3})
            source.OnNext(value);
        source.OnCompleted();
        EXPECT_EQ(first.Take(), expected);
        EXPECT_EQ(second.Take(), expected);
    }
}

TEST(Operators, TakeStopsEvenWhenItsHandlerPublishesAgain) {
    Subject<int> source;
    int calls = 0;
    (void)source.First().Subscribe([&] { source.OnNext(++calls); });
    // Delivering 0 runs the handler, which publishes 1 while First is still passing the 0 on.
    // First must have closed by then, or the handler would call itself without end.
    source.OnNext(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(source.HasObservers());
}

TEST(Operators, SwitchLetsGoOfTheOldStreamAndOutlastsTheOuterOne) {
    std::array<Subject<int>, 2> inner;
    ReactiveProperty<int> choice(0);
    Recording seen(choice.SwitchMap([&](int index) -> Numbers { return inner[index]; }));

    inner[0].OnNext(1);
    choice.Set(1);
    EXPECT_FALSE(inner[0].HasObservers());
    // Ending the outer stream does not end the switched one: inner[1] still delivers its 2, and
    // completion is passed on when inner[1] completes too.
    choice.Dispose();
    inner[1].OnNext(2);
    inner[1].OnCompleted();
    EXPECT_EQ(seen.Take(), "1 2 |");
}

TEST(Operators, CombineWaitsForEverySourceAndAnErrorEndsThemAll) {
    ReactiveProperty<bool> flag;
    Subject<int> late;
    Recording signals(CombineLatestNonAlloc(flag, late));
    Recording any(CombineLatestValuesIsAnyTrue({flag, AlwaysFalseProperty()}));

    flag.Set(true);
    // flag already has a value but late has none, so nothing is signalled yet.
    EXPECT_EQ(signals.Take(), "");
    late.OnNext(1);
    flag.Set(false);
    late.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    flag.Set(true);
    EXPECT_EQ(signals.Take(), "..!");
    EXPECT_EQ(any.Take(), "false true false true ");
}

TEST(TimeOperators, HoldValuesBackByTheirOwnRules) {
    // Frames last 1/16 s. The values 1 and 2 come before the first frame and 3 before the second; "/" ends a frame.
    constexpr float Frame = 1.0f / 16;
    // Debounce starts over with each value: 3 arrives after frame 1, so two frames of quiet end in
    // frame 3. ThrottleFirst lets 1 through at once and drops 2.
    const std::pair<std::function<Numbers(Numbers)>, const char*> cases[] = {
        {[](Numbers in) { return in.Delay(2 * Frame); }, "/1 2 /3 //"},
        {[](Numbers in) { return in.DelayFrames(1); }, "1 2 /3 ///"},
        {[](Numbers in) { return in.Debounce(2 * Frame); }, "//3 //"},
        {[](Numbers in) { return in.DebounceFrames(3); }, "///3 /"},
        {[](Numbers in) { return in.DebounceToEndOfFrame(); }, "2 /3 ///"},
        {[](Numbers in) { return in.ThrottleFirst(Frame); }, "1 /3 ///"},
        {[](Numbers) { return Timer(3 * Frame).Map([] { return 0; }); }, "//0 |//"},
        {[](Numbers) { return Interval(2 * Frame).Map([] { return 0; }); }, "/0 //0 /"},
        {[](Numbers) { return PollForChange([] { return int(FrameLoop::Current().FrameCount() / 3); }); }, "0 //1 //"},
    };
    for (const auto& [shape, expected] : cases) {
        FrameLoop loop;
        Subject<int> source;
        Recording seen(shape(source));
        std::string trace;
        for (const std::vector<int>& values : {std::vector{1, 2}, {3}, {}, {}}) {
            for (const int value : values)
                source.OnNext(value);
            loop.Step(Frame);
            trace += seen.Take() + "/";
        }
        EXPECT_EQ(trace, expected);
    }
}

} // namespace brackwold
