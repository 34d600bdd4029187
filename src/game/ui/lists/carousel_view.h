#pragma once

#include "engine/canvas/page_scroller.h"
#include "engine/scene/template_ref.h"

#include <vector>

namespace brackwold {

/// One page of a carousel.
class CarouselItemViewBase : public Widget {
public:
    bool IsCentered() const { return _isCentered; }
    /// A subclass that shows the state calls this first.
    virtual void SetIsCentered(bool isCentered) { _isCentered = isCentered; }

private:
    bool _isCentered = false;

    COMPONENT(CarouselItemViewBase);
};

/// Pages of one template, of which one rests in the middle:
/// `<CarouselView itemViewTemplate="events/card"><Row gap="24"/></CarouselView>`. Pages may also be written in the
/// template that holds it, and leave the item template unset.
class CarouselView : public PageScroller {
public:
    /// Builds more items where needed, and hides those beyond the amount.
    void SetItemViewsAmount(int amount);
    /// Of the pages that show. An index without an item is ignored.
    void TogglePanelIsCentered(int index, bool isCentered);
    template <class T>
    T& Item(int index) const {
        return dynamic_cast<T&>(*_items.at(index));
    }

    Observable<int> NewPanelCentered() const;
    Observable<int> PanelSelecting() const { return OnPageSelecting(); }

protected:
    void Awake() override;

private:
    TemplateRef _itemViewTemplate;
    std::vector<CarouselItemViewBase*> _items;

    COMPONENT(CarouselView, _itemViewTemplate);
};

} // namespace brackwold
