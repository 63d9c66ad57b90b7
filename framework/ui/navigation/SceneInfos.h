#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"

namespace Tavrin {

/// One scene that the navigation controller can change to.
struct SceneInfo {
    void Describe(Engine::Fields& fields);
    std::string ToString() const;

    /// The scene type, by which callers ask for it.
    std::string name;
    /// The scene file.
    std::string sceneName;
    /// Whether the back key leads to `backScene`, rather than out of the application.
    bool canGoBack = false;
    std::string backScene;
    /// The loading curtain covers the change, and stays until the scene calls `OnInitializedScene`.
    bool useLoading = false;
};

/// The scene table.
class SceneInfos : public SingletonSO<SceneInfos> {
public:
    void Describe(Engine::Fields& fields) override;
    /// The first row of that name, or null.
    const SceneInfo* operator[](std::string_view type) const;
    const SceneInfo* titleSceneInfo() const { return (*this)[titleSceneType]; }

    std::vector<SceneInfo> scenes;
    std::string titleSceneType;
};

} // namespace Tavrin
