#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/devtools/cheat_option.h"

#include <string>
#include <vector>

namespace brackwold {

class IDebugOptionsOverlay;
class IDisposer;

/// The base of every cheat container: one feature's developer options, shown on the debug-options overlay as one
/// category. A category starts closed, as a "+" action in the group "_Categories"; opening it shows its options under
/// a "-Hide" action, and the device remembers that it is open ("Cheats.<category>.Show"), so that the container of the
/// next scene or launch opens by itself.
///
/// Options come from two places: the members that a subclass declares in its constructor (`Declare`, which stand for
/// public members carrying the category), and the dynamic `OptionContainer` (`AddProperty`, `AddMethod`).
class CheatContainer : public ISetup {
public:
    CheatContainer();
    ~CheatContainer() override;

    virtual std::string CategoryName() const = 0;
    /// The most-used categories are always open.
    virtual bool AlwaysShow() const { return false; }

    const std::vector<CheatOptionPtr>& MemberOptions() const { return _members; }
    DynamicOptionContainer& OptionContainer() { return _optionContainer; }
    /// The name of the member whose value changed.
    Observable<std::string> PropertyChanged() const { return _propertyChanged; }

    void Setup() override;

protected:
    /// A member option in the container's own category.
    CheatOptionPtr Declare(CheatOptionPtr option, int sort = 0, std::string label = {});
    CheatOptionPtr DeclareAction(std::string member, std::function<void()> run, int sort = 0, std::string label = {});
    template <typename T>
    CheatOptionPtr DeclareValue(std::string member, std::function<T()> get, std::function<void(T)> set = {},
                                int sort = 0, std::string label = {}) {
        return Declare(CheatOption::Value<T>(std::move(member), std::move(get), std::move(set)), sort,
                       std::move(label));
    }

    template <typename T>
    CheatOptionPtr AddProperty(std::string name, std::function<T()> get, std::function<void(T)> set, int sort) {
        return AddOption(CheatOption::Value<T>(std::move(name), std::move(get), std::move(set)), sort);
    }
    CheatOptionPtr AddMethod(std::string name, std::function<void()> run, int sort);
    void ClearCustomOptions();
    void OnPropertyChanged(const std::string& member) { _propertyChanged.OnNext(member); }

    IDisposer& Disposer() { return _disposer; }

private:
    CheatOptionPtr AddOption(CheatOptionPtr option, int sort);
    void Show();
    void Hide();
    void Dispose();
    std::string ShowKey() const { return "Cheats." + CategoryName() + ".Show"; }

    IDisposer& _disposer = Inject();
    IDebugOptionsOverlay& _overlay = Inject();
    IPreferencesManager& _preferences = Inject();
    DynamicOptionContainer _optionContainer;
    CheatOptionPtr _toggle;
    std::vector<CheatOptionPtr> _customAddedOptions;
    std::vector<CheatOptionPtr> _members;
    Subject<std::string> _propertyChanged;
    bool _isShown = false;
};

} // namespace brackwold
