#include "platform/services/StandInTypes.h"

#include "platform/assets/Types.h"
#include "platform/services/store/LocalStoreCatalog.h"

namespace Engine {

void RegisterStandInTypes() {
    Types::Register<LocalStoreCatalog>();
}

} // namespace Engine
