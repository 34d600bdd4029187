#pragma once

#include "base/math/color.h"
#include "base/math/vec2.h"

#include <string>
#include <string_view>

namespace brackwold {

struct EnemyDamagedEvent;

/// Short texts that pop up on the field. The supply is fixed, and a text that finds none left is not shown.
class IFloatingTextSpawner {
public:
    virtual ~IFloatingTextSpawner() = default;

    /// The text stays for so many seconds of game time, between appearing and fading.
    virtual void Spawn(Vec2 position, const std::string& text, Color color, float showTime) = 0;

    /// Calls out the name of an effect above the one who gets it.
    void Announce(Vec2 position, const std::string& name, Color color) {
        constexpr Vec2 Offset{0, 2};
        constexpr float Seconds = 0.3f;
        Spawn(position + Offset, name + "!", color, Seconds);
    }

    /// Puts the number into the source text's "{0}", and adds to the font size for this once.
    virtual void SpawnFormatted(Vec2 position, std::string_view sourceText, int number, Color color, float addSize,
                                float showTime) = 0;

    /// Shows the damage number of one hit on an enemy at that position, while a wave runs. Hits close by add up in one
    /// number, and numbers keep apart so that no two read as one.
    virtual void OnEnemyDamaged(const EnemyDamagedEvent& event, Vec2 position) = 0;

    /// While off, nothing is shown; texts already up run their course. On at the start of every run.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace brackwold
