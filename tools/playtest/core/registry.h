#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace brackwold {

/// Adds a command, a step, a check or a sheet to the tool when the program starts, so that each lives in its own file
/// and nobody keeps a list:
///
///     const Registered<ScriptStep> Gold({"gold", "AMOUNT", "gives gold", [](Harness& game, CommandLine& words) {
///         game.Resolve<IWallet>().Add(words.TakeNumber<int>("AMOUNT"));
///     }});
template <typename Entry>
class Registered {
public:
    explicit Registered(const Entry& entry) {
        Entries().insert(std::ranges::upper_bound(Entries(), entry.Name, {}, &Entry::Name), entry);
    }

    /// Sorted by name, whatever the order of linking.
    static const std::vector<Entry>& All() { return Entries(); }

    static const Entry* Find(std::string_view name) {
        const auto entry = std::ranges::find(All(), name, &Entry::Name);
        return entry == All().end() ? nullptr : &*entry;
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace brackwold
