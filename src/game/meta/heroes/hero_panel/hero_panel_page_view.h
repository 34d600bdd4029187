#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"

namespace brackwold {

class HudResourcesView;
class ReactiveButton;
class Widget;

/// A drawer at an edge of the hero panel. Shut, it lies just off the screen, and only its handle shows.
class HeroSidePanelView final : public Component {
public:
    bool IsExpanded() const { return _isExpanded; }
    void SetExpanded(bool isExpanded);
    /// How far it has come in from its edge; to the left is negative.
    float Slide() const;
    ReactiveButton& Grip() const { return *_grip; }

private:
    Widget* _drawer = nullptr;
    ReactiveButton* _grip = nullptr;
    Node* _arrow = nullptr;
    /// 1 for a drawer that opens to the right, and -1 for the other.
    float _opensTowards = 1;

    bool _isExpanded = false;
    Tween _sliding;

    COMPONENT(HeroSidePanelView, _drawer, _grip, _arrow, _opensTowards);
};

/// One page of the hero panel.
class HeroPanelPageViewBase : public Component {
public:
    /// Where the hero should stand so as to be seen.
    virtual float HeroPositionX() const { return 0; }

    HudResourcesView* Resources = nullptr;
    /// What only the owner of the hero sees.
    Node* UnlockedGroup = nullptr;

    COMPONENT(HeroPanelPageViewBase, Resources, UnlockedGroup);
};

/// A page with a drawer on each side, of which one at most is open.
class HeroPanelPageViewWithSidePanelBase : public HeroPanelPageViewBase {
public:
    float HeroPositionX() const override;
    /// Opens one drawer and shuts the other: never both are open, as together they cover the hero.
    void ShowSidePanel(HeroSidePanelView& shown);
    /// Opens the drawer asked for, the left one if both are.
    void ResetManualSidePanelChanges(bool leftOpen, bool rightOpen);

    HeroSidePanelView* Left = nullptr;
    HeroSidePanelView* Right = nullptr;

private:
    void Awake() override;
    HeroSidePanelView& Other(const HeroSidePanelView& side) const;

    COMPONENT(HeroPanelPageViewWithSidePanelBase, Left, Right);
};

} // namespace brackwold
