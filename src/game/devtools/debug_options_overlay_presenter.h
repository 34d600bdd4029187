#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"
#include "game/devtools/cheat_option.h"

#include <set>
#include <string>
#include <vector>

namespace brackwold {

class Container;
class DebugOptionRowView;
class DebugOptionsOverlayView;
class IDebugOptionsOverlay;
class IPauseService;
class Input;

/// Shows the overlay on F1 and hides it on F1 or its close button; while it shows, the game is paused. It builds a
/// row for each listed option, and rebuilds them when the list changes.
class DebugOptionsOverlayPresenter final : public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

private:
    struct Row {
        CheatOption* Option = nullptr;
        DebugOptionRowView* View = nullptr;
    };

    void SetOpen(bool isOpen);
    void Rebuild();
    void Bind(CheatOption& option, DebugOptionRowView& view);
    void Refresh(const Row& row);
    void Refresh(CheatOption* option);
    DebugOptionsOverlayView& View();

    IDisposer& _disposer = Inject();
    Container& _scope = Inject();
    IDebugOptionsOverlay& _overlay = Inject();
    IPauseService& _pause = Inject();
    Input& _input = Inject();
    DebugOptionsOverlayView* _view = nullptr;
    TransientDisposer _rowsDisposer;
    std::vector<Row> _rows;
    /// The categories listed by the last rebuild.
    std::set<std::string> _categories;
    bool _isDirty = false;
    bool _pausedByOverlay = false;
    bool _isRefreshing = false;
};

} // namespace brackwold
