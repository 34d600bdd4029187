/*
 * Turns a stored name into a template reference; while Assets::BeingLoaded gives assets, a name
 * such as "weapons/arrow" needs the file templates/weapons/arrow.xml, and an empty one passes as
 * "no template".
 */
#include "engine/scene/template_ref.h"

#include "engine/assets/assets.h"

#include <fmt/format.h>

namespace brackwold {

TemplateRef TemplateRef::FromStored(const std::string& name) {
    const Assets* assets = Assets::BeingLoaded();
    if (assets && !name.empty() && !assets->Exists(fmt::format("templates/{}.xml", name)))
        throw std::runtime_error(fmt::format("there is no template '{}'", name));
    return name;
}

} // namespace brackwold
