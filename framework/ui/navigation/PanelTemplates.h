#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"
#include "framework/ui/navigation/UIPanelControllerConfig.h"

namespace Tavrin {

/// A panel type and the path of its template, which is read when the panel is first pushed.
struct PanelTemplate {
    void Describe(Engine::Fields& fields);

    std::string name;
    std::string templatePath;
};

/// The panels that can be opened by name.
class PanelTemplates : public SingletonSO<PanelTemplates> {
public:
    /// No panel.
    static inline const std::string UNKNOWN = "UNKNOWN";
    /// The type of a root panel that is part of its scene.
    static inline const std::string STATIC = "STATIC";

    void Describe(Engine::Fields& fields) override;
    /// The first row of that name, or null.
    const PanelTemplate* operator[](std::string_view type) const;

    std::vector<PanelTemplate> templates;
};

struct PanelBackdropTemplate {
    void Describe(Engine::Fields& fields);

    PanelBackdropType key = PanelBackdropType::None;
    Engine::Ref<Engine::SceneObject> value;
};

/// What is laid behind a panel, for each type of backdrop.
class PanelBackdropTemplates : public SingletonSO<PanelBackdropTemplates> {
public:
    void Describe(Engine::Fields& fields) override;
    /// The first template for that type, or null.
    Engine::SceneObject* operator[](PanelBackdropType type) const;

    std::vector<PanelBackdropTemplate> items;
};

} // namespace Tavrin
