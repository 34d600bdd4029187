/*
 * Expands a template recursively into one tree of plain nodes. ExpandFile opens one use of a file:
 * it settles the parameters, expands the root, then adds the user's leftover children and
 * overrides. ExpandChild handles repetition and ExpandOnce a single copy, which leads back to
 * ExpandFile when the tag starts in lower case. Children written inside a nested template are
 * expanded first, with their writer's variables, and then handed in as content for its slots.
 * Attributes appended later win.
 */
#include "engine/scene/templates/template_expander.h"

#include "base/text/strings.h"
#include "engine/assets/assets.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Bounds nested files as well as styles built on styles, where a cycle would recurse without end.
// Depth starts at 0, so 25 levels pass and the next throws.
constexpr int MaxDepth = 24;
constexpr std::string_view ParameterPrefix = "param.";

bool StartsLowerCase(std::string_view name) {
    return !name.empty() && std::islower(static_cast<unsigned char>(name.front()));
}

bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false" && value != "0";
}

/// Replaces $name and ${name}. A dollar sign before anything else, or a doubled one, stands for itself.
std::string Substitute(const TemplateAttribute& attribute, const auto& variables) {
    std::string result;
    std::string_view rest = attribute.Value;
    for (std::size_t sign; (sign = rest.find('$')) != std::string_view::npos;) {
        result += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        const bool braced = rest.starts_with('{') && rest.find('}') != std::string_view::npos;
        if (!braced && !StartsLowerCase(rest)) {
            result += '$';
            rest.remove_prefix(rest.starts_with('$') ? 1 : 0);
            continue;
        }
        const auto isLetter = [](unsigned char letter) { return std::isalnum(letter) != 0; };
        // Without braces the name takes in all letters and digits that follow, so "$sizepx" asks
        // for sizepx. For "${size}px" the rest is "{size}px": the closing brace is at 5, and the 4
        // characters from 1 are the name.
        const std::string_view name = braced ? rest.substr(1, rest.find('}') - 1)
                                             : std::string_view(rest.begin(), std::ranges::find_if_not(rest, isLetter));
        const auto found = variables.find(name);
        if (found == variables.end())
            throw ContentError(attribute.Place, fmt::format("there is no parameter '{}'", name));
        result += found->second;
        rest.remove_prefix(name.size() + (braced ? 2 : 0));
    }
    return result += rest;
}

// Only the number of items matters, as they are all empty. The unsigned 16-bit type refuses "-1"
// and anything above 65535, the check of end refuses "3x", and "0" makes no node.
std::vector<std::string> CountedItems(const std::string& count, const std::string& place) {
    std::uint16_t number = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), number);
    if (error != std::errc() || end != count.data() + count.size())
        throw ContentError(place, fmt::format("repeat needs a count, not '{}'", count));
    return std::vector<std::string>(number);
}

/// The nearest descendant of that name.
TemplateElement* FindNamed(TemplateElement& root, std::string_view name) {
    // Searches breadth first, so a shallower node wins, and the earlier of two on one level.
    // Neither root itself nor a node without a name attribute can match.
    std::vector<TemplateElement*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (TemplateElement& child : queue[i]->Children) {
            const TemplateAttribute* own = child.Find("name");
            if (own && IsSameName(own->Value, name))
                return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Hands an attribute such as header.title.size to the node that it names.
void Override(TemplateElement& element, TemplateAttribute attribute) {
    // For header.title.size this finds header below element, then title below header, and adds
    // size there. A name with a capital first, such as Image.color, stays whole, as the planner
    // reads its prefix as a component.
    const std::size_t dot = attribute.Name.find('.');
    if (dot == std::string::npos || !StartsLowerCase(attribute.Name)) {
        element.Attributes.push_back(std::move(attribute));
        return;
    }
    const std::string name = attribute.Name.substr(0, dot);
    TemplateElement* target = FindNamed(element, name);
    if (!target)
        throw ContentError(attribute.Place, fmt::format("there is no node '{}' to override", name));
    attribute.Name.erase(0, dot + 1);
    Override(*target, std::move(attribute));
}

/// Only spaces part them, so that an item may be a point.
std::vector<std::string> ListedItems(std::string_view list) {
    const std::vector<std::string_view> items = SplitTrimmed(list);
    return {items.begin(), items.end()};
}

} // namespace

TemplateElement TemplateExpander::Expand(const std::string& name) {
    return ExpandFile(name, {.Place = "templates"}, 0);
}

TemplateElement TemplateExpander::ExpandFile(const std::string& name, TemplateElement user, int depth) {
    if (depth > MaxDepth)
        throw ContentError(user.Place, fmt::format("template '{}' contains itself", name));
    TemplateElement source = Source(name, user.Place);
    Use use{.Id = ++_lastUse, .Content = std::move(user.Children), .Depth = depth};
    std::erase_if(source.Attributes, [&](const TemplateAttribute& attribute) {
        if (!attribute.Name.starts_with(ParameterPrefix))
            return false;
        const std::string parameter = attribute.Name.substr(ParameterPrefix.size());
        // Take also keeps the value from being applied as an override further down. A default is
        // substituted before its own entry exists, so it can use parameters that are already
        // settled, but not itself.
        use.Values[parameter] = user.Find(parameter) ? user.Take(parameter) : Substitute(attribute, use.Values);
        return true;
    });

    std::vector<TemplateElement> roots;
    ExpandChild(source, use, roots);
    if (roots.size() != 1)
        throw ContentError(source.Place, "the root element must make exactly one node");
    TemplateElement& root = roots.front();
    // Children that found a slot have been moved out by now. The others go below the root, unless
    // they ask for a slot by name.
    for (TemplateElement& child : use.Content) {
        if (const std::string slot = child.Take("slot"); !slot.empty())
            throw ContentError(child.Place, fmt::format("template '{}' has no slot '{}'", name, slot));
        root.Children.push_back(std::move(child));
    }
    // For "home/panel" this gives "panel"; without a slash, npos + 1 wraps to 0 and keeps the
    // whole name. The user's attributes come after it, so a name given there wins.
    if (!source.Find("name"))
        root.Attributes.push_back({"name", name.substr(name.rfind('/') + 1), source.Place});
    for (TemplateAttribute& attribute : user.Attributes)
        Override(root, std::move(attribute));
    return std::move(root);
}

void TemplateExpander::ExpandChild(const TemplateElement& source, Use& use, std::vector<TemplateElement>& siblings) {
    const TemplateAttribute* each = source.Find("each");
    const TemplateAttribute* repeat = source.Find("repeat");
    if (!each && !repeat) {
        ExpandOnce(source, use, siblings);
        return;
    }
    const std::vector<std::string> items =
        each ? ListedItems(Substitute(*each, use.Values)) : CountedItems(Substitute(*repeat, use.Values), source.Place);
    // With each="a b", i becomes 0 and 1, and n becomes 1 and 2. Restoring this copy afterwards
    // gives an enclosing loop its own i, n and item back.
    const Variables outer = use.Values;
    for (std::size_t i = 0; i < items.size(); ++i) {
        use.Values["i"] = std::to_string(i);
        use.Values["n"] = std::to_string(i + 1);
        if (each)
            use.Values["item"] = items[i];
        ExpandOnce(source, use, siblings);
    }
    use.Values = outer;
}

void TemplateExpander::ExpandOnce(const TemplateElement& source, Use& use, std::vector<TemplateElement>& siblings) {
    TemplateElement element{source.Tag, source.Place};
    // All attributes are substituted before the conditions are read, so an unknown parameter
    // throws even where if is false. The children are then left unexpanded.
    for (const TemplateAttribute& attribute : source.Attributes)
        element.Attributes.push_back({attribute.Name, Substitute(attribute, use.Values), attribute.Place});
    if ((element.Find("if") && !IsTrue(element.Take("if"))) || IsTrue(element.Take("unless")))
        return;
    element.Take("each");
    element.Take("repeat");
    if (element.Tag == "Slot") {
        FillSlot(source, use, siblings);
        return;
    }
    // Runs after substitution, so a dollar sign in a style stays literal, and before a nested file
    // is opened, so a style can also set that template's parameters and overrides.
    ApplyStyles(element);
    for (const TemplateElement& child : source.Children)
        ExpandChild(child, use, element.Children);
    if (StartsLowerCase(element.Tag)) {
        std::string name = element.Tag;
        std::ranges::replace(name, '.', '/');
        element = ExpandFile(name, std::move(element), use.Depth + 1);
    }
    // The root of a nested template already carries the id of its own use, and this one goes
    // behind it. The linker walks the list from the back and so tries the outer use first.
    element.Owners.push_back(use.Id);
    siblings.push_back(std::move(element));
}

void TemplateExpander::FillSlot(const TemplateElement& slot, Use& use, std::vector<TemplateElement>& siblings) {
    const auto valueOf = [](const TemplateAttribute* attribute) { return attribute ? attribute->Value : ""; };
    const std::string name = valueOf(slot.Find("name"));
    const std::size_t before = siblings.size();
    for (auto child = use.Content.begin(); child != use.Content.end();) {
        if (valueOf(child->Find("slot")) != name) {
            ++child;
            continue;
        }
        // This slot name is used up. If the Slot element has a slot attribute itself, the child
        // takes that one along and looks for its place in the next nested template.
        child->Take("slot");
        if (const TemplateAttribute* onward = slot.Find("slot"))
            child->Attributes.push_back(*onward);
        siblings.push_back(std::move(*child));
        child = use.Content.erase(child);
    }
    if (siblings.size() == before) {
        for (const TemplateElement& fallback : slot.Children)
            ExpandChild(fallback, use, siblings);
    }
}

void TemplateExpander::ApplyStyles(TemplateElement& element) {
    const TemplateAttribute* list = element.Find("style");
    if (!list)
        return;
    std::vector<TemplateAttribute> styled;
    // list points into element, so the styles are gathered apart before its attributes change.
    // They are inserted in front so that the element's own attributes win.
    AppendStyles(*list, styled, 0);
    element.Take("style");
    element.Attributes.insert(element.Attributes.begin(), styled.begin(), styled.end());
}

void TemplateExpander::AppendStyles(const TemplateAttribute& list, std::vector<TemplateAttribute>& attributes,
                                    int depth) {
    if (depth > MaxDepth)
        throw ContentError(list.Place, "a style builds on itself");
    for (const std::string& name : SplitWords(list.Value)) {
        const auto style = Styles().find(name);
        if (style == Styles().end())
            throw ContentError(list.Place, fmt::format("there is no style '{}'", name));
        // The base goes first so that the style's own values override it, as later names in the
        // list override earlier ones.
        if (const TemplateAttribute* base = style->second.Find("style"))
            AppendStyles(*base, attributes, depth + 1);
        for (const TemplateAttribute& attribute : style->second.Attributes) {
            if (attribute.Name != "style")
                attributes.push_back({attribute.Name, attribute.Value, fmt::format("{} (style {})", list.Place, name)});
        }
    }
}

const TemplateElement& TemplateExpander::Source(const std::string& name, const std::string& askedAt) {
    if (const auto found = _sources.find(name); found != _sources.end())
        return found->second;
    const std::string path = fmt::format("templates/{}.xml", name);
    if (!_assets.Exists(path))
        throw ContentError(askedAt, fmt::format("there is no template '{}'", name));
    return _sources.emplace(name, ParseTemplateFile(_assets, path)).first->second;
}

const std::map<std::string, TemplateElement>& TemplateExpander::Styles() {
    if (!_styles.empty())
        return _styles;
    // Filled apart from _styles, so that an error part-way leaves that empty and the next call
    // starts over instead of using half the styles.
    std::map<std::string, TemplateElement> styles;
    for (const std::string& path : _assets.List("styles", ".xml")) {
        for (const TemplateElement& style : ParseTemplateFile(_assets, path).Children) {
            if (const auto [known, isNew] = styles.emplace(style.Tag, style); !isNew)
                throw ContentError(style.Place, fmt::format("this style is also at {}", known->second.Place));
        }
    }
    return _styles = std::move(styles);
}

} // namespace brackwold
