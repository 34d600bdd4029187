/*
 * Keeps one socket's view in step with its model and decides where a tap on it leads.
 * OnEquippedItemChange makes all the bindings, first from the constructor and again whenever it is
 * called later. They sit in two layers: _lifetime holds those of the socket, and _jewelLevel the
 * one to the level of the jewel now in it, which is replaced when the jewel or the lock changes.
 * OnSlotClicked reads the state afresh at each tap.
 */
#include "game/meta/jewels/panels/jewel_slot_presenter.h"

#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/meta/jewels/panels/jewel_assignment_model.h"
#include "game/meta/jewels/panels/jewel_views.h"
#include "game/meta/jewels/panels/jewels_panel_view.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

// These types serve here just as template arguments that name a panel, so a declaration is enough.
class EquipmentDialogPanelView;
class EquipmentPanelView;

namespace {

constexpr float ToastSeconds = 3;

} // namespace

// The view and the slot are held by reference in the subscriptions, so both must live until the
// disposer ends them.
JewelSlotPresenter::JewelSlotPresenter(JewelSlotView& view, IJewelSlotModel& slot, IDisposer& disposer,
                                       bool clearOnRefresh)
    : _view(view), _lifetime(disposer), _jewelLevel(disposer), _clearDisposer(clearOnRefresh) {
    // Named as "socket_boots_legendary", so that a script can find it.
    _view.GetNode().SetName(fmt::format("socket_{}_{}", ToLower(EnumName(slot.SlotId().EquipmentType)),
                                        ToLower(EnumName(slot.SlotId().Rarity))));
    OnEquippedItemChange(slot);
}

bool JewelSlotPresenter::FeatureUnlocked() const {
    return _jewels.IsUnlocked().Value();
}

void JewelSlotPresenter::OnEquippedItemChange(IJewelSlotModel& slot) {
    // Without clearOnRefresh the earlier bindings stay, so a second call would add another click
    // handler and one tap would count twice. Such a presenter relies on the constructor's single
    // call.
    if (_clearDisposer)
        _lifetime.Clear();
    _view.SetRarity(slot.SlotId().Rarity);
    slot.IsUnlocked()
        .Subscribe([this, &slot](bool isOpen) {
            // The socket is drawn open when it is unlocked itself and the jewels feature is
            // unlocked as well. The feature's state is read at this moment, not watched.
            _view.SetIsUnlocked(isOpen && FeatureUnlocked());
            if (const auto* jewel = _jewels.Inventory().Find(slot.EquippedJewelInstanceId().Value()))
                SetupJewel(slot, **jewel, (*jewel)->Level().Value());
        })
        .AddTo(_lifetime);
    _view.Button().OnButtonClicked().Subscribe([this, &slot] { OnSlotClicked(slot); }).AddTo(_lifetime);
    _view.SetHasFocus(false);
    // Runs on a change of the jewel's id or of the lock, since the plus, the rarity and the
    // description depend on both.
    CombineLatestNonAlloc(slot.EquippedJewelInstanceId(), slot.IsUnlocked())
        .Subscribe([this, &slot] {
            // Lets go of the previous jewel, whose next level up would otherwise be drawn over the
            // new one.
            _jewelLevel.Clear();
            const std::string& id = slot.EquippedJewelInstanceId().Value();
            const bool isOpen = slot.IsUnlocked().Value();
            // Must come before SetRarity: JewelEquipmentSlotView asks InUse there to choose
            // between the plain look and the rarity's colours.
            _view.SetInUse(!id.empty());
            _view.SetPlusVisible(id.empty() && isOpen);
            const auto* jewel = _jewels.Inventory().Find(id);
            if (!jewel || !isOpen) {
                // SetupJewel colours the socket by the jewel's level, so the socket's own rarity
                // has to be put back once no jewel is shown.
                _view.SetRarity(slot.SlotId().Rarity);
                _view.SetDescriptionText({});
                return;
            }
            (*jewel)
                ->Level()
                .Subscribe([this, &slot, model = jewel->get()](int level) { SetupJewel(slot, *model, level); })
                .AddTo(_jewelLevel);
        })
        .AddTo(_lifetime);
}

void JewelSlotPresenter::SetupJewel(const IJewelSlotModel& slot, const IJewelItemModel& jewel, int level) {
    const JewelData& data = jewel.Data();
    _view.SetupJewel(data, level);
    const std::string value = StatsFormatter::ParseValue(_effects, data.Effect.StatType, data.Effect.OperationType,
                                                         jewel.EffectValue().Value(), true);
    // The bullet takes the colour of the socket's rarity, while the frame drawn by the view
    // follows the rarity of the jewel's level. The two can differ.
    _view.SetDescriptionText(Colorize("<size=-8>\u2022</size>", ToColor(slot.SlotId().Rarity)) + "  " +
                             Colorize(value, Colors::HeroUniqueEffectHighlight) + " " + data.Name());
}

void JewelSlotPresenter::OnSlotClicked(IJewelSlotModel& slot) {
    const bool isOpen = slot.IsUnlocked().Value();
    const JewelSlotId id = slot.SlotId();
    // A socket on an equipment screen leads to the jewels panel, even with that panel open beneath the shop and an
    // item's dialog: quick assign takes only the jewels panel's own sockets, which outlive every dialog.
    if (_panels.IsOpen<EquipmentDialogPanelView>() || _panels.IsOpen<EquipmentPanelView>()) {
        // The feature is tested before the socket, so when both are closed the player hears of the
        // chapter and not of the item's rarity.
        if (!FeatureUnlocked())
            _messages.ShowToaster(Formatter::ReachChapter(_unlocks.JewelsUnlockChapter), ToastSeconds);
        else if (!isOpen)
            _messages.ShowToaster(
                Formatter::UnlocksWithEquipmentRarity(ToLocalizedString(id.Rarity), ToColor(id.Rarity)), ToastSeconds);
        else
            _panels.CloseAllPanelsAndOpen<JewelsPanelView>();
        return;
    }
    // The order of cases matters. During quick assign an open socket is picked even when it is
    // filled; otherwise a filled one shows its jewel, also when the socket is closed. What is left
    // is an empty socket, which starts quick assign if open and explains itself if closed.
    const auto* jewel = _jewels.Inventory().Find(slot.EquippedJewelInstanceId().Value());
    if (_assignment.IsEnabled() && isOpen)
        _assignment.SelectSlot(slot);
    else if (jewel)
        _infoPanel.Open(*jewel);
    else if (isOpen) {
        // Starts quick assign with the tapped socket already chosen, so the player has just the
        // jewel left to pick.
        _panelModel.SetQuickAssignEnabled(true);
        _assignment.SelectSlot(slot);
    } else
        _messages.ShowToaster(Formatter::UnlocksWithEquipmentRarity(ToLocalizedString(id.Rarity), ToColor(id.Rarity)),
                              ToastSeconds);
}

} // namespace brackwold
