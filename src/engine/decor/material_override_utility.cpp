/*
 * Applies one change of look to a group of drawables and remembers what Override replaced. Each
 * entry saves its look at its first Override, and Restore writes that back. Colour and sorting
 * order are not saved, so Restore leaves them as last set.
 */
#include "engine/decor/material_override_utility.h"

#include "engine/render/drawable.h"

namespace brackwold {

MaterialOverrideUtility::MaterialOverrideUtility(const std::vector<Drawable*>& renderers) {
    for (Drawable* renderer : renderers)
        _entries.push_back({renderer});
}

template <class Action>
void MaterialOverrideUtility::ForEachAlive(Action action) {
    for (Entry& entry : _entries) {
        // A drawable may be gone before this object is, and its entry is then skipped.
        if (entry.Renderer)
            action(*entry.Renderer, entry.Original);
    }
}

void MaterialOverrideUtility::Override(const std::shared_ptr<const Paint>& material) {
    ForEachAlive([&](Drawable& renderer, std::optional<Look>& original) {
        if (!original) {
            original = Look{renderer.Material()};
            // The material comes off before the paint is read, so that the drawable is not wearing
            // it when its own values are saved.
            renderer.SetMaterial(nullptr);
            original->Own = renderer.CurrentPaint();
        }
        renderer.SetMaterial(material);
    });
}

void MaterialOverrideUtility::Restore() {
    ForEachAlive([](Drawable& renderer, const std::optional<Look>& original) {
        // A drawable that was never overridden keeps whatever SetFill or SetDissolve gave it.
        if (!original)
            return;
        // The saved look is kept, so a later Override does not save again and Restore may be
        // repeated.
        renderer.SetMaterial(original->Material);
        renderer.SetFill(original->Own.FillColor, original->Own.FillPhase);
        renderer.SetDissolve(original->Own.Dissolve);
    });
}

void MaterialOverrideUtility::SetFill(Color color, float phase) {
    ForEachAlive([&](Drawable& renderer, auto&) { renderer.SetFill(color, phase); });
}

void MaterialOverrideUtility::SetDissolve(float amount) {
    ForEachAlive([&](Drawable& renderer, auto&) { renderer.SetDissolve(amount); });
}

void MaterialOverrideUtility::SetColor(Color color) {
    ForEachAlive([&](Drawable& renderer, auto&) { renderer.SetColor(color); });
}

void MaterialOverrideUtility::SetSortingOrder(int order) {
    ForEachAlive([&](Drawable& renderer, auto&) { renderer.SetSortingOrder(order); });
}

} // namespace brackwold
