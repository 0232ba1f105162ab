#pragma once

#include "engine/host/Application.h"
#include "engine/host/Machine.h"
#include "game.h"

// The framework's view of the application. Mostly it passes calls on to the engine; it also remembers the loaded
// scene's name, and can load a scene by way of an empty one that waits for the asset bundles it needs.
class VRXApplication {
public:
    // Within the content folder.
    static constexpr std::string_view streamingFolder = "streaming";

    // Holds a blank scene that has loaded back from becoming active.
    static inline bool BlockBlankSceneLoadActivation = false;
    // From the start of a transition until its target has loaded.
    static inline bool isInBlankScene = false;
    static inline std::string levelToLoadAfterBlank;
    // Raised once when a transition's target has loaded, and then emptied.
    static inline Event<> OnLevelWasLoadedEvent;

    // The scene that LoadLevel is loading by name, or else the last one known to be loaded.
    static const std::string& loadedLevelName();
    static void LoadLevel(const std::string& name);
    static void LoadLevelThroughBlank(std::string a_Name, std::function<void()> a_Callback = {});
    static Routine LoadSceneAsync(std::string a_SceneToLoad);
    static void OnLevelWasLoaded(int a_LevelID);

    // Scenes by name or by build index. The engine defers every load to the end of the frame.
    static int loadedLevel();
    static int levelCount();
    static bool isLoadingLevel() { return Scenes::isLoading(); }
    static void LoadLevel(int index) { LoadLevelAsync(index); }
    static void LoadLevelAsync(const std::string& levelName) { Scenes::load(levelName); }
    static void LoadLevelAsync(int index) { LoadLevelAsync(sceneAt(index)); }
    static void LoadLevelAdditive(const std::string& name) { Scenes::load(name, LoadMode::additive); }
    static void LoadLevelAdditive(int index) { LoadLevelAdditive(sceneAt(index)); }
    static void LoadLevelAdditiveAsync(const std::string& levelName) { LoadLevelAdditive(levelName); }
    static void LoadLevelAdditiveAsync(int index) { LoadLevelAdditive(index); }
    // Nothing is streamed: a scene is all there, or it does not exist.
    static constexpr int streamedBytes() { return 0; }
    static bool CanStreamedLevelBeLoaded(const std::string& levelName) { return Scenes::exists(levelName); }
    static bool CanStreamedLevelBeLoaded(int levelIndex) { return Scenes::exists(sceneAt(levelIndex)); }
    static float GetStreamProgressForLevel(const std::string& levelName) { return CanStreamedLevelBeLoaded(levelName); }
    static float GetStreamProgressForLevel(int levelIndex) { return CanStreamedLevelBeLoaded(levelIndex); }

    static std::string dataPath();
    static std::string streamingAssetsPath();
    static std::string persistentDataPath() { return Application::dataFolder(); }
    static std::string temporaryCachePath() { return Application::cacheFolder(); }

    static Application::Device platform() { return Application::device(); }
    static std::string_view engineVersion();
    static std::string systemLanguage() { return Machine::language(); }
    static bool internetReachability() { return Machine::hasNetwork(); }
    static bool runInBackground() { return Application::runsInBackground(); }
    static void setRunInBackground(bool run) { Application::setRunsInBackground(run); }
    static int targetFrameRate() { return Application::targetFrameRate(); }
    static void setTargetFrameRate(int rate) { Application::setTargetFrameRate(rate); }
    static void Quit() { Application::quit(); }
    static void CancelQuit() { Application::cancelQuit(); }
    static void OpenURL(const std::string& url) { Application::openUrl(url); }
    static void CaptureScreenshot(const std::string& filename, int superSize = 1);
    static void RegisterLogCallback(std::function<void(const Log::Line&)> handler)
    {
        Log::written().add(std::move(handler));
    }
    // Only the main thread logs.
    static constexpr auto RegisterLogCallbackThreaded = RegisterLogCallback;

    // There is no editor and no web player, and the engine does not start below OpenGL ES 3.
    static constexpr bool isPlaying() { return true; }
    static constexpr bool isEditor() { return false; }
    static constexpr bool isWebPlayer() { return false; }
    static constexpr bool webSecurityEnabled() { return false; }
    static constexpr std::string_view srcValue() { return {}; }
    static constexpr std::string_view absoluteURL() { return {}; }
    static void ExternalEval(std::string_view /*script*/) {}
    static void ExternalCall(std::string_view /*functionName*/, std::span<const Argument> /*args*/) {}
    static constexpr float TouchMultiplier() { return 1; }
    static constexpr bool ShaderLevelOK() { return true; }

private:
    // Empty outside the build's list.
    static std::string sceneAt(int index);

    static inline std::string m_LoadedLevelName;
    static inline std::shared_ptr<SceneLoad> m_NamedLoad;
};
