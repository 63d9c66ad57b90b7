#include "game/screens/stage/WidgetFallenSnake.h"

#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/visuals/Image.h"

void WidgetFallenSnake::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, sprSnakeFail, sprDeco);
}

void WidgetFallenSnake::OnEnable() {
    sprSnakeFail->sprite = GameData::GetSnakeThumbnail(true);
    // Not the decoration's thumbnail, which brings a head of its own.
    sprDeco->sprite = GameData::GetDecoSprite(GameData::instance().GetSelectedDeco());
    sprDeco->object().SetActive(Engine::Image::HasSprite(sprDeco->sprite));
}
