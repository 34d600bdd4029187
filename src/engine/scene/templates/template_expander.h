#pragma once

#include "engine/scene/templates/template_element.h"

#include <map>

namespace brackwold {

/// Resolves everything in a template that is only a way of writing less: nested templates, slots, parameters,
/// overrides, repetition, conditions and styles. In the result each element is one node, and its tag a component.
class TemplateExpander {
public:
    explicit TemplateExpander(const Assets& assets) : _assets(assets) {}

    /// Throws `ContentError`.
    TemplateElement Expand(const std::string& name);

private:
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// One use of a template file.
    struct Use {
        int Id = 0;
        Variables Values;
        /// The user's children that wait for their slot.
        std::vector<TemplateElement> Content;
        int Depth = 0;
    };

    TemplateElement ExpandFile(const std::string& name, TemplateElement user, int depth);
    void ExpandChild(const TemplateElement& source, Use& use, std::vector<TemplateElement>& siblings);
    void ExpandOnce(const TemplateElement& source, Use& use, std::vector<TemplateElement>& siblings);
    void FillSlot(const TemplateElement& slot, Use& use, std::vector<TemplateElement>& siblings);
    void AppendStyles(const TemplateAttribute& list, std::vector<TemplateAttribute>& attributes, int depth);
    void ApplyStyles(TemplateElement& element);
    const TemplateElement& Source(const std::string& name, const std::string& askedAt);
    const std::map<std::string, TemplateElement>& Styles();

    const Assets& _assets;
    std::map<std::string, TemplateElement> _sources;
    std::map<std::string, TemplateElement> _styles;
    int _lastUse = 0;
};

} // namespace brackwold
