#pragma once

#include "engine/scene/template_ref.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/views/enemy_view.h"

#include <optional>

namespace brackwold {

class PlayerEnvironmentEffectView;

/// The view of the death knight and of the samurai.
class EnemyBossChargeSwingAttackView final : public EnemyView {
public:
    COMPONENT(EnemyBossChargeSwingAttackView, SummonParticleEffectTemplate, SwordColliders, _chargeLane, _swingWarning,
              _stunned, _enragedRoot);

    struct Animations {
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Summon = "summon";
        static constexpr std::string_view SwordSwoosh = "swoord swoosh";
        static constexpr std::string_view ChargePrepare = "charge attack - preparation phase";
        static constexpr std::string_view ChargeRunning = "charge attack - running";
        static constexpr std::string_view Walk = "running";
    };

    void SetAnimationIdle() { Loop(Animations::Idle); }
    void SetAnimationSummon() { Loop(Animations::Summon); }
    void SetAnimationChargePrepare() { Loop(Animations::ChargePrepare); }
    void SetAnimationCharge() { Loop(Animations::ChargeRunning); }

    /// Faces the target, and marks the way there.
    void AimAt(Vec2 target);
    /// Marks the sword's reach in place of the way.
    void WarnOfSwing();
    /// Ends all warnings and hit areas.
    void Sheathe();
    /// Sweeps the sword's hit areas one after the other over the seconds, each for its share of them, and then
    /// sheathes it. A list of shares shorter than the hit areas throws std::out_of_range.
    Task<> Swing(float seconds, std::vector<float> shares, float damage);
    void SetStunned(bool isStunned) { _stunned->SetActive(isStunned); }
    void SetEnraged(bool isEnraged) { _enragedRoot->SetActive(isEnraged); }
    Task<> Die() override;

    /// The way that the charge will take, while it is marked.
    std::optional<EnemyAimLineView::Lane> WarnedLane() const;
    /// While the charge runs and the swing is marked: where the charge ends, and the sword's reach about it.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;

    TemplateRef SummonParticleEffectTemplate;
    /// In the order of the swing.
    std::vector<PlayerEnvironmentEffectView*> SwordColliders;

private:
    void Loop(std::string_view clip);

    /// One unit long.
    Node* _chargeLane = nullptr;
    Node* _swingWarning = nullptr;
    Node* _stunned = nullptr;
    Node* _enragedRoot = nullptr;
    Vec2 _chargeTarget;
};

} // namespace brackwold
