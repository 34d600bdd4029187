/*
 * Looks options up in the overlay by category and label, so that tests can read, count and run
 * them. Find takes a fresh listing into _groups, and the other lookups go through it, so options
 * that an earlier press added or removed are seen as they now stand.
 */
#pragma once

#include "game/devtools/i_debug_options_overlay.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {

/// A game test that reads and presses the developer options as the overlay lists them.
class OverlayTest : public GameTest {
protected:
    std::vector<IDebugOptionsOverlay::Group> Groups() { return Resolve<IDebugOptionsOverlay>().Groups(); }

    // The result points into _groups, so the next lookup of any kind invalidates it.
    const IDebugOptionsOverlay::Group* Find(const std::string& category) {
        _groups = Groups();
        const auto found = std::ranges::find(_groups, category, &IDebugOptionsOverlay::Group::Category);
        return found == _groups.end() ? nullptr : &*found;
    }

    // Gives the first option with this label; CountOf tells whether there are more.
    CheatOption* Option(const std::string& category, const std::string& label) {
        if (const IDebugOptionsOverlay::Group* group = Find(category))
            for (const CheatOptionPtr& option : group->Options)
                if (option->Label == label)
                    return option.get();
        return nullptr;
    }

    int CountOf(const std::string& category, const std::string& label) {
        const IDebugOptionsOverlay::Group* group = Find(category);
        return group ? static_cast<int>(std::ranges::count(group->Options, label,
                                                           [](const CheatOptionPtr& option) { return option->Label; }))
                     : 0;
    }

    // ASSERT_NE leaves only Run itself, so after a missing option the calling test goes on.
    void Run(const std::string& category, const std::string& label) {
        CheatOption* option = Option(category, label);
        ASSERT_NE(option, nullptr) << "no " << label << " in " << category;
        option->Run();
    }

    /// Opens a category from "_Categories".
    void Open(const std::string& category) { Run("_Categories", "+" + category); }

    // T must be the type the option holds, such as std::int64_t for whole numbers, as std::get
    // throws on another.
    template <typename T>
    T Value(const std::string& category, const std::string& label) {
        CheatOption* option = Option(category, label);
        EXPECT_NE(option, nullptr) << "no " << label << " in " << category;
        return option ? std::get<T>(option->Get()) : T{};
    }

private:
    std::vector<IDebugOptionsOverlay::Group> _groups;
};

} // namespace brackwold
