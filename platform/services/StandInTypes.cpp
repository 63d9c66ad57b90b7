#include "platform/services/StandInTypes.h"

#include "platform/assets/Types.h"
#include "platform/services/faces/StandInFace.h"
#include "platform/services/games/LocalGamesCatalog.h"
#include "platform/services/store/LocalStoreCatalog.h"

namespace Engine {

void RegisterStandInTypes() {
    Types::Register<LocalGamesCatalog>();
    Types::Register<LocalStoreCatalog>();
    Types::Register<StandInFace>();
}

} // namespace Engine
