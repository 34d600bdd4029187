#pragma once

#include "base/lifetime/handle.h"
#include "engine/render/paint.h"

#include <memory>
#include <optional>
#include <vector>

namespace brackwold {

class Drawable;

/// Changes the look of a figure's drawables together (a hit, poison, death), and puts it back.
class MaterialOverrideUtility {
public:
    MaterialOverrideUtility() = default;
    explicit MaterialOverrideUtility(const std::vector<Drawable*>& renderers);

    void Override(const std::shared_ptr<const Paint>& material);
    /// Goes back to the material, fill and dissolve from before the very first `Override`.
    void Restore();

    void SetFill(Color color, float phase);
    void SetDissolve(float amount);
    void SetColor(Color color);
    void SetSortingOrder(int order);

private:
    struct Look {
        std::shared_ptr<const Paint> Material;
        Paint Own;
    };
    struct Entry {
        Handle<Drawable> Renderer;
        std::optional<Look> Original;
    };

    template <class Action>
    void ForEachAlive(Action action);

    std::vector<Entry> _entries;
};

} // namespace brackwold
