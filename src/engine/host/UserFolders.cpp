/*
 * Works out where the game reads its content and where it keeps data, cache and pictures. The
 * folders for writing come from the XDG variables or the home folder, unless the settings name a
 * user folder, and gameFolder creates them on request. sharePicture builds on pictureFolder to
 * copy a file there under a free name.
 */
#include "engine/host/UserFolders.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path home()
{
    const char* folder = std::getenv("HOME");
    // An unset or empty HOME leaves the working directory.
    return folder && *folder ? folder : ".";
}

// The standard says to ignore a variable that holds a relative path.
fs::path xdgFolder(const char* variable, const char* belowHome)
{
    const char* folder = std::getenv(variable);
    return folder && *folder == '/' ? fs::path(folder) : home() / belowHome;
}

// The desktop keeps it in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path desktopPictures()
{
    std::ifstream folders(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    // Splitting that line at its quotes gives the key with its equals sign, the path, and an empty
    // rest. Comparing the whole first piece passes over lines commented out with #. With a home of
    // /home/me the result is /home/me/Bilder.
    for (std::string line; std::getline(folders, line);)
        if (const auto pieces = split(line, '"'); pieces.size() == 3 && pieces[0] == "XDG_PICTURES_DIR=")
            return replaceAll(std::string(pieces[1]), "$HOME", home().string());
    return home() / "Pictures";
}

// A folder that cannot be made is reported by whoever then fails to write there.
std::string gameFolder(const fs::path& desktopFolder, std::string_view belowUserFolder)
{
    const Settings& settings = Engine::settings();
    // A user folder replaces the desktop's and takes no title. The suffix is joined with concat
    // because the / operator would let "/cache", an absolute path, replace the folder: "/tmp/u"
    // becomes "/tmp/u/cache".
    const fs::path folder = settings.userFolder.empty() ? desktopFolder / toLower(settings.title)
                                                        : fs::path(settings.userFolder).concat(belowUserFolder);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

} // namespace

std::string defaultContentFolder(const std::string& title)
{
    std::error_code ignored;
    // If the link cannot be read, the path is empty and `beside` becomes relative to the working
    // directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "content";
    const fs::path installed = programFolder.parent_path() / "share" / toLower(title) / "content";
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does. For /usr/bin/game and the title "Moss", the installed one is /usr/share/moss/content.
    return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

std::string Application::dataFolder()
{
    return gameFolder(xdgFolder("XDG_DATA_HOME", ".local/share"), "");
}

std::string Application::cacheFolder()
{
    return gameFolder(xdgFolder("XDG_CACHE_HOME", ".cache"), "/cache");
}

std::string Application::pictureFolder()
{
    return gameFolder(desktopPictures(), "/pictures");
}

std::string Application::sharePicture(const std::string& file)
{
    const fs::path source(file);
    const fs::path folder = pictureFolder();
    std::error_code error;
    // A picture already saved in the folder is not copied onto a second name.
    if (fs::equivalent(source, folder / source.filename(), error))
        return file;

    // An earlier picture of the same name is never replaced.
    fs::path target = folder / source.filename();
    // Tries shot.png, then shot-2.png, shot-3.png and so on.
    for (int number = 2; fs::exists(target, error); ++number)
        target = folder / fmt::format("{}-{}{}", source.stem().string(), number, source.extension().string());
    // Without options copy_file refuses an existing target, so a file that appears after the
    // search is not overwritten either.
    if (fs::copy_file(source, target, error))
        return target;
    Log::warning("Cannot keep the picture {}: {}", file, error.message());
    return {};
}

} // namespace engine
