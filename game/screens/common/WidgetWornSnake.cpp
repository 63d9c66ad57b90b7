/*
 * Refreshes the pictures of the worn snake and its decoration whenever the widget is enabled, so a
 * changed selection shows the next time it appears. Both steps are static, so that other screens
 * can fill their own images.
 */
#include "game/screens/common/WidgetWornSnake.h"

#include "game/model/GameData.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/visuals/Image.h"

void WidgetWornSnake::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, sprSnake, sprDeco);
}

void WidgetWornSnake::OnEnable() {
    ShowSnake(*sprSnake);
    if (sprDeco) ShowDeco(*sprDeco);
}

void WidgetWornSnake::ShowSnake(Engine::Image& image) {
    image.sprite = GameData::GetSnakeThumbnail(true);
}

void WidgetWornSnake::ShowDeco(Engine::Image& image) {
    // Not the decoration's thumbnail, which brings a head of its own.
    image.sprite = GameData::GetDecoSprite(GameData::instance().GetSelectedDeco());
    image.object().SetActive(Engine::Image::HasSprite(image.sprite));
}
