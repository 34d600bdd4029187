#pragma once

namespace brackwold {

class Camera;
class Widget;

/// True when at least one corner of the widget is in the camera's view.
bool IsElementVisibleToCamera(const Camera& camera, const Widget& widget);

/// True when all corners of the inner widget lie in the outer one, whose right and top edges do not count.
bool IsFullyInside(const Widget& inner, const Widget& outer);

/// True when the widget lies wholly outside its canvas, or outside a parent that clips.
bool IsCulled(const Widget& widget);

} // namespace brackwold
