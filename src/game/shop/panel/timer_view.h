#pragma once

#include "engine/text/label.h"

namespace brackwold {

/// A label that a presenter rewrites with a countdown.
class TimerView final : public Widget {
public:
    void SetTimer(const std::string& text) { _timer->SetText(text); }

private:
    Label* _timer = nullptr;

    COMPONENT(TimerView, _timer);
};

} // namespace brackwold
