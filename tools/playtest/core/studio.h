#pragma once

#include "engine/scene/node.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

class Camera;

/// Says how to bring a newly launched game to the scope that the templates below a folder inject from, such as a run
/// for "weapons/". The longest name that a template's own begins with counts; the empty name is for all the others.
struct TemplateHome {
    std::string_view Name;
    void (*Enter)(Harness& game);
};

/// Null if the template needs no more than a game that has just been launched.
const TemplateHome* HomeOf(std::string_view templateName);

/// An empty field and an empty canvas inside the game's innermost scope, for showing things on their own. Whatever
/// the game itself was showing is switched off while the studio lasts.
class Studio {
public:
    explicit Studio(Harness& game);
    ~Studio();

    Node& Field() const { return *_field; }
    Node& Interface() const { return *_interface; }
    void SetViewHeight(float units);

    /// Builds a template in the middle: of the canvas if it is a widget, and else of the field.
    Node& Show(const std::string& templateName);

private:
    std::vector<Handle<Node>> _hidden;
    Container _scope;
    Handle<Node> _field;
    Handle<Node> _interface;
    Handle<Camera> _camera;
};

} // namespace brackwold
