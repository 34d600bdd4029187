/*
 * Moves a category between two states on the overlay: closed, with only its "+" action there, and
 * open, with its member options and its dynamic ones. `Setup` puts up the closed state, then opens
 * it if the stored preference says so. `Show` and `Hide` store each change, and disposal takes
 * everything off the overlay.
 */
#include "game/devtools/cheat_container.h"

#include "base/lifetime/disposer.h"
#include "game/devtools/i_debug_options_overlay.h"

#include <algorithm>

namespace brackwold {

CheatContainer::CheatContainer() = default;
CheatContainer::~CheatContainer() = default;

void CheatContainer::Setup() {
    // A category that is always shown gets neither action, so `_toggle` stays null and the later
    // steps test for it. One named "Time" gets "+Time" and the key "Cheats.Time.Show".
    if (!AlwaysShow()) {
        _toggle = CheatOption::Action("+" + CategoryName(), [this] { Show(); });
        _toggle->Category = "_Categories";
        _overlay.AddOption(_toggle);
        AddMethod("-Hide", [this] { Hide(); }, -1);
    }
    _disposer.OnDisposal([this] { Dispose(); });
    if (AlwaysShow() || _preferences.GetBool(ShowKey()))
        Show();
}

// Calls the virtual `CategoryName` during construction, so the class whose constructor declares
// options must already have its override.
CheatOptionPtr CheatContainer::Declare(CheatOptionPtr option, int sort, std::string label) {
    option->Category = CategoryName();
    option->Sort = sort;
    if (!label.empty())
        option->Label = std::move(label);
    _members.push_back(option);
    return option;
}

CheatOptionPtr CheatContainer::DeclareAction(std::string member, std::function<void()> run, int sort,
                                             std::string label) {
    return Declare(CheatOption::Action(std::move(member), std::move(run)), sort, std::move(label));
}

CheatOptionPtr CheatContainer::AddMethod(std::string name, std::function<void()> run, int sort) {
    return AddOption(CheatOption::Action(std::move(name), std::move(run)), sort);
}

CheatOptionPtr CheatContainer::AddOption(CheatOptionPtr option, int sort) {
    option->Category = CategoryName();
    option->Sort = sort;
    _optionContainer.Add(option);
    // Recorded a second time so that `ClearCustomOptions` removes these alone, and not what was
    // put straight into `OptionContainer()`.
    _customAddedOptions.push_back(option);
    return option;
}

void CheatContainer::ClearCustomOptions() {
    for (const CheatOptionPtr& option : _customAddedOptions)
        _optionContainer.Remove(option);
    _customAddedOptions.clear();
}

// Opening twice would add the containers twice, hence the early return. The "+" action goes away
// while the category is open.
void CheatContainer::Show() {
    if (_isShown)
        return;
    _isShown = true;
    _overlay.AddContainer(*this);
    // An empty dynamic container is not followed: what it gains later stays out of sight until the next show.
    if (!_optionContainer.Options().empty())
        _overlay.AddContainer(_optionContainer);
    if (_toggle)
        _overlay.RemoveOption(_toggle);
    _preferences.SetBool(ShowKey(), true);
}

void CheatContainer::Hide() {
    if (!_isShown)
        return;
    _isShown = false;
    _overlay.RemoveContainer(*this);
    _overlay.RemoveContainer(_optionContainer);
    if (_toggle)
        _overlay.AddOption(_toggle);
    _preferences.SetBool(ShowKey(), false);
}

// Unlike `Hide`, this leaves the preference alone: an open category stays remembered as open when
// its scope ends. It does not look at `_isShown`, and removes the parts of both states.
void CheatContainer::Dispose() {
    _overlay.RemoveContainer(_optionContainer);
    _overlay.RemoveContainer(*this);
    if (_toggle)
        _overlay.RemoveOption(_toggle);
}

} // namespace brackwold
