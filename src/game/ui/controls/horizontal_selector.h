#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/canvas/widget.h"

#include <string>
#include <vector>

namespace brackwold {

class Button;
class Label;

/// One of a list of texts, between two arrows: `<ui.selector loop="true"/>`.
class HorizontalSelector final : public Widget {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// -1 after the options were cleared.
    const ReactiveProperty<int>& CurrentOptionIndex() const { return _index; }
    /// An index beyond either end means that end.
    void SetIndex(int index);
    void Previous() { Step(-1); }
    void Next() { Step(1); }

    /// These two go back to the first option.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    void AddOption(std::string option) { AddOptions({std::move(option)}); }
    void AddOptions(const std::vector<std::string>& options);

private:
    void Awake() override;
    void Step(int direction);
    void RefreshShownValue();
    int Count() const { return static_cast<int>(_options.size()); }

    Label* _label = nullptr;
    Button* _previousButton = nullptr;
    Button* _nextButton = nullptr;
    bool _loop = false;
    std::vector<std::string> _options;
    ReactiveProperty<int> _index;

    COMPONENT(HorizontalSelector, _label, _previousButton, _nextButton, _loop, _options);
};

} // namespace brackwold
