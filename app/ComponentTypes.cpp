#include "app/ComponentTypes.h"

#include "platform/assets/Types.h"

void RegisterComponentTypes() {}
