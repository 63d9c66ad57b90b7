#pragma once

/// Makes the collections and their offers known to templates.
void RegisterCollectionTypes();
