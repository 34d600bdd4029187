#pragma once

#include "engine/canvas/widget.h"

namespace brackwold {

/// Children from left to right. Those that grow share what the others leave; when there is too little, those
/// without a set width give way, the widest first.
class Row : public Widget {
public:
    Row() : Widget(LayoutKind::Row) {}
    COMPONENT(Row);
};

/// Children from top to bottom, as wide as the column unless they have a width or an anchor. They grow and give
/// way as in a row, so a scroll view in a column that is too short shrinks by itself.
class Column : public Widget {
public:
    Column() : Widget(LayoutKind::Column) {}
    COMPONENT(Column);
};

/// Children in equal cells, of `cellSize` or else as large as the largest child. Short lines follow the alignment;
/// one that fills the width widens the cells.
class Grid : public Widget {
public:
    Grid() : Widget(LayoutKind::Grid) {}
    COMPONENT(Grid);
};

/// Children at their own sizes, in lines that wrap.
class Flow : public Widget {
public:
    Flow() : Widget(LayoutKind::Flow) {}
    COMPONENT(Flow);
};

/// Empty room that grows, to push its neighbours apart.
class Spacer : public Widget {
public:
    Spacer() { SetGrow(1); }
    COMPONENT(Spacer);
};

} // namespace brackwold
