#pragma once

#include <string>

// The running program and the desktop around it.
namespace engine::Application {

enum class Device { desktop, phone };

Device device();
bool hasFocus();

// Ends the game after this frame.
void quit();
void cancelQuit();
bool isQuitRequested();

// 0 or less: no cap.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
// Above 0, every frame counts as that fraction of a second, however long it takes. For recording films.
int captureFrameRate();
void setCaptureFrameRate(int framesPerSecond);
bool runsInBackground();
void setRunsInBackground(bool run);

// Where the game may keep files, where it may cache them, and where pictures go.
std::string dataFolder();
std::string cacheFolder();
std::string pictureFolder();

// Opens an http or https link in the user's browser.
void openUrl(const std::string& url);
// A desktop needs no permission to write to the user's own folders.
bool hasStoragePermission();
// On a desktop, sharing keeps the picture in pictureFolder. Returns its path; empty on failure.
std::string sharePicture(const std::string& file);

} // namespace engine::Application
