// The list of owned scans, which is saved with every change.

#include "economy/catalog/catalogPage.h"
#include "foundation/saves/saveSystem.h"

void catalogPage::activateCatalog()
{
    currentPage = 0;
    // While a page is registered, a further call resets the page number but loads nothing again.
    if (catalog)
        return;
    catalog = this;
    updateInfoBox(nullptr);
    if (saveSystem::saveSys)
        saveSystem::saveSys->LoadScans();
}

bool catalogPage::createNewScan(const scanInfo& newScan)
{
    // Looked up before the scan is added, since afterwards a common scan would count as owned.
    const bool owned = checkForExist(newScan);
    if (!owned)
        addScan(newScan);
    return owned;
}

const scanInfo* catalogPage::findScanByData(const scanInfo& newScan)
{
    const auto found = std::ranges::find(savedScans, newScan.name, &scanInfo::name);
    // The pointer leads into savedScans, so it is good only until a scan is added or removed.
    return newScan.rare || found == savedScans.end() ? nullptr : &*found;
}

void catalogPage::addScan(const scanInfo& newScan)
{
    // removeScanByData searches from the back for the oldest scan, which depends on new ones going
    // in at the front.
    savedScans.insert(savedScans.begin(), newScan);
    fillScanCards(currentPage);
    saveSystem::saveSys->SaveScans();
}

bool catalogPage::removeScanByData(const scanInfo& targetScan)
{
    if (savedScans.empty())
        return false;
    const auto oldest = std::find_if(savedScans.rbegin(), savedScans.rend(),
                                     [&](const scanInfo& scan) { return scan.hasSameDataAs(targetScan); });
    if (oldest == savedScans.rend()) {
        Log::warning("No scan in the saved data matched the one that was attempted to be removed.");
        return false;
    }
    // The base of a reverse iterator lies one past its element: for a match at index 3 it points
    // to 4, and prev leads back to 3.
    savedScans.erase(std::prev(oldest.base()));
    storeRemoval();
    return true;
}

void catalogPage::removeScanByPosition(int removeStep)
{
    if (removeStep < 0 || removeStep >= countOf(savedScans))
        return;
    savedScans.erase(savedScans.begin() + removeStep);
    Log::info("Remove called. Old scans length: {} | New scans length: {}", savedScans.size() + 1, savedScans.size());
    for (const scanInfo& scan : savedScans)
        Log::info("{}", printValue(scan));
    storeRemoval();
}

void catalogPage::storeRemoval()
{
    // Saving comes first, as loading before it would read a list that still holds the removed
    // scan.
    saveSystem::saveSys->SaveScans();
    saveSystem::saveSys->LoadScans();
    fillScanCards(currentPage);
    updateInfoBox(nullptr);
}
