#pragma once

#include "base/reactive/subject.h"
#include "base/records/named_enum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brackwold {

/// What a row of the debug-options overlay edits.
enum class CheatOptionKind { Action, Bool, Enumeration, Int64, Int32, Float, Text };

/// A value as the overlay carries it: bool for switches, an integer for numbers and for enumerations (the member's
/// value), a double for fractions, a string for texts.
using CheatValue = std::variant<bool, std::int64_t, double, std::string>;

/// One option on the overlay: an action or a value with its getter and, unless it is read-only, its setter. `Member`
/// names the container member it stands for, so that a container's change notice finds it; `Label` is what is shown.
class CheatOption {
public:
    std::string Member;
    std::string Label;
    std::string Category;
    int Sort = 0;
    CheatOptionKind Kind = CheatOptionKind::Action;
    /// For numbers: the field refuses what lies outside.
    std::optional<std::pair<double, double>> Range;
    /// For enumerations: each member's value and name, in order.
    std::vector<std::pair<int, std::string>> Members;
    std::function<void()> Run;
    std::function<CheatValue()> Get;
    std::function<void(const CheatValue&)> Set;

    bool IsReadOnly() const { return Kind != CheatOptionKind::Action && !Set; }

    /// Tells the overlay to read the value again.
    void NotifyValueChanged() { _valueChanged.OnNext(); }
    Observable<Unit> OnValueChanged() const { return _valueChanged; }

    static std::shared_ptr<CheatOption> Action(std::string label, std::function<void()> run);

    /// A value option over a getter and a setter (none: read-only). T is bool, int, std::int64_t, float, std::string
    /// or a named enumeration.
    template <typename T>
    static std::shared_ptr<CheatOption> Value(std::string label, std::function<T()> get,
                                              std::function<void(T)> set = {});

private:
    Subject<Unit> _valueChanged;
};

using CheatOptionPtr = std::shared_ptr<CheatOption>;

/// Options added and removed at run time. An overlay that shows the container follows what comes and goes.
class DynamicOptionContainer {
public:
    const std::vector<CheatOptionPtr>& Options() const { return _options; }
    void Add(CheatOptionPtr option);
    void Remove(const CheatOptionPtr& option);
    Observable<Unit> OnChanged() const { return _changed; }

private:
    std::vector<CheatOptionPtr> _options;
    Subject<Unit> _changed;
};

template <typename T>
std::shared_ptr<CheatOption> CheatOption::Value(std::string label, std::function<T()> get, std::function<void(T)> set) {
    auto option = std::make_shared<CheatOption>();
    option->Member = label;
    option->Label = std::move(label);
    if constexpr (std::is_same_v<T, bool>) {
        option->Kind = CheatOptionKind::Bool;
        option->Get = [get] { return CheatValue(get()); };
        if (set)
            option->Set = [set](const CheatValue& value) { set(std::get<bool>(value)); };
    } else if constexpr (std::is_enum_v<T>) {
        option->Kind = CheatOptionKind::Enumeration;
        for (const T member : EnumValues<T>())
            option->Members.emplace_back(static_cast<int>(member), std::string(EnumName(member)));
        option->Get = [get] { return CheatValue(static_cast<std::int64_t>(get())); };
        if (set)
            option->Set = [set](const CheatValue& value) { set(static_cast<T>(std::get<std::int64_t>(value))); };
    } else if constexpr (std::is_integral_v<T>) {
        option->Kind = sizeof(T) == 8 ? CheatOptionKind::Int64 : CheatOptionKind::Int32;
        option->Get = [get] { return CheatValue(static_cast<std::int64_t>(get())); };
        if (set)
            option->Set = [set](const CheatValue& value) { set(static_cast<T>(std::get<std::int64_t>(value))); };
    } else if constexpr (std::is_floating_point_v<T>) {
        option->Kind = CheatOptionKind::Float;
        option->Get = [get] { return CheatValue(static_cast<double>(get())); };
        if (set)
            option->Set = [set](const CheatValue& value) { set(static_cast<T>(std::get<double>(value))); };
    } else {
        static_assert(std::is_same_v<T, std::string>, "an option holds a bool, a number, an enumeration or a text");
        option->Kind = CheatOptionKind::Text;
        option->Get = [get] { return CheatValue(get()); };
        if (set)
            option->Set = [set](const CheatValue& value) { set(std::get<std::string>(value)); };
    }
    return option;
}

} // namespace brackwold
