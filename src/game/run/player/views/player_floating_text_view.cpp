/*
 * Places a text at a random point near its parent, lets it rise and fade, then returns it to the
 * pool it was given.
 */
#include "game/run/player/views/player_floating_text_view.h"

#include "base/random/i_random.h"
#include "engine/text/world_label.h"
#include "game/run/player/views/rising_text.h"

namespace brackwold {

namespace {

constexpr float Scatter = 1.5f;

} // namespace

void PlayerFloatingTextView::Show(const std::string& text, Color color, IViewPool<PlayerFloatingTextView>& pool) {
    _text->SetText(text);
    _text->SetColor(color);
    SetLocalPosition(_random.InsideUnitCircle() * Scatter);
    SetActive(true);
    // The pool is held by reference, so it must outlive the animation.
    RiseAndFade(*_text, _yMin, _yMax, _duration).OnComplete([this, &pool] { pool.Despawn(*this); });
}

} // namespace brackwold
