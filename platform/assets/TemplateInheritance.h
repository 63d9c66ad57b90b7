#pragma once

#include <string>

#include "platform/base/Json.h"

/// How one template is built on another, worked out on their JSON. `place` names the node in errors.
namespace Engine::TemplateInheritance {

/// A file's root with each "$name" replaced by its value in `given`, or else by the default under "params".
Json WithParameters(Json root, const Json& given, const std::string& place);

/// The node laid over the template that its "base" names, and over that one's base in turn. Children keep their own
/// bases for later, so that an override can still change the parameters they pass.
Json OnItsBase(Json node, const std::string& place);

} // namespace Engine::TemplateInheritance
