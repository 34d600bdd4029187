#pragma once

#include "base/math/vec2.h"
#include "base/records/record.h"
#include "engine/animation/figure_ref.h"
#include "game/run/player/side.h"

namespace brackwold {

/// Places and sizes a hero's picture in one spot of the interface.
struct OffsetMapping {
    Vec2 Offset;
    float Scale = 1;

    RECORD(OffsetMapping, Offset, Scale);
};

/// How one hero uses the rig that all share (assets/rigs/plans/hero.json).
struct SkeletalHeroData {
    /// A slot whose piece changes when the hero's weapon evolves.
    struct CustomAttachment {
        std::string ParentName;
        std::string Name;
        std::string EvoName;

        RECORD(CustomAttachment, ParentName, Name, EvoName);
    };

    FigureRef DefaultSkinName;
    /// Such a hero holds a weapon in each hand, and attacks and aims with `Left` and `Right`.
    bool AttacksFromBothSides = false;
    bool IsMirrored = false;

    bool IsAimingCharacter = false;
    /// The side that a hero with one weapon aims with.
    Side AttackSide = Side::Default;
    /// The share of the way to its target that the aim covers in a second.
    float AimSpeed = 20;

    /// Evolving then reveals `EvoSlots` instead of swapping the weapons.
    bool EvolutionIsSlots = false;
    std::vector<std::string> EvoSlots{"hand_left_evo", "hand_right_evo"};
    /// Changed along with the weapon of a hero that holds one and swaps pieces.
    std::vector<CustomAttachment> CustomAttachments;

    std::string IdleAnim = "idle";
    std::string WalkAnim = "walk";
    std::string AttackAnim = "attack";
    std::string AttackLeftAnim = "attack_left";
    std::string AttackRightAnim = "attack_right";
    std::string AttackUltimate = "attack_ultimate";
    OffsetMapping UiOffset;

    RECORD(SkeletalHeroData, Required(DefaultSkinName), AttacksFromBothSides, IsMirrored, IsAimingCharacter, AttackSide,
           AimSpeed, EvolutionIsSlots, EvoSlots, CustomAttachments, IdleAnim, WalkAnim, AttackAnim, AttackLeftAnim,
           AttackRightAnim, AttackUltimate, UiOffset);
};

} // namespace brackwold
