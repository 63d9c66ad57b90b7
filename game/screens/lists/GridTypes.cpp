/*
 * Registers the row type alone; cell types are not registered here.
 */
#include "game/screens/lists/GridTypes.h"

#include "game/screens/lists/GridList.h"
#include "platform/assets/Types.h"

void RegisterGridTypes() {
    Engine::Types::Register<GridItem>();
}
