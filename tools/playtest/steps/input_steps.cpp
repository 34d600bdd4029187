/*
 * Turns the words of a script into touches, key presses, typed text and changes of focus in the
 * running game. Coordinates are read by TakeOffset, and those that mean a place on the screen pass
 * through TakePoint too, which puts their origin at the top left. Words are taken from front to
 * back, so each step must take them in the order its usage names them.
 */
#include "engine/application.h"
#include "engine/input/screen.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

constexpr float DragSeconds = 0.3f;

/// Scripts count pixels as pictures do, with Y running down.
Vec2 TakeOffset(CommandLine& words) {
    // The braces fix the order, X before Y. Down is negative here, so `0 -300` becomes an offset
    // of 300 upwards.
    return {words.TakeNumber<float>("X"), -words.TakeNumber<float>("Y")};
}

Vec2 TakePoint(const Harness& game, CommandLine& words) {
    // On a screen 1920 high, `100 200` becomes (0, 1920) + (100, -200) = (100, 1720).
    return Vec2{0, game.Resolve<Screen>().Size().Y} + TakeOffset(words);
}

void Tap(Harness& game, CommandLine& words) {
    game.Tap(words.TakeRest("NODE"));
}

void TapAt(Harness& game, CommandLine& words) {
    game.TapAt(TakePoint(game, words));
}

void Hold(Harness& game, CommandLine& words) {
    const Vec2 point = game.Reach(words.Take("NODE"));
    // A drag that ends where it began is a press that stays put for SECONDS.
    game.Drag(point, point, words.TakeNumber<float>("SECONDS"));
}

void Drag(Harness& game, CommandLine& words) {
    const Vec2 from = TakePoint(game, words);
    const Vec2 to = TakePoint(game, words);
    game.Drag(from, to, words.TakeNumberOr("SECONDS", DragSeconds));
}

void Swipe(Harness& game, CommandLine& words) {
    const std::string name = words.Take("NODE");
    const Vec2 offset = TakeOffset(words);
    const Vec2 from = game.Reach(name);
    game.Drag(from, from + offset, words.TakeNumberOr("SECONDS", DragSeconds));
}

void PressKey(Harness& game, CommandLine& words) {
    const std::optional<Key> key = KeyFromName(words.Take("NAME"));
    if (!key)
        throw UsageError("there is no such key");
    game.Press(*key, words.TakeNumberOr("SECONDS", 0.0f));
}

void Type(Harness& game, CommandLine& words) {
    game.Type(words.TakeRest("TEXT"));
}

// A template parameter, not a word of the script, picks the state, so both table entries share
// this body.
template <bool HasFocus>
void SetFocus(Harness& game, CommandLine&) {
    game.Resolve<Application>().SetFocus(HasFocus);
    game.Step();
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"tap", "NODE", "taps a node, by name, path or text, once a tap can reach it and would be taken", Tap}),
    Step({"tap-at", "X Y", "taps a point, in pixels from the top left of the screen", TapAt}),
    Step({"hold", "NODE SECONDS", "presses a node for a while", Hold}),
    Step({"drag", "X Y X Y [SECONDS]", "drags from one point to another", Drag}),
    Step({"swipe", "NODE X Y [SECONDS]", "drags from a node, by an offset", Swipe}),
    Step({"key", "NAME [SECONDS]", "presses a key: back, left, up, enter...", PressKey}),
    Step({"type", "TEXT", "types into the field that has the focus", Type}),
    Step({"background", "", "sends the game to the background", SetFocus<false>}),
    Step({"foreground", "", "brings it back", SetFocus<true>}),
};

} // namespace
} // namespace brackwold
