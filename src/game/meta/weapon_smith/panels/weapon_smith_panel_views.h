/*
 * Declares the views of the two forge panels and the icon with an amount that they use for price
 * and holdings. The shared base carries what the forge presenter works on, so the same presenter
 * code drives both panels; the armory panel adds its tabs, offer, evolution and tome parts.
 * Presenters reach nested controls through the reference getters and set plain text or visibility
 * through the methods. The getters dereference their pointers unchecked, so these must be set
 * before a presenter uses the view.
 */
#pragma once

#include "base/lifetime/disposer.h"
#include "game/meta/collection/panels/collection_item_view.h"
#include "game/meta/weapon_smith/panels/weapon_upgrade_views.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

// Only pointers and references to it appear here, so the declaration is enough. Code that scrolls
// has to include the full type.
class ScrollView;

/// An icon with an amount beside it, and a tooltip that names it.
class IconDescriptionView final : public Component {
public:
    // May be called repeatedly; it replaces the icon and the tooltip text but leaves amount,
    // colour and visibility alone.
    void Setup(const SpriteRef& icon, const std::string& tooltip);
    void Description(const std::string& text);
    void DescriptionColor(Color color);
    // Hides or shows the whole component, so the icon goes together with its amount.
    void Visible(bool visible) { SetActive(visible); }

private:
    Image* _icon = nullptr;
    Label* _description = nullptr;
    SpeechBubbleView* _tooltip = nullptr;
    // May be null, unlike the three pointers above, which the methods use without a check.
    ReactiveButton* _button = nullptr;
    // Holds the click subscription, whose callback captures this view.
    TransientDisposer _subscription;
    // Set by the first Setup that finds a button and never reset, so the click is subscribed once.
    bool _wired = false;

    COMPONENT(IconDescriptionView, _icon, _description, _tooltip, _button);
};

/// What both forge panels have: the ladder, the selected option in large, the holdings and the action button.
class WeaponSmithPanelViewBase : public PanelView {
public:
    WeaponUpgradeStatView& SelectedStatView() const { return *_selectedStatView; }
    WeaponUpgradeTreeView& HeroWeaponTree() const { return *_heroWeaponTree; }
    IconDescriptionView& PriceView() const { return *_priceView; }
    IconDescriptionView& ResourceJokerItem() const { return *_resourceJokerItem; }
    IconDescriptionView& ResourceSpecificItem() const { return *_resourceSpecificItem; }
    ScrollView& UpgradeScrollRect() const { return *_upgradeScrollRect; }
    ReactiveButton& ActionButton() const { return *_actionButton; }

    void WeaponName(const std::string& text);
    // Fills the large option view together with the name and description beside it. The effect
    // type arrives already coloured and is put in front of the description.
    void SetSelectedStat(const WeaponsmithUpgradeOption& option, const WeaponsmithOptionDisplay& display,
                         const std::string& effectType);

private:
    WeaponUpgradeStatView* _selectedStatView = nullptr;
    WeaponUpgradeTreeView* _heroWeaponTree = nullptr;
    Label* _statName = nullptr;
    Label* _statDescription = nullptr;
    Label* _weaponName = nullptr;
    // Shared by unlock and swap prices, and hidden when the selected option has nothing to pay.
    IconDescriptionView* _priceView = nullptr;
    IconDescriptionView* _resourceJokerItem = nullptr;
    IconDescriptionView* _resourceSpecificItem = nullptr;
    ScrollView* _upgradeScrollRect = nullptr;
    ReactiveButton* _actionButton = nullptr;

    // Names the pointers declared above. Members that are plain runtime state, such as _wired in
    // IconDescriptionView, are not in such a list.
    COMPONENT(WeaponSmithPanelViewBase, _selectedStatView, _heroWeaponTree, _statName, _statDescription, _weaponName,
              _priceView, _resourceJokerItem, _resourceSpecificItem, _upgradeScrollRect, _actionButton);
};

/// The forge alone, opened from the weapon card offer.
class WeaponSmithOfferVariantPanelView final : public WeaponSmithPanelViewBase {
    // Adds no members of its own; what the forge needs comes from the base.
    COMPONENT(WeaponSmithOfferVariantPanelView);
};

/// A weapon from the armory: its details on one tab and its forge on the other.
class WeaponSmithPanelView final : public WeaponSmithPanelViewBase {
public:
    void Level(int stars);
    // The node is the cover of a locked tab, so it is on exactly when the tree is not unlocked.
    void UpgradeTreeIsUnlocked(bool unlocked) { _lockedUpgradeTab->SetActive(!unlocked); }
    // Swaps the evolution details for the undiscovered notice. IsEvolutionLocked is separate: it
    // sets the lock icon and dims the name to half opacity.
    void IsEvolutionVisible(bool visible);
    void IsEvolutionLocked(bool locked);
    // True shows the details, false the forge. It only switches nodes; reacting to the tab buttons
    // is left to the user of the view.
    void SetActiveLeft(bool left);
    void ShowOffer(bool visible) { _offerRoot->SetActive(visible); }
    void OfferDescription(const std::string& text);
    void OfferTimer(const std::string& text);
    void OfferWeaponIcon(const SpriteRef& icon);
    void OfferBackgroundColor(Color color);
    void WeaponDescription(const std::string& text);
    void WeaponDamageType(const std::string& text);
    void EvolutionName(const std::string& text);
    void EvolutionDescription(const std::string& text);

    CollectionItemView& WeaponView() const { return *_weaponView; }
    CollectionItemView& EvolutionView() const { return *_evoView; }
    // The list itself is read-only to callers, but the item views in it can be changed.
    const std::vector<CollectionItemView*>& TomeViews() const { return _tomesView; }
    ReactiveButton& LeftTabButton() const { return *_leftTabButton; }
    ReactiveButton& RightTabButton() const { return *_rightTabButton; }
    ReactiveButton& OfferButton() const { return *_offerButton; }

private:
    Node* _leftTabActive = nullptr;
    Node* _rightTabActive = nullptr;
    ReactiveButton* _leftTabButton = nullptr;
    ReactiveButton* _rightTabButton = nullptr;
    Node* _lockedUpgradeTab = nullptr;
    ReactiveButton* _offerButton = nullptr;
    Node* _offerRoot = nullptr;
    Image* _offerWeaponTokenImage = nullptr;
    Image* _offerBackgroundImage = nullptr;
    Label* _offerDescription = nullptr;
    Label* _offerTimerText = nullptr;
    CollectionItemView* _weaponView = nullptr;
    Node* _grpInfo = nullptr;
    // Switched together by IsEvolutionVisible, always opposite to the undiscovered node below.
    std::vector<Node*> _grpEvolutionInfo;
    Node* _grpEvolutionInfoUndiscovered = nullptr;
    Label* _weaponDescription = nullptr;
    Label* _weaponDamageType = nullptr;
    Label* _evolutionName = nullptr;
    Label* _evolutionDescription = nullptr;
    CollectionItemView* _evoView = nullptr;
    std::vector<CollectionItemView*> _tomesView;
    Node* _grpUpgrade = nullptr;
    Node* _lockIcon = nullptr;
    // In the order in which they light up; Level turns on the first ones.
    std::vector<Node*> _stars;

    COMPONENT(WeaponSmithPanelView, _leftTabActive, _rightTabActive, _leftTabButton, _rightTabButton, _lockedUpgradeTab,
              _offerButton, _offerRoot, _offerWeaponTokenImage, _offerBackgroundImage, _offerDescription,
              _offerTimerText, _weaponView, _grpInfo, _grpEvolutionInfo, _grpEvolutionInfoUndiscovered,
              _weaponDescription, _weaponDamageType, _evolutionName, _evolutionDescription, _evoView, _tomesView,
              _grpUpgrade, _lockIcon, _stars);
};

} // namespace brackwold
