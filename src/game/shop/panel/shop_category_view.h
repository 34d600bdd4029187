#pragma once

#include "engine/canvas/widget.h"
#include "engine/scene/component_field.h"
#include "game/shop/shop_category_type.h"

namespace brackwold {

class Label;

/// One section of the shop: a title over a content node that holds its tiles. Tiles made at run time are appended
/// to the content. A section without an active tile hides itself.
class ShopCategoryView : public Widget {
public:
    ShopCategoryType CategoryType() const { return _categoryType; }
    Node& Content() const { return *_content; }
    Label& Title() const { return *_title; }
    /// Null for a section without one.
    Label* Subtitle() const { return _subtitle; }
    void SetIsVisible(bool visible) { SetActive(visible); }

    /// The equipment chests' section is left alone: its visibility follows the equipment's unlock.
    virtual void CheckVisibility();

private:
    ShopCategoryType _categoryType = ShopCategoryType::Special;
    Node* _content = nullptr;
    Label* _title = nullptr;
    IfPresent<Label> _subtitle;

    COMPONENT(ShopCategoryView, _categoryType, _content, _title, _subtitle);
};

} // namespace brackwold
