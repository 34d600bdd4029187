#pragma once

#include "base/inject/inject.h"
#include "game/shop/offers/bubbles/i_event_bubble.h"

namespace brackwold {

class ILuckyDrawModel;
class ILuckyWheelMegaModel;
class ILuckyWheelNormalModel;
class IPanelManagementService;
struct LuckyDrawConfig;

/// The normal wheel's bubble, while its event runs for this player. A tap counts as a visit and opens the wheel.
class LuckyWheelNormalBubble final : public IEventBubble {
public:
    std::optional<BubbleDetails> Bubble() override;
    Observable<Unit> OnChanged() const override;

private:
    ILuckyWheelNormalModel& _model = Inject();
    IPanelManagementService& _panels = Inject();
};

class LuckyWheelMegaBubble final : public IEventBubble {
public:
    std::optional<BubbleDetails> Bubble() override;
    Observable<Unit> OnChanged() const override;

private:
    ILuckyWheelMegaModel& _model = Inject();
    IPanelManagementService& _panels = Inject();
};

/// The draw's bubble, while its event runs and something is left on the board.
class LuckyDrawBubble final : public IEventBubble {
public:
    std::optional<BubbleDetails> Bubble() override;
    Observable<Unit> OnChanged() const override;

private:
    ILuckyDrawModel& _model = Inject();
    const LuckyDrawConfig& _config = Inject();
    IPanelManagementService& _panels = Inject();
};

} // namespace brackwold
