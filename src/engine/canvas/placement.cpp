/*
 * Turns anchors into positions within a slot, and insets into text and back. Fractions run from 0
 * at the left and bottom to 1 at the right and top.
 */
#include "engine/canvas/placement.h"

#include "base/text/strings.h"

#include <stdexcept>

namespace brackwold {

Vec2 FractionOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Top:
    case Anchor::FillTop: return {0.5f, 1};
    case Anchor::Bottom:
    case Anchor::FillBottom: return {0.5f, 0};
    case Anchor::Left:
    case Anchor::FillLeft: return {0, 0.5f};
    case Anchor::Right:
    case Anchor::FillRight: return {1, 0.5f};
    case Anchor::TopLeft: return {0, 1};
    case Anchor::TopRight: return {1, 1};
    case Anchor::BottomLeft: return {0, 0};
    case Anchor::BottomRight: return {1, 0};
    // The centre and the anchors that fill an axis without naming a side end up here.
    default: return {0.5f, 0.5f};
    }
}

bool FillsWidth(Anchor anchor) {
    // FillTop and FillBottom span the width alone, so FillsHeight leaves them out.
    return anchor == Anchor::Fill || anchor == Anchor::FillX || anchor == Anchor::FillTop ||
           anchor == Anchor::FillBottom;
}

bool FillsHeight(Anchor anchor) {
    return anchor == Anchor::Fill || anchor == Anchor::FillY || anchor == Anchor::FillLeft ||
           anchor == Anchor::FillRight;
}

Rect AlignedIn(const Rect& slot, Vec2 size, Anchor anchor) {
    // The fraction shares out the room left over: a width of 40 in a slot of 100 starts at 60 when
    // anchored right. A width of 140 starts at -40 and sticks out on the left.
    const Vec2 corner = slot.Min + (slot.Size() - size) * FractionOf(anchor);
    return {corner, corner + size};
}

Insets Insets::FromStored(const std::string& text) {
    std::vector<float> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        const std::optional<double> number = ParseDouble(Trim(piece));
        if (!number)
            throw std::invalid_argument(fmt::format("'{}' is not a number", piece));
        numbers.push_back(static_cast<float>(*number));
    }
    switch (numbers.size()) {
    case 1: return Uniform(numbers[0]);
    // "10,20" becomes 10, 20, 10, 20, the first for the sides and the second for top and bottom.
    case 2: return {numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
    default: throw std::invalid_argument("insets take one, two or four numbers");
    }
}

std::string Insets::ToStored() const {
    return fmt::format("{},{},{},{}", Left, Top, Right, Bottom);
}

} // namespace brackwold
