/*
 * Plays a hero's clips, records the events of its attacks, and turns its aiming arms. `SetHero`
 * must come first, since the clips, the aim and the looks are read from `_data`. `Attack` clears
 * the side's triggers and keeps its track entry, the rig's events set the triggers again, and the
 * waiting methods read both. `_isDead` holds back materials and the trail until `Reset`.
 */
#include "game/run/player/animation/humanoid_animation.h"

#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/render/afterimage.h"
#include "game/run/player/animation/hero_call_back_type.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

constexpr int AttackTrack = 1;
constexpr int RightHandTrack = 2;
constexpr float TrailSecondsPerStep = 0.1f;

constexpr std::size_t IndexOf(auto value) {
    return static_cast<std::size_t>(value);
}

std::string_view AimBone(Side side) {
    return side == Side::Left ? "attack_aim_left" : "attack_aim_right";
}

} // namespace

void HumanoidAnimation::Awake() {
    const auto raiseTrigger = [this](const std::string& event) {
        // An event whose name is no `HeroCallBackType` is ignored.
        if (const auto trigger = ParseEnum<HeroCallBackType>(event))
            _attackTriggers.set(IndexOf(*trigger));
    };
    _rig->OnEvent().Subscribe(raiseTrigger).AddTo(Lifetime());
}

void HumanoidAnimation::SetHero(const SkeletalHeroData& data) {
    _data = &data;
    _rig->SetFigure(data.DefaultSkinName);
    _rig->SetFlipX(data.IsMirrored);
    for (const Side side : {Side::Left, Side::Right}) {
        // Read after the figure and the flip are set, so that the rest belongs to the new hero.
        // Any target of the last one is dropped.
        const Vec2 rest = _rig->GetNode().ToLocal(_rig->BonePosition(AimBone(side)));
        AimOf(side) = {std::nullopt, rest, rest};
    }
    Idle();
    IsHeroEvolved(false);
}

void HumanoidAnimation::Idle() {
    _rig->Play(_data->IdleAnim, true);
}

void HumanoidAnimation::Walk() {
    _rig->Play(_data->WalkAnim, true);
}

void HumanoidAnimation::Die() {
    _isDead = true;
    _rig->SetAlpha(0);
    _afterimage->SetEmitting(false);
}

void HumanoidAnimation::Reset() {
    // Must be cleared before `SetMaterial`, which does nothing while the hero is dead.
    _isDead = false;
    _rig->SetAlpha(1);
    SetMaterial(PlayerMaterialType::Default);
    _afterimage->SetEmitting(_movementTrailEnabled);
}

void HumanoidAnimation::Attack(Side side, bool loop) {
    const std::string& clip = AttackClip(side);
    // Cleared before the clip starts, or the events of the last swing would end the next wait at
    // once. The enum lists the sides in the same order twice: for `Side::Right`, at 2, the release
    // is 0 + 2 and the end 4 + 2 = 6.
    _attackTriggers.reset(IndexOf(HeroCallBackType::AttackNow) + IndexOf(side));
    _attackTriggers.reset(IndexOf(HeroCallBackType::AttackEnd) + IndexOf(side));
    // The ultimate plays on the attack track, so a swing of the right hand would otherwise go on
    // above it.
    if (side == Side::Ultimate)
        StopAttack();

    // The right hand has its own track, so that both hands can swing at once. The other sides
    // share one and replace each other.
    const int track = side == Side::Right ? RightHandTrack : AttackTrack;
    _attacks[IndexOf(side)] = _rig->Play(clip, loop, track);
    // The empty entry gives the body back to the walk after the clip. A looping ultimate gets
    // none, as that would end it.
    if (!loop || side != Side::Ultimate)
        _rig->State().QueueEmpty(track);
}

// Leaves the lowest track alone, so walking or idling goes on.
void HumanoidAnimation::StopAttack() {
    _rig->State().ClearTrack(AttackTrack);
    _rig->State().ClearTrack(RightHandTrack);
}

const std::string& HumanoidAnimation::AttackClip(Side side) const {
    switch (side) {
    case Side::Default: return _data->AttackAnim;
    case Side::Left: return _data->AttackLeftAnim;
    case Side::Right: return _data->AttackRightAnim;
    case Side::Ultimate: return _data->AttackUltimate;
    }
    throw std::out_of_range(fmt::format("side: {} is not supported", side));
}

bool HumanoidAnimation::WaitingToAttackNow(Side side) const {
    return IsWaiting(side, IndexOf(HeroCallBackType::AttackNow));
}

bool HumanoidAnimation::WaitingToAttackEnd(Side side) const {
    return IsWaiting(side, IndexOf(HeroCallBackType::AttackEnd));
}

bool HumanoidAnimation::IsWaiting(Side side, std::size_t firstTrigger) const {
    const TrackEntryPtr& attack = _attacks.at(IndexOf(side));
    // A finished clip ends the wait even if it never raised the event, so a clip without one
    // cannot block a weapon for good.
    return attack && !attack->IsComplete() && !_attackTriggers[firstTrigger + IndexOf(side)];
}

Task<> HumanoidAnimation::AwaitAttackNow(Side side, CancellationToken token) {
    // Checks the state instead of listening for the event, so a release that came before this call
    // counts too.
    co_await AwaitUntil([this, side] { return !WaitingToAttackNow(side); }, token);
}

Task<> HumanoidAnimation::AwaitAttackEnd(Side side, CancellationToken token) {
    co_await AwaitUntil([this, side] { return !WaitingToAttackEnd(side); }, token);
}

Vec2 HumanoidAnimation::ShotPosition(Side side) const {
    switch (side) {
    case Side::Default: return _rig->BonePosition("attack_origin");
    case Side::Left: return _rig->BonePosition("attack_origin_left");
    case Side::Right: return _rig->BonePosition("attack_origin_right");
    default: throw std::out_of_range(fmt::format("side: {} is not supported", side));
    }
}

void HumanoidAnimation::SetOverrideAim(BoneMode mode) {
    _overridesAim = mode == BoneMode::Override;
    if (_overridesAim)
        return;
    // Back to the clips: targets are forgotten, the aim returns to rest for the next override, and
    // the bones are let go.
    for (const Side side : {Side::Left, Side::Right}) {
        CancelAim(side);
        AimOf(side).Current = AimOf(side).Rest;
        _rig->PinBone(AimBone(side), std::nullopt);
    }
}

void HumanoidAnimation::AimAt(Side side, Vec2 worldPosition) {
    // `AimOf` throws for a side without an arm, so the default side is sorted out first. The
    // ultimate still throws.
    if (side != Side::Default)
        AimOf(side).Target = worldPosition;
}

void HumanoidAnimation::CancelAim(Side side) {
    if (side != Side::Default)
        AimOf(side).Target.reset();
}

HumanoidAnimation::Aim& HumanoidAnimation::AimOf(Side side) {
    if (side != Side::Left && side != Side::Right)
        throw std::out_of_range(fmt::format("side: {} cannot aim", side));
    return side == Side::Left ? _leftAim : _rightAim;
}

bool HumanoidAnimation::AimsWith(Side side) const {
    // A hero with one weapon whose `AttackSide` is `Default` moves neither arm, since `Update`
    // asks about left and right.
    return _data->IsAimingCharacter && (_data->AttacksFromBothSides || _data->AttackSide == side);
}

void HumanoidAnimation::Update() {
    if (!_overridesAim)
        return;
    const Node& node = _rig->GetNode();
    for (const Side side : {Side::Left, Side::Right}) {
        if (!AimsWith(side))
            continue;
        Aim& aim = AimOf(side);
        // The target is kept in the world and converted each frame, so the arm stays on it while
        // the hero moves.
        const Vec2 goal = aim.Target ? node.ToLocal(*aim.Target) : aim.Rest;
        // Covers a share of the remaining way: at speed 20, a frame of 0.02 seconds covers 0.4 of
        // it. From 0.05 seconds on, the clamp lands it on the goal instead of beyond.
        aim.Current += (goal - aim.Current) * Clamp01(DeltaTime() * _data->AimSpeed);
        _rig->PinBone(AimBone(side), node.ToWorld(aim.Current));
    }
}

void HumanoidAnimation::IsHeroEvolved(bool isEvolution) {
    // A look that the figure lacks leaves the hero as far as it got: the run goes on.
    try {
        ShowEvolution(isEvolution);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

void HumanoidAnimation::ShowEvolution(bool isEvolution) {
    // Stands before the branch because the back changes for both kinds of evolution.
    _rig->SetAttachment("back", isEvolution ? "back_evo" : "back");
    if (_data->EvolutionIsSlots) {
        for (const std::string& slot : _data->EvoSlots)
            _rig->SetSlotColor(slot, isEvolution ? Color::White() : Color::Clear());
        return;
    }
    if (_data->AttacksFromBothSides) {
        ShowWeapon("_left", isEvolution);
        ShowWeapon("_right", isEvolution);
    } else {
        ShowWeapon("", isEvolution);
        for (const SkeletalHeroData::CustomAttachment& custom : _data->CustomAttachments)
            _rig->SetAttachment(custom.ParentName, isEvolution ? custom.EvoName : custom.Name);
    }
    // New pieces come in their own colours: a flash that was under way ends with the swap.
    Reset();
}

void HumanoidAnimation::ShowWeapon(std::string_view side, bool isEvolution) {
    // `_left` with evolution puts `evo_left` into `hand_left` and `evo_left_blur` into
    // `hand_left_blur`. An empty side without it puts `weapon` into `hand`.
    const std::string slot = fmt::format("hand{}", side);
    const std::string piece = fmt::format("{}{}", isEvolution ? "evo" : "weapon", side);
    _rig->SetAttachment(slot, piece);
    _rig->SetAttachment(slot + "_blur", piece + "_blur");
}

void HumanoidAnimation::SetMaterial(PlayerMaterialType type) {
    if (_isDead)
        return;
    const Color flash = type == PlayerMaterialType::Poison ? _config.PoisonColor : _config.HitColor;
    // The alpha of the configured colour is the strength of the fill, so the colour itself goes in
    // opaque. The default has strength 0, which makes its colour irrelevant.
    _rig->SetFill(flash.WithAlpha(1), type == PlayerMaterialType::Default ? 0 : flash.A);
}

void HumanoidAnimation::SetMovementTrailEnabled(bool isEnabled) {
    // Remembered even while dead, so that `Reset` can bring the trail back.
    _movementTrailEnabled = isEnabled;
    _afterimage->SetEmitting(isEnabled && !_isDead);
}

void HumanoidAnimation::SetMovementTrailAmount(int amount) {
    // Amount 0 still leaves a trail of 0.1 seconds, and amount 2 one of 0.3.
    _afterimage->SetTrailTime(TrailSecondsPerStep * static_cast<float>(amount + 1));
}

} // namespace brackwold
