/*
 * Binds the catalog's members to named fields for loading; a listing must give its title, icon and
 * price, the first two being names of other content.
 */
#include "platform/services/store/LocalStoreCatalog.h"

#include "platform/assets/Fields.h"

namespace Engine {

void LocalStoreCatalog::Listing::Describe(Fields& fields) {
    fields.Add("title", title).Required().Names("text key");
    fields.Add("icon", icon).Required().Names("sprite");
    fields.Add("price", price).Required();
}

void LocalStoreCatalog::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, currencyCode, listings);
}

} // namespace Engine
