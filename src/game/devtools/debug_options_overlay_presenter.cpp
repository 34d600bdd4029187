/*
 * Turns the overlay's option groups into rows of controls and carries edits back to the options.
 * F1 and the close button both go through SetOpen, which pauses the game if needed and calls
 * Rebuild; Rebuild makes the rows, Bind wires their controls, and Refresh copies an option's value
 * into its row. A change of the list only sets _isDirty, and the next Tick with the overlay open
 * rebuilds. Subscriptions made for rows belong to _rowsDisposer and end at each rebuild, while
 * those in _disposer outlive it.
 */
#include "game/devtools/debug_options_overlay_presenter.h"

#include "base/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/app/pause/i_pause_service.h"
#include "game/devtools/debug_options_overlay_view.h"
#include "game/devtools/i_debug_options_overlay.h"

#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Keeps three decimals at most and drops trailing zeros: 2.5 is written as "2.500" and cut to
// "2.5". For 10 the text is "10.000"; the loop stops at the point, so the zero of the ten stays,
// and the point itself goes last.
std::string FormatNumber(double value) {
    std::string text = fmt::format("{:.3f}", value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string TextOf(const CheatOption& option, const CheatValue& value) {
    switch (option.Kind) {
    case CheatOptionKind::Bool: return std::get<bool>(value) ? "On" : "Off";
    case CheatOptionKind::Enumeration:
        for (const auto& [member, name] : option.Members)
            if (member == std::get<std::int64_t>(value))
                return name;
        // A value that no member carries still shows, as its bare number.
        return std::to_string(std::get<std::int64_t>(value));
    case CheatOptionKind::Int64:
    case CheatOptionKind::Int32: return std::to_string(std::get<std::int64_t>(value));
    case CheatOptionKind::Float: return FormatNumber(std::get<double>(value));
    case CheatOptionKind::Text: return std::get<std::string>(value);
    case CheatOptionKind::Action: break;
    }
    return {};
}

/// What was typed into a number field, or nothing when it is no number or lies outside the option's range.
std::optional<CheatValue> Parse(const CheatOption& option, const std::string& text) {
    if (option.Kind == CheatOptionKind::Text)
        return CheatValue(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one finite number, so an empty field, "12abc" and "inf" are all
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    if (option.Range && (number < option.Range->first || number > option.Range->second))
        return std::nullopt;
    if (option.Kind == CheatOptionKind::Float)
        return CheatValue(number);
    // 9.2e18 lies just under the largest std::int64_t, about 9.223e18, so the cast below cannot
    // overflow. A whole number may be typed with an exponent, so "2e3" becomes 2000, while "2.5"
    // is refused.
    const double limit = option.Kind == CheatOptionKind::Int32 ? 2147483647.0 : 9.2e18;
    if (number != std::trunc(number) || std::abs(number) > limit)
        return std::nullopt;
    return CheatValue(static_cast<std::int64_t>(number));
}

} // namespace

void DebugOptionsOverlayPresenter::Initialize() {
    _overlay.OnChanged().Subscribe([this] { _isDirty = true; }).AddTo(_disposer);
    _overlay.OnValueChanged().Subscribe([this](CheatOption* option) { Refresh(option); }).AddTo(_disposer);
}

// Resolves the view on the first call and keeps it. The close button is wired once and held in
// _disposer, since a rebuild replaces the rows but not the view.
DebugOptionsOverlayView& DebugOptionsOverlayPresenter::View() {
    if (!_view) {
        _view = &_scope.Resolve<DebugOptionsOverlayView>();
        _view->SetActive(false);
        _view->CloseButton->OnButtonClicked().Subscribe([this] { SetOpen(false); }).AddTo(_disposer);
    }
    return *_view;
}

void DebugOptionsOverlayPresenter::Tick() {
    if (_input.WasPressed(Key::F1))
        SetOpen(!_overlay.IsOpen());
    // Waiting for the tick keeps an action that changes the list from destroying its own row while
    // its click is still running. After SetOpen(true) the flag is already cleared, so the rows are
    // not built twice.
    if (_isDirty && _overlay.IsOpen())
        Rebuild();
}

void DebugOptionsOverlayPresenter::SetOpen(bool isOpen) {
    _overlay.SetOpen(isOpen);
    View().SetActive(isOpen);
    // Only a pause made here is undone here: if the game was already paused when the overlay
    // opened, _pausedByOverlay stays false and closing leaves the game paused.
    if (isOpen && !_pause.IsPaused()) {
        _pause.Pause();
        _pausedByOverlay = true;
    } else if (!isOpen && std::exchange(_pausedByOverlay, false)) {
        _pause.Unpause();
    }
    if (isOpen) {
        // Each opening starts at the top, with the shortcuts.
        _categories.clear();
        Rebuild();
        View().Scroll->ScrollTo(0);
    }
}

void DebugOptionsOverlayPresenter::Rebuild() {
    _isDirty = false;
    // The subscriptions and the bare view pointers go before the nodes they refer to are
    // destroyed.
    _rowsDisposer.Clear();
    _rows.clear();
    Node& rows = *View().Rows;
    rows.DestroyChildren();
    std::set<std::string> categories;
    Widget* opened = nullptr;
    for (const IDebugOptionsOverlay::Group& group : _overlay.Groups()) {
        auto& title = InstantiateTemplateForComponent<DebugOptionGroupView>(_scope, "devtools/group_row", &rows);
        title.Title->SetText(group.Category);
        categories.insert(group.Category);
        // A category that has just been opened lies below the shortcuts and the list of categories: show it.
        if (!opened && !_categories.empty() && !_categories.contains(group.Category))
            opened = title.GetNode().Get<Widget>();
        for (const CheatOptionPtr& option : group.Options) {
            auto& view = InstantiateTemplateForComponent<DebugOptionRowView>(_scope, "devtools/option_row", &rows);
            Bind(*option, view);
            _rows.push_back({option.get(), &view});
            Refresh(_rows.back());
        }
    }
    _categories = std::move(categories);
    if (opened) {
        // The new rows need their places before the scroll view can be sent to one of them.
        rows.Get<Widget>()->RebuildLayout();
        View().Scroll->ScrollTo(*opened, false, 0.03f);
    }
}

void DebugOptionsOverlayPresenter::Bind(CheatOption& option, DebugOptionRowView& view) {
    const bool isAction = option.Kind == CheatOptionKind::Action;
    const bool isEditable = !isAction && !option.IsReadOnly();
    view.Name->SetText(option.Label);
    view.ActionButton->SetActive(isAction);
    view.Switch->SetActive(isEditable && option.Kind == CheatOptionKind::Bool);
    view.Choice->SetActive(isEditable && option.Kind == CheatOptionKind::Enumeration);
    const bool isField =
        isEditable && option.Kind != CheatOptionKind::Bool && option.Kind != CheatOptionKind::Enumeration;
    view.Field->SetActive(isField);
    view.Value->SetActive(!isAction && !isEditable);
    view.Range->SetActive(option.Range.has_value());
    if (option.Range)
        view.Range->SetText(FormatNumber(option.Range->first) + " to " + FormatNumber(option.Range->second));
    if (isAction) {
        view.Caption->SetActive(false);
        view.ActionButton->SetText(option.Label);
        view.ActionButton->OnButtonClicked().Subscribe([&option] { option.Run(); }).AddTo(_rowsDisposer);
        return;
    }
    if (!isEditable)
        return;
    // Shared by the switch, the arrows and the field. A change reported while Refresh fills the
    // controls is ignored; otherwise the option is written and then read back, so the row shows
    // what the option holds after Set.
    auto set = [this, &option](const CheatValue& value) {
        if (_isRefreshing)
            return;
        option.Set(value);
        Refresh(&option);
    };
    if (option.Kind == CheatOptionKind::Bool) {
        view.Switch->OnValueChanged().Subscribe([set](bool isOn) { set(CheatValue(isOn)); }).AddTo(_rowsDisposer);
    } else if (option.Kind == CheatOptionKind::Enumeration) {
        // The current member is looked up at each click, since the value may have changed
        // elsewhere. Adding count before the remainder lets both ends wrap: with three members,
        // stepping back from index 0 gives (0 - 1 + 3) % 3 = 2. A value that is no member counts
        // as index 0.
        auto step = [set, &option](int direction) {
            const auto current = std::get<std::int64_t>(option.Get());
            const int count = static_cast<int>(option.Members.size());
            int index = 0;
            for (int at = 0; at < count; ++at)
                if (option.Members[at].first == current)
                    index = at;
            set(CheatValue(static_cast<std::int64_t>(option.Members[(index + direction + count) % count].first)));
        };
        view.PreviousButton->OnButtonClicked().Subscribe([step] { step(-1); }).AddTo(_rowsDisposer);
        view.NextButton->OnButtonClicked().Subscribe([step] { step(1); }).AddTo(_rowsDisposer);
    } else {
        view.Field->OnEndEdit()
            .Subscribe([this, set, &option](const std::string& text) {
                if (const std::optional<CheatValue> value = Parse(option, text))
                    set(*value);
                else
                    Refresh(&option);
            })
            .AddTo(_rowsDisposer);
    }
}

void DebugOptionsOverlayPresenter::Refresh(CheatOption* option) {
    // The loop does not stop at a match, so an option listed in several groups is updated in each
    // of its rows.
    for (const Row& row : _rows)
        if (!option || row.Option == option)
            Refresh(row);
}

void DebugOptionsOverlayPresenter::Refresh(const Row& row) {
    const CheatOption& option = *row.Option;
    if (option.Kind == CheatOptionKind::Action)
        return;
    _isRefreshing = true;
    const CheatValue value = option.Get();
    const std::string text = TextOf(option, value);
    row.View->Value->SetText(text);
    row.View->ChoiceLabel->SetText(text);
    if (option.Kind == CheatOptionKind::Bool)
        row.View->Switch->SetIsOnWithoutNotify(std::get<bool>(value));
    // A field that has the focus keeps its text, so a refresh does not overwrite what is being
    // typed.
    if (!row.View->Field->IsFocused())
        row.View->Field->SetTextWithoutNotify(text);
    _isRefreshing = false;
}

} // namespace brackwold
