/*
 * Exercises subjects and the reactive values and collections built around them. The subject tests
 * change or destroy a subject from within its own notification; the others check that stored data
 * and notifications agree, and that changes without effect stay silent.
 */
#include "base/lifetime/disposer.h"
#include "base/log/log.h"
#include "base/reactive/long_delayed_reactive.h"
#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_goal_value.h"
#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_persistence.h"
#include "base/reactive/subject.h"
#include "tests/base/reactive/recording.h"

#include <gtest/gtest.h>

namespace brackwold {

TEST(Subject, HandlersMayUnsubscribeAndSubscribeDuringANotification) {
    Subject<int> subject;
    Disposer disposer;
    std::string trace;
    Disposable first;
    Disposable second;
    // The handler reads its captured name after disposing of its own subscription, so the callable
    // has to stay alive until the call returns. The three late subscriptions are added in the
    // middle of a notification and hear 2 but not 1.
    first = subject.Subscribe([&, name = std::string(40, 'a')] {
        first.Dispose();
        second.Dispose();
        for (int late = 0; late < 3; ++late)
            subject.Subscribe([&](int value) { trace += fmt::format("n{}", value); }).AddTo(disposer);
        trace += name[0];
    });
    second = subject.Subscribe([&] { trace += "b"; });
    subject.Subscribe([&] { trace += "c"; }).AddTo(disposer);

    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(trace, "accn2n2n2");
}

TEST(Subject, AHandlerMayThrowOrDestroyTheSubjectAndTheRestStillHear) {
    const LogCapture log;
    auto subject = std::make_unique<Subject<int>>();
    (void)subject->Subscribe([] { throw std::runtime_error("broken"); });
    (void)subject->Subscribe([&] { subject.reset(); });
    // The second handler destroys the subject in the middle of OnNext, yet this third one still
    // gets the 5. No "|" follows, so destruction does not count as completion.
    Recording last(*subject);

    subject->OnNext(5);
    EXPECT_EQ(last.Take(), "5 ");
    EXPECT_EQ(log.Errors, std::vector<std::string>{"Stream handler: broken"});
}

TEST(Subject, LateSubscribersLearnHowItEnded) {
    Subject<int> completed;
    Subject<int> failed;
    completed.OnCompleted();
    failed.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    // The end is reported while the Recording is still being constructed; its text is declared
    // before its subscription and so is ready to be written to.
    EXPECT_EQ(Recording(completed).Take(), "|");
    EXPECT_EQ(Recording(failed).Take(), "!");
}

TEST(ReactiveProperty, ReplaysSkipsEqualValuesAndWritesTheRecordFirst) {
    int stored = 5;
    ReactivePropertyWrapper<int> property(stored);
    // Each entry shows the value beside the stored number, so "6=6" proves that the record was
    // written before the handler ran.
    Recording seen(property.Map([&](int value) { return fmt::format("{}={}", value, stored); }));

    property.Set(5);
    property.Set(6);
    property.SetAndForceNotify(6);
    property.Dispose();
    // After Dispose a Set still writes the record but tells nobody.
    property.Set(7);
    EXPECT_EQ(seen.Take(), "5=5 6=6 6=6 |");
    EXPECT_EQ(stored, 7);
}

TEST(ReactiveProperty, WritesBackIntoAStoredMap) {
    OrderedDictionary<int, int> stored{{3, 10}};
    auto properties = ToReactivePersistence(stored);
    stored.Clear();
    // The entry is gone from the map, so the property has to write by key and put 3 back.
    properties.GetValue(3).Set(11);
    EXPECT_EQ(stored.GetValue(3), 11);
}

TEST(ReactiveProperty, GoalsAndDelayedCountersNeverOvershoot) {
    ReactiveGoalValue goal(3, 5);
    EXPECT_FALSE(goal.Reached());
    goal.Set(9);
    EXPECT_EQ(goal.Value(), 5);

    ReactiveProperty<std::int64_t> coins(100);
    LongDelayedReactive counter(coins);
    Recording shown(counter.DelayedAmount());
    coins.Set(150);
    counter.AddAmount(30);
    // 130 + 30 would pass the real 150, so the shown amount stops there; on the way down, 120 - 30
    // stops at 110. Setting coins alone shows nothing.
    counter.AddAmount(30);
    coins.Set(110);
    counter.SubtractAmount(30);
    counter.SubtractAmount(30);
    EXPECT_EQ(shown.Take(), "100 130 150 120 110 ");
}

TEST(ReactiveCollection, MirrorsItsStoreAndMayBeChangedByItsHandlers) {
    std::vector<int> stored{1, 2};
    ReactiveCollectionWrapper<int> list(stored);
    (void)list.ObserveAdd().Subscribe([&](const CollectionEvent<int>& added) {
        if (added.Value == 9)
            list.Remove(1);
    });
    // The list becomes 9 1 2, and the handler takes the 1 out before Insert returns. Add then
    // gives 9 2 4, and Move 2 4 9.
    list.Insert(0, 9);
    list.Add(4);
    list.Move(0, 2);
    EXPECT_EQ(stored, (std::vector{2, 4, 9}));
    EXPECT_THROW(list.Move(0, 3), std::out_of_range);
}

TEST(ReactiveCollection, WatchesThePropertiesOfItsCurrentElementsOnly) {
    ReactiveProperty<int> old;
    ReactiveProperty<int> fresh;
    ReactiveCollection<ReactiveProperty<int>*> list;
    Recording signals(list.ObserveElementProperties([](const auto* each) -> Observable<int> { return *each; }));
    EXPECT_EQ(signals.Take(), ".");

    list.Add(&old);
    old.Set(1);
    list.Set(0, &fresh);
    EXPECT_EQ(signals.Take(), "...");
    old.Set(2);
    EXPECT_EQ(signals.Take(), "");
}

TEST(ReactiveOrderedDictionary, KeepsOrderAndCountsOnlyRealChanges) {
    ReactiveOrderedDictionary<char, int> map;
    map.Add('b', 1);
    Recording counts(map.ObserveCountChanged(true));
    Recording replaced(map.ObserveReplace().Map([](const auto& event) { return event.OldValue; }));

    map.Set('a', 2);
    // Replacing b keeps its place and the count of 2, so counts stays silent.
    map.Set('b', 3);
    EXPECT_FALSE(map.Remove('z'));
    EXPECT_EQ(map.Entries().Keys(), (std::vector{'b', 'a'}));
    map.Clear();
    map.Clear();
    EXPECT_EQ(counts.Take(), "1 2 0 ");
    EXPECT_EQ(replaced.Take(), "1 ");
}

} // namespace brackwold
