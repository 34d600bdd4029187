/*
 * Gives shared names one spelling for code that looks up clips and parameters by text.
 */
#pragma once

#include <string_view>

/// The names of the states, parameters and bones that figures have in common.
namespace brackwold::AnimatorHash {

inline constexpr std::string_view Activate = "activate";
inline constexpr std::string_view Appear = "appear";
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view AttackLeft = "attack_left";
inline constexpr std::string_view AttackOrigin = "attackOrigin";
inline constexpr std::string_view AttackRight = "attack_right";
inline constexpr std::string_view Die = "die";
// Lookups of clips and parameters compare exactly, so this name and "die" above are two different
// ones.
inline constexpr std::string_view DieTrigger = "Die";
inline constexpr std::string_view Disappear = "disappear";
// Animator::Restart writes this name out itself, so a change here has to be made there too.
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view IsAttacking = "isAttacking";
inline constexpr std::string_view IsWalking = "isWalking";
inline constexpr std::string_view Open = "Open";
inline constexpr std::string_view Special = "special";
inline constexpr std::string_view Speed = "speed";
inline constexpr std::string_view Walk = "walk";

} // namespace brackwold::AnimatorHash
