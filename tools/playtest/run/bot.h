#pragma once

#include "base/math/vec2.h"
#include "playtest/core/harness.h"

#include <string>
#include <vector>

namespace brackwold {

class PanelView;

/// Plays a run as a careful player would, with one finger: it keeps clear of danger, gathers what lies about, and
/// answers the panels. It knows only what the screen shows, and acts on what it saw a quarter of a second ago.
class Bot {
public:
    explicit Bot(Harness& game);
    ~Bot();

    /// Plays for so many seconds, or until the run is over.
    void Play(float seconds);
    /// The sweep after a win may bring further levels. This plays on until the results show; before a win, not at all.
    void TakeLastLevelUps();
    /// Answers the level-ups that are open or come within a second, as a player does who goes on between waves: a
    /// wave that ends as `Play` runs out leaves its level-up in the way of what follows.
    void TakeLevelUps();

    /// Taps through the results of a run that is won or lost, and waits for the next scene.
    void LeaveRun();
    bool HasWon() const;
    bool HasLost() const;

    /// What it saw about the hero at one glance.
    struct Surroundings;

private:
    void AnswerPanel();
    Vec2 ChooseDirection();
    /// Whether it presses the boss of the wave: the fight has gone nowhere, and it is well.
    bool JudgeBossFight();
    void Steer(Vec2 direction);

    Harness& _game;
    Vec2 _direction;
    /// Its last glances at the field, the oldest first. It acts on the one before the last, and the one before that
    /// tells it how things move.
    std::vector<Surroundings> _glances;
    /// Whether it presses the boss, as judged at the last decision.
    bool _isPressing = false;
    /// What it has learnt of the boss fight under way.
    struct BossFight {
        float HealthAtMark = 1;
        int Decisions = 0;
        bool HasStalled = false;
        /// It keeps away from the boss until it has its health back.
        bool IsRecovering = false;
    };
    BossFight _bossFight;
    /// The panel answered last, and how often in a row: a tap that left it up tries the next of the best choices.
    const PanelView* _answering = nullptr;
    int _answers = 0;
};

} // namespace brackwold
