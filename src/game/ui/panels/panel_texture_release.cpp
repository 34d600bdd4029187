/*
 * Notes the renderer's next list number just before a panel opens and, when it closes, has the
 * textures made from that number on released.
 */
#include "game/ui/panels/panel_texture_release.h"

#include "engine/render/render_system.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

void PanelTextureRelease::Initialize() {
    // The map holds one number for each view type, so opening a type again before it closes
    // replaces the earlier number.
    _panels.OnBeforeOpen()
        .Subscribe([this](PanelView* view) { _openedAt.insert_or_assign(view->Type().Id, _render.NextListNumber()); })
        .AddTo(_disposer);
    _panels.OnClosed()
        .Subscribe([this](PanelView* view) {
            const auto opened = _openedAt.find(view->Type().Id);
            if (opened == _openedAt.end())
                return;
            _render.ReleaseTexturesMadeFromNextFrame(opened->second);
            _openedAt.erase(opened);
        })
        .AddTo(_disposer);
}

} // namespace brackwold
