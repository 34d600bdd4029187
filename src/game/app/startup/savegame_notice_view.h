#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"
#include "game/persistence/i_storage_notices.h"

#include <optional>

namespace brackwold {

class Application;
class Button;
class Label;

/// What the boot screen says when the savegame did not load, before anything is written: it looks like the privacy
/// notice, which the player may just have answered.
class SavegameNoticeView final : public Component {
public:
    /// Ends once the player has read the notice, at once if there is none. When the game must be updated, it only
    /// offers to quit, and never ends.
    Task<> Tell(std::optional<StorageNotice> notice);

private:
    Application& _application = Inject();
    Label* _title = nullptr;
    Label* _body = nullptr;
    Button* _button = nullptr;
    Label* _buttonLabel = nullptr;

    COMPONENT(SavegameNoticeView, _title, _body, _button, _buttonLabel);
};

} // namespace brackwold
