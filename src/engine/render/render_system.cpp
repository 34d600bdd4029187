/*
 * Builds the draw list of a frame from the scene tree: it gathers what both views see, then adds
 * the world layers and after them the canvas layers.
 */
#include "engine/render/render_system.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

const DrawList& RenderSystem::BuildFrame() {
    const DrawQueue::Sight sight{WorldView(), CanvasView()};
    _queue.Gather(_tree.Root(), sight);

    // The background comes from the same camera as `WorldView`, the last in the list.
    _list.Reset(_worldCameras.empty() ? Camera::DefaultBackground : _worldCameras.back()->Background());
    _list.SetView(sight.World);
    _queue.DrawWorldLayers(_list);
    _list.SetView(sight.Canvas);
    _queue.DrawCanvasLayers(_list);
    _list.SetNumber(++_listsBuilt);
    // The exchange empties the request, so it holds for one list only.
    _list.SetReleasesTexturesMadeFrom(std::exchange(_releasesTexturesMadeFrom, std::nullopt));
    return _list;
}

Rect RenderSystem::WorldView() const {
    return _worldCameras.empty() ? Camera::ViewAround({}, Camera::DefaultSize, _screen)
                                 : _worldCameras.back()->Bounds();
}

Rect RenderSystem::CanvasView() const {
    return _screen.CanvasBounds();
}

} // namespace brackwold
