/*
 * Builds a table of scan records for trees and hands them out by id. createTreeScans has to run
 * before getTreeDataById can find anything, and the naming methods pass the species on to the
 * shared generators.
 */
#include "planet/names/treeScanCreator.h"

#include "planet/names/scanNames.h"
#include "planet/names/syllables.h"

static const Registered<treeScanCreator> registered;

void treeScanCreator::describe(Type<treeScanCreator>& type)
{
    type.field("creationLimit", &treeScanCreator::creationLimit)
        .field("species", &treeScanCreator::species)
        .field("use", &treeScanCreator::use);
}

void treeScanCreator::createTreeScans()
{
    // Rebuilding invalidates the pointers that getTreeDataById gave out earlier.
    treeScans.clear();
    for (int i = 0; i < creationLimit; ++i) {
        catalogPage::scanInfo& record = treeScans.emplace_back();
        record.name = getScannableName();
        record.species = species;
        record.dataType = getRandomType();
        record.use = use;
        // From 10 to 29.
        record.value = Random::range(10, 30);
    }
}

const catalogPage::scanInfo* treeScanCreator::getTreeDataById(int id) const
{
    // With three records, id 7 gives the last and id -1 the first. The empty case is handled first
    // because the upper limit would be -1.
    return treeScans.empty() ? nullptr : &treeScans[clampInt(id, 0, countOf(treeScans) - 1)];
}

std::string treeScanCreator::getScannableName() const
{
    return scanNames::name(species);
}

std::string treeScanCreator::generateName(int syllableLength) const
{
    return scanNames::stem(species, syllableLength);
}

std::string treeScanCreator::getRandomType() const
{
    return scanNames::dataType(species, object());
}

std::string treeScanCreator::checkBadBoyWords(std::string nme)
{
    return syllables::filterScanName(std::move(nme));
}
