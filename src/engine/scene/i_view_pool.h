#pragma once

#include "base/math/vec2.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

class IDisposer;
class Node;

/// Views of one template, reused. A spawn always yields a view, as the last child of the parent; no parent means the
/// scene's root. A view keeps its state from one use to the next.
template <class T>
class IViewPool {
public:
    virtual ~IViewPool() = default;

    virtual T& Spawn(Node* parent, bool keepWorldTransform = false) = 0;
    virtual T& Spawn(Vec2 position, float rotation = 0, Node* parent = nullptr) = 0;
    /// These two despawn the view when the disposer ends or is cleared, unless it was despawned before.
    virtual T& Spawn(IDisposer& owner, Node* parent, bool keepWorldTransform = false) = 0;
    virtual T& Spawn(IDisposer& owner, Vec2 position, float rotation = 0, Node* parent = nullptr) = 0;
    /// Deactivates the view and keeps it. Harmless for a view that is back already or was destroyed in this frame.
    virtual void Despawn(T& view) = 0;

    virtual const TemplateRef& Template() const = 0;
};

} // namespace brackwold
