/*
 * Whenever it is enabled, activates the catalogue and then the resources through its two
 * references, which must both be set by then.
 */
#include "economy/catalog/forceActivateCatalog.h"

#include "economy/catalog/catalogPage.h"
#include "economy/currency/resourcesPage.h"

namespace {

const Registered<forceActivateCatalog> registered;

} // namespace

void forceActivateCatalog::describe(Type<forceActivateCatalog>& type)
{
    type.field("catalog", &forceActivateCatalog::catalog).field("resources", &forceActivateCatalog::resources);
}

void forceActivateCatalog::onEnable()
{
    catalog->activateCatalog();
    resources->EnableResources();
}
