/*
 * Registers the settings and catalog types with the engine and installs the picture providers,
 * which read the catalogs only when a picture is requested.
 */
#include "game/model/ModelTypes.h"

#include "game/model/GameSettings.h"
#include "game/model/catalog/BackgroundStyles.h"
#include "game/model/catalog/CatalogPictures.h"
#include "game/model/catalog/SnakeColors.h"
#include "game/model/catalog/SnakeDecos.h"
#include "platform/assets/Types.h"

void RegisterModelTypes() {
    Engine::Types::Register<GameSettings>();
    Engine::Types::Register<SnakeColors>();
    Engine::Types::Register<SnakeDecos>();
    Engine::Types::Register<BackgroundStyles>();
    CatalogPictures::Install();
}
