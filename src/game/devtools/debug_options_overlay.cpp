/*
 * Collects options from single options, containers and dynamic containers as sources, each known
 * by the address of what was added. Adding a source follows its options' values; removing it ends
 * those subscriptions. Groups() asks the sources afresh and sorts the result, so no sorted list is
 * stored. Listeners get one signal when the list or the open state changes and another, with the
 * option, when a value does.
 */
#include "game/devtools/debug_options_overlay.h"

#include "game/devtools/cheat_container.h"

#include <algorithm>

namespace brackwold {

namespace {

// Must match the category name of MainScreenMostUsedCheats; with another spelling that group would
// be sorted by name among the rest.
constexpr const char* MostUsed = "__MostUsed";
constexpr const char* Categories = "_Categories";

int GroupRank(const std::string& category) {
    return category == MostUsed ? 0 : category == Categories ? 1 : 2;
}

} // namespace

void DebugOptionsOverlay::AddOption(CheatOptionPtr option) {
    Add({option.get(), [option] { return std::vector{option}; }, {}}, {option});
}

void DebugOptionsOverlay::RemoveOption(const CheatOptionPtr& option) {
    Remove(option.get());
}

// The container's address is the key, and its options are fetched through the callback, so the
// container must be removed before it is destroyed.
void DebugOptionsOverlay::AddContainer(CheatContainer& container) {
    Source source{&container, [&container] { return container.MemberOptions(); }, {}};
    // The container reports a changed property by name, so the option is looked up by its member;
    // a name that matches none raises nothing.
    source.Subscriptions.push_back(container.PropertyChanged().Subscribe([this, &container](const std::string& name) {
        for (const CheatOptionPtr& option : container.MemberOptions())
            if (option->Member == name)
                _valueChanged.OnNext(option.get());
    }));
    Add(std::move(source), container.MemberOptions());
}

void DebugOptionsOverlay::RemoveContainer(CheatContainer& container) {
    Remove(&container);
}

void DebugOptionsOverlay::AddContainer(DynamicOptionContainer& container) {
    Source source{&container, [&container] { return container.Options(); }, {}};
    // This subscription is the source's first, at index 0; those that Add() makes for the options
    // follow it. The handler below relies on that order.
    source.Subscriptions.push_back(container.OnChanged().Subscribe([this, &container] {
        // Follows what the container gains, and what each new option says of its value.
        const auto found = std::ranges::find(_sources, static_cast<const void*>(&container), &Source::Key);
        // Looked up by key on each change because sources move within the vector as others come
        // and go, so a kept pointer could dangle.
        if (found == _sources.end())
            return;
        // Starts at 1 to spare the subscription whose handler is running; disposing it would end
        // the updates from this container. The old option subscriptions go before the new ones are
        // made, so an option that stays is not followed twice.
        for (std::size_t index = 1; index < found->Subscriptions.size(); ++index)
            found->Subscriptions[index].Dispose();
        found->Subscriptions.resize(1);
        for (const CheatOptionPtr& option : container.Options())
            Follow(*found, option);
        _changed.OnNext();
    }));
    Add(std::move(source), container.Options());
}

void DebugOptionsOverlay::RemoveContainer(DynamicOptionContainer& container) {
    Remove(&container);
}

// Forwards an option's change under its raw pointer, the form in which listeners receive it.
void DebugOptionsOverlay::Follow(Source& source, const CheatOptionPtr& option) {
    CheatOption* raw = option.get();
    source.Subscriptions.push_back(option->OnValueChanged().Subscribe([this, raw] { _valueChanged.OnNext(raw); }));
}

void DebugOptionsOverlay::Add(Source source, const std::vector<CheatOptionPtr>& options) {
    // A key already present leaves the list as it was and raises no change.
    if (std::ranges::find(_sources, source.Key, &Source::Key) != _sources.end())
        return;
    for (const CheatOptionPtr& option : options)
        Follow(source, option);
    _sources.push_back(std::move(source));
    // Raised after the source is stored, so a listener that calls Groups() at once already sees
    // it. Remove() likewise erases first.
    _changed.OnNext();
}

// An unknown key is ignored without a signal.
void DebugOptionsOverlay::Remove(const void* key) {
    const auto found = std::ranges::find(_sources, key, &Source::Key);
    if (found == _sources.end())
        return;
    for (Disposable& subscription : found->Subscriptions)
        subscription.Dispose();
    _sources.erase(found);
    _changed.OnNext();
}

std::vector<IDebugOptionsOverlay::Group> DebugOptionsOverlay::Groups() const {
    std::vector<Group> groups;
    for (const Source& source : _sources) {
        for (const CheatOptionPtr& option : source.Options()) {
            auto group = std::ranges::find(groups, option->Category, &Group::Category);
            // insert() may move the groups in memory, so the iterator is taken anew from its
            // result.
            if (group == groups.end())
                group = groups.insert(groups.end(), Group{option->Category, {}});
            group->Options.push_back(option);
        }
    }
    // Rank decides first and the name only breaks ties: "Jewels", "__MostUsed" and "Arena" come
    // out as "__MostUsed", "Arena", "Jewels".
    std::ranges::stable_sort(groups, [](const Group& a, const Group& b) {
        const int rankA = GroupRank(a.Category);
        const int rankB = GroupRank(b.Category);
        return rankA != rankB ? rankA < rankB : a.Category < b.Category;
    });
    for (Group& group : groups)
        std::ranges::stable_sort(group.Options, {}, &CheatOption::Sort);
    return groups;
}

// Stores the new state and compares it with the old in one step, so setting the same state again
// raises no change.
void DebugOptionsOverlay::SetOpen(bool isOpen) {
    if (std::exchange(_isOpen, isOpen) != isOpen)
        _changed.OnNext();
}

} // namespace brackwold
