#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/scene/component.h"

namespace brackwold {

/// Tells when its node's widget scrolls into sight or out of it.
class ImageVisibleProvider final : public Component {
public:
    bool Visible() const { return _visible.Value(); }
    Observable<bool> OnVisibleChanged() const { return _visible.Changes(); }

private:
    void LateUpdate() override;

    ReactiveProperty<bool> _visible;

    COMPONENT(ImageVisibleProvider);
};

} // namespace brackwold
