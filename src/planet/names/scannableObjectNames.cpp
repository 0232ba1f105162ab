/*
 * Implements the naming methods of scannableObject by passing its species to the shared
 * generators.
 */
#include "economy/scanning/scannableObject.h"
#include "planet/names/scanNames.h"
#include "planet/names/syllables.h"

std::string scannableObject::getScannableName()
{
    return scanNames::name(species);
}

std::string scannableObject::generateName(int syllableLength) const
{
    return scanNames::stem(species, syllableLength);
}

// The pick is also stored in `type`, so each call replaces the previous data type.
std::string scannableObject::getRandomType()
{
    return type = scanNames::dataType(species, object());
}

std::string scannableObject::checkBadBoyWords(std::string nme)
{
    return syllables::filterScanName(std::move(nme));
}
