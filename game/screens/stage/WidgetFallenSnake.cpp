/*
 * Sets the pictures of the snake and its decoration each time the widget is enabled, through
 * static methods that also serve images elsewhere.
 */
#include "game/screens/stage/WidgetFallenSnake.h"

#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/visuals/Image.h"

void WidgetFallenSnake::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, sprSnakeFail, sprDeco);
}

void WidgetFallenSnake::OnEnable() {
    ShowSnake(*sprSnakeFail);
    ShowDeco(*sprDeco);
}

void WidgetFallenSnake::ShowSnake(Engine::Image& image) {
    image.sprite = GameData::GetSnakeThumbnail(true);
}

void WidgetFallenSnake::ShowDeco(Engine::Image& image) {
    // Not the decoration's thumbnail, which brings a head of its own.
    image.sprite = GameData::GetDecoSprite(GameData::instance().GetSelectedDeco());
    // Switched both ways, so an image hidden earlier comes back once there is a sprite for it.
    image.object().SetActive(Engine::Image::HasSprite(image.sprite));
}
