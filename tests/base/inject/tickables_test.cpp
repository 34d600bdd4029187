#include "base/frame/frame_loop.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Writes its letter into a shared text on each tick, and then does whatever the test has given it to do.
struct Ticker final : ITickable {
    Ticker(char letter, std::string& text) : Letter(letter), Text(text) {}
    void Tick() override {
        Text += Letter;
        if (Then)
            std::exchange(Then, nullptr)();
    }
    char Letter;
    std::string& Text;
    std::function<void()> Then;
};

struct TickablesTest : testing::Test {
    TickablesTest() {
        for (const char letter : std::string("abcde"))
            Tickers.emplace(letter, std::make_unique<Ticker>(letter, Text));
        Lists.Start(Scope);
    }

    Ticker& Of(char letter) { return *Tickers.at(letter); }
    TickSlot Add(char letter) { return Lists.Add(Of(letter)); }
    std::string Pass() {
        Loop.Step();
        return std::exchange(Text, {});
    }

    std::string Text;
    std::map<char, std::unique_ptr<Ticker>> Tickers;
    FrameLoop Loop;
    Disposer Scope;
    Tickables Lists;
};

TEST_F(TickablesTest, ASleeperKeepsItsPlaceAndDisposalsLeaveTheOthersTheirs) {
    std::map<char, TickSlot> slots;
    for (const char letter : std::string("abcde"))
        slots[letter] = Add(letter);
    EXPECT_EQ(Pass(), "abcde");

    slots['b'].SetAwake(false);
    slots['d'].SetAwake(false);
    EXPECT_EQ(Pass(), "ace");
    slots['b'].SetAwake(true);
    EXPECT_EQ(Pass(), "abce");

    // Removing closes the gaps; every slot after them must still wake and sleep its own entry.
    slots['a'].Dispose();
    slots['c'].Dispose();
    EXPECT_EQ(Pass(), "be");
    slots['d'].SetAwake(true);
    slots['e'].SetAwake(false);
    EXPECT_EQ(Pass(), "bd");
    // A disposed slot changes nothing any more, though its old place is now another's.
    slots['a'].SetAwake(false);
    slots['c'].SetAwake(false);
    EXPECT_EQ(Pass(), "bd");
    EXPECT_TRUE(slots['a'].IsDisposed());
}

TEST_F(TickablesTest, ChangesDuringAPassReachOnlyWhatHasNotTickedYet) {
    const TickSlot a = Add('a');
    const TickSlot b = Add('b');
    const TickSlot c = Add('c');
    const TickSlot d = Add('d');
    TickSlot e;
    // A removal or a sleep takes effect at once, a wake too if the entry is still to come; an addition waits.
    Of('a').Then = [&] {
        c.Dispose();
        b.SetAwake(false);
        e = Add('e');
    };
    EXPECT_EQ(Pass(), "ad");
    Of('d').Then = [&] { a.SetAwake(false); };
    b.SetAwake(true);
    EXPECT_EQ(Pass(), "abde");
    Of('b').Then = [&] {
        a.SetAwake(true);
        d.SetAwake(false);
    };
    EXPECT_EQ(Pass(), "be");
    EXPECT_EQ(Pass(), "abe");
}

TEST_F(TickablesTest, TheEndOfTheScopeLetsEverythingGoEvenFromInsideATick) {
    const TickSlot a = Add('a');
    const TickSlot b = Add('b');
    Of('a').Then = [&] { Scope.Dispose(); };
    EXPECT_EQ(Pass(), "a");
    EXPECT_TRUE(a.IsDisposed() && b.IsDisposed());
    EXPECT_TRUE(Add('c').IsDisposed());
    EXPECT_EQ(Pass(), "");
}

TEST(TickablesLifetimeTest, ASlotMayOutliveItsLists) {
    std::string text;
    Ticker ticker('a', text);
    FrameLoop loop;
    TickSlot slot;
    {
        Disposer scope;
        Tickables lists;
        lists.Start(scope);
        slot = lists.Add(ticker);
        loop.Step();
    }
    slot.SetAwake(false);
    slot.Dispose();
    EXPECT_EQ(text, "a");
}

} // namespace
} // namespace brackwold
