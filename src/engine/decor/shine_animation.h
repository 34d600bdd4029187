#pragma once

#include "base/inject/lifecycle.h"
#include "engine/render/paint.h"

#include <memory>

namespace brackwold {

/// The shared materials, animated so that all who wear one gleam or pulse in step. Inject it and hand a material to
/// a drawable's or an image's `SetMaterial`.
class ShineAnimation final : public ITickable {
public:
    using Material = std::shared_ptr<const Paint>;

    /// The plain look, which is no material at all.
    Material DefaultSprite() const { return nullptr; }
    Material DefaultShine() const { return _defaultShine; }
    Material InfrequentShine() const { return _infrequentShine; }
    Material PickupMaterial() const { return _pickupMaterial; }
    Material HealthBarMaterial() const { return _healthBarMaterial; }

    void Tick() override;

private:
    std::shared_ptr<Paint> _defaultShine = std::make_shared<Paint>();
    std::shared_ptr<Paint> _infrequentShine = std::make_shared<Paint>();
    std::shared_ptr<Paint> _pickupMaterial = std::make_shared<Paint>();
    std::shared_ptr<Paint> _healthBarMaterial = std::make_shared<Paint>();
};

} // namespace brackwold
