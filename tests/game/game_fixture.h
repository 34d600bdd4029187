#pragma once

#include "base/log/log.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/scene/node.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace brackwold {

/// A test of the real game, newly launched with no savegame. It has all of Harness at hand, and fails if the game logs
/// an error that the test did not announce.
class GameTest : public testing::Test, private LogCapture, protected Harness {
protected:
    explicit GameTest(HarnessOptions options = {}) : Harness(std::move(options)) {}

    ~GameTest() override {
        Quit();
        for (const std::string& error : Errors)
            ADD_FAILURE() << "The game logged: " << error;
    }

    /// Steps as in a .play file, one a line.
    void Play(std::string_view script) { RunScript(*this, script); }
    /// Waits for the offer popup that the main screen brings, and closes it as a player would.
    void CloseOfferPopup() { Play("close-offer-popup"); }
    /// Waits for a panel that opens by itself in front of this node, as the launch's one unasked panel comes over the
    /// adventure's map when a run returns to it, and closes it by its own close button, as a player would, until the
    /// node is in sight. The panel is one of those named, by its outermost node (which one may depend on the day's
    /// offers): any other fails the test.
    void CloseWhatOpensOver(std::string_view node, std::initializer_list<std::string_view> panels) {
        const Node* close = nullptr;
        const auto isInFront = [&] {
            const Node* beneath = Find(node);
            close = FindInSight("closeButton");
            return beneath && close && !FindInSight(node) && OutermostCanvas(*close) != OutermostCanvas(*beneath);
        };
        WaitUntil(isInFront, std::string("a panel to open in front of ").append(node));
        const std::string& panel = OutermostCanvas(*close)->Name();
        EXPECT_NE(std::ranges::find(panels, panel), panels.end()) << panel << " came in front of " << node;
        Play(fmt::format("tap {}/closeButton \n until {}", panel, node));
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(Warnings, {}); }
};

} // namespace brackwold
