#pragma once

#include <string>
#include <string_view>
#include <vector>

// The durable key-value store. A key holds one int, float or string; reading another kind gives the fallback.
// Changes live in memory until `save`, which also happens when the engine stops.
namespace engine::Preferences {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();
std::vector<std::string> keys();

// All or nothing. A failure is logged, keeps the old save, and is tried again.
bool save();
// The same, written on another thread so that the game need not wait for the disk; a failure is logged on a later
// frame. A save, or the engine's stop, waits for it.
void saveInBackground();
// Returns once a save written in the background is on the disk.
void finishSaving();

} // namespace engine::Preferences
