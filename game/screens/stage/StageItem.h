#pragma once

#include <vector>

#include "game/screens/lists/GridList.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

enum class StageState { Locked, Normal, Selected };

/// One stage on the map. Tapping an unlocked one picks it.
class StageItemCol : public GridCell {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(int stageId, Engine::Action onChange) override;

    /// A thumbnail is costly the first time that it is drawn, so the list says when to show it.
    bool awaitsThumbnail() const { return state != StageState::Locked && !hasThumbnail; }
    void ShowThumbnail();

private:
    void HideThumbnail();
    void ShowRecord();
    void OnClick_Play();

    std::vector<Engine::Ref<Engine::Label>> txtStage, lblTime;
    std::vector<Engine::Ref<Engine::Image>> texLevel;
    std::vector<Engine::Ref<Engine::SceneObject>> widClearedKeyTime;
    Engine::Ref<Engine::SceneObject> widLocked, widNormal, widLast;
    Engine::Ref<Engine::Button> btnPlay;

    int stageId = 0;
    StageState state = StageState::Locked;
    Engine::Action onChange;
    bool hasThumbnail = false;
};

/// One row of the stage map. The row without stages marks the end of the list.
class StageItem : public GridItem {
public:
    void Describe(Engine::Fields& fields) override;
    void SetData(const DataPtr& value) override;

private:
    Engine::Ref<Engine::SceneObject> widEndOfList;
};
