/*
 * Gathers the labels among the visible widgets, with their letters' bounds carried through the
 * node's world transform, so that any two can be compared by `RunTogether` whatever their nodes.
 */
#include "playtest/core/reading.h"

#include "engine/canvas/canvas_inspection.h"
#include "engine/render/draw_batch.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

#include <algorithm>

namespace brackwold {

std::vector<ReadText> ReadScreen(const CanvasSystem& canvases) {
    std::vector<ReadText> texts;
    for (const VisibleWidget& widget : ListVisibleWidgets(canvases)) {
        const auto* label = dynamic_cast<const Label*>(widget.Source);
        if (!label || widget.Text.empty())
            continue;
        const Node& node = label->GetNode();
        texts.push_back({label, OutermostCanvas(node), TransformedBounds(node.WorldTransform(), label->TextBounds()),
                         std::max(label->LineCount(), 1), widget.Text});
    }
    return texts;
}

bool RunTogether(const ReadText& one, const ReadText& other) {
    if (one.Canvas != other.Canvas)
        return false;
    const Rect& a = one.Letters;
    const Rect& b = other.Letters;
    const float line =
        std::max(a.Height() / static_cast<float>(one.Lines), b.Height() / static_cast<float>(other.Lines));
    const float shared = std::min(a.Max.Y, b.Max.Y) - std::max(a.Min.Y, b.Min.Y);
    const float gap = std::max(b.Min.X - a.Max.X, a.Min.X - b.Max.X);
    return shared > line / 4 && gap < line / 2;
}

} // namespace brackwold
