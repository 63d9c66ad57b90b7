#pragma once

#include "platform/assets/Fields.h"
#include "platform/scene/SceneObject.h"

/// Switches a screen's tiled pattern on and off.
class WidgetTheme : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { ENGINE_FIELDS(fields, widTile); }
    void ToggleTile(bool visible) { widTile->SetActive(visible); }

private:
    Engine::Ref<Engine::SceneObject> widTile;
};
