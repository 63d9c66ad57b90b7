#pragma once

/// The thumbnails of snakes, medals and decorations. They are drawn from the catalogs, so they cannot go stale.
namespace CatalogPictures {

/// Makes them available as sprites, under the names that `GameData` gives.
void Install();

} // namespace CatalogPictures
