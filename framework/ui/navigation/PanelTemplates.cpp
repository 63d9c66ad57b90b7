/*
 * Describes the tables of panels and backdrops to templates and looks up their rows by a linear
 * search, in which the first match wins.
 */
#include "framework/ui/navigation/PanelTemplates.h"

namespace Tavrin {

void PanelTemplate::Describe(Engine::Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("template", templatePath).Required();
}

void PanelTemplates::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, templates);
}

const PanelTemplate* PanelTemplates::operator[](std::string_view type) const {
    const auto row = std::ranges::find(templates, type, &PanelTemplate::name);
    // The pointer leads into the vector, so it lasts only while templates is unchanged.
    return row == templates.end() ? nullptr : &*row;
}

void PanelBackdropTemplate::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, key, value);
}

void PanelBackdropTemplates::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, items);
}

Engine::SceneObject* PanelBackdropTemplates::operator[](PanelBackdropType type) const {
    const auto item = std::ranges::find(items, type, &PanelBackdropTemplate::key);
    // Null can mean that no row has this type, or that its row names no object.
    return item == items.end() ? nullptr : item->value.get();
}

} // namespace Tavrin
