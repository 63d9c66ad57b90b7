/*
 * Registers the calendar's cell and its panel as component types in the engine's registry.
 */
#include "game/shop/attendance/AttendanceTypes.h"

#include "game/shop/attendance/AttendItemCol.h"
#include "game/shop/attendance/PanelAttend.h"
#include "platform/assets/Types.h"

void RegisterAttendanceTypes() {
    Engine::Types::Register<AttendItemCol>();
    Engine::Types::Register<PanelAttend>();
}
