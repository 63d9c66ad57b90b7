#pragma once

/// Makes the daily calendar known to templates.
void RegisterAttendanceTypes();
