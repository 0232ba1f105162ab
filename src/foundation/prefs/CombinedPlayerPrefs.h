#pragma once

#include <string>
#include <string_view>

// The encrypted store in front of the plain one: writes are enciphered, and reads fall back on plain values.
namespace CombinedPlayerPrefs {

void SetFloat(std::string_view a_Key, float a_Value);
void SetInt(std::string_view a_Key, int a_Value);
void SetString(std::string_view a_Key, std::string_view a_Value);
float GetFloat(std::string_view a_Key, float a_DefaultValue = 0);
int GetInt(std::string_view a_Key, int a_DefaultValue = 0);
std::string GetString(std::string_view a_Key, std::string_view a_DefaultValue = {});

bool HasKey(std::string_view a_Key);
void Save();
void DeleteKey(std::string_view a_Key);
void DeleteAll();

// These write the value that is found first back, which gives a plain value an enciphered copy.
void SynchroniseFloat(std::string_view a_Key);
void SynchroniseInt(std::string_view a_Key);
void SynchroniseString(std::string_view a_Key);

} // namespace CombinedPlayerPrefs
