#pragma once

/// Makes the promotion widget known to templates.
void RegisterPromotionTypes();
