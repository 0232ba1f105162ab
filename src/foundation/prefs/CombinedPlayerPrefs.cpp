/*
 * Puts two stores behind one set of functions. Writes go to the first store of each save location,
 * reads to the first store that has the key, while saving and deleting reach both. The order of
 * the store array therefore decides which one wins.
 */
#include "foundation/prefs/CombinedPlayerPrefs.h"

#include "foundation/prefs/SecurePlayerPrefs.h"
#include "game.h"

namespace CombinedPlayerPrefs {
namespace {

SecurePlayerPrefs secure;
EnginePlayerPrefs plain;
// Secure must stay first: it takes precedence in reads, and in writes when both stores name the
// same location.
IPlayerPrefs* const m_PossiblePlayerPrefs[] = {&secure, &plain};

// The first store of each location.
std::vector<IPlayerPrefs*> writeTargets()
{
    std::vector<IPlayerPrefs*> targets;
    // If both stores give one name, the second finds a count of 1 and is left out, so a value is
    // not written twice to the same place.
    for (IPlayerPrefs* store : m_PossiblePlayerPrefs)
        if (std::ranges::count(targets, store->_SaveLocationName(), &IPlayerPrefs::_SaveLocationName) == 0)
            targets.push_back(store);
    return targets;
}

// The first store that has the key, or else the first of all.
const IPlayerPrefs& holderOf(std::string_view key)
{
    for (const IPlayerPrefs* store : m_PossiblePlayerPrefs)
        if (store->_HasKey(key))
            return *store;
    // The first store lacks the key as well, so a getter ends in the caller's default and HasKey()
    // in false.
    return *m_PossiblePlayerPrefs[0];
}

} // namespace

void SetFloat(std::string_view a_Key, float a_Value)
{
    for (IPlayerPrefs* store : writeTargets())
        store->_SetFloat(a_Key, a_Value);
}

void SetInt(std::string_view a_Key, int a_Value)
{
    for (IPlayerPrefs* store : writeTargets())
        store->_SetInt(a_Key, a_Value);
}

void SetString(std::string_view a_Key, std::string_view a_Value)
{
    for (IPlayerPrefs* store : writeTargets())
        store->_SetString(a_Key, a_Value);
}

float GetFloat(std::string_view a_Key, float a_DefaultValue)
{
    return holderOf(a_Key)._GetFloat(a_Key, a_DefaultValue);
}

int GetInt(std::string_view a_Key, int a_DefaultValue)
{
    return holderOf(a_Key)._GetInt(a_Key, a_DefaultValue);
}

std::string GetString(std::string_view a_Key, std::string_view a_DefaultValue)
{
    return holderOf(a_Key)._GetString(a_Key, a_DefaultValue);
}

bool HasKey(std::string_view a_Key)
{
    return holderOf(a_Key)._HasKey(a_Key);
}

void Save()
{
    for (IPlayerPrefs* store : m_PossiblePlayerPrefs)
        store->_Save();
}

void DeleteKey(std::string_view a_Key)
{
    // Both stores must drop the key; a copy left in the plain one would turn up again through the
    // fallback in holderOf().
    for (IPlayerPrefs* store : m_PossiblePlayerPrefs)
        store->_DeleteKey(a_Key);
}

void DeleteAll()
{
    for (IPlayerPrefs* store : m_PossiblePlayerPrefs)
        store->_DeleteAll();
}

void SynchroniseFloat(std::string_view a_Key)
{
    // Without this test, a missing key would be created with the default 0. The test looks at the
    // key alone, so the caller must pick the function for the kind of value saved.
    if (HasKey(a_Key))
        SetFloat(a_Key, GetFloat(a_Key));
}

void SynchroniseInt(std::string_view a_Key)
{
    if (HasKey(a_Key))
        SetInt(a_Key, GetInt(a_Key));
}

void SynchroniseString(std::string_view a_Key)
{
    if (HasKey(a_Key))
        SetString(a_Key, GetString(a_Key));
}

} // namespace CombinedPlayerPrefs
