#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace brackwold {

class ScrollView;
class Widget;

/// Fades in a hint at each end of a scroll view beyond which there is more. The hints are the nodes "startHint" (top
/// or left) and "endHint"; each may hold a "fade" and an "arrow" to be coloured.
class ScrollIndicationUtility final : public Component {
public:
    enum class End { Start, Finish };

    void SetFadeColor(End end, Color color) { Paint(end, "fade", color); }
    void SetArrowColor(End end, Color color) { Paint(end, "arrow", color); }

private:
    COMPONENT(ScrollIndicationUtility, _scroll, _startHint, _endHint, _range);

    void Awake() override;
    void Show(float position);
    void Paint(End end, std::string_view part, Color color);

    ScrollView* _scroll = nullptr;
    Widget* _startHint = nullptr;
    Widget* _endHint = nullptr;
    /// The share of the whole way over which a hint fades in.
    float _range = 0.05f;
};

} // namespace brackwold
