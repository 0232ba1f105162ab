#include "foundation/files/LocalStorage.h"

#include "engine/host/Application.h"
#include "game.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace LocalStorage {

std::string GetFullPath(std::string_view a_FileName)
{
    return fmt::format("{}/{}", Application::dataFolder(), a_FileName);
}

void CreateFolder(const std::string& newFolder)
{
    const fs::path folder = fs::path(newFolder).parent_path();
    std::error_code failure;
    if (!folder.empty())
        fs::create_directories(folder, failure);
    if (failure)
        Log::error("Exception caught creating directory [{}] - Exception is: {}", folder.string(), failure.message());
}

void SaveBytes(const std::string& path, const Bytes& bytes)
{
    SaveString(path, std::string(bytes.begin(), bytes.end()));
}

void SaveString(const std::string& path, std::string_view text)
{
    CreateFolder(path);
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

Bytes ReadBytes(const std::string& path)
{
    const std::string text = ReadString(path);
    return {text.begin(), text.end()};
}

std::string ReadString(const std::string& path)
{
    if (!HasFileAtPath(path))
        return {};
    std::string text(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    return text;
}

bool HasFileAtPath(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> GetAllFilesAtPath(const std::string& path)
{
    std::vector<std::string> files;
    if (fs::is_directory(path))
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

void DeleteFileAtPath(const std::string& path)
{
    if (HasFileAtPath(path))
        fs::remove(path);
}

void DeleteFolder(const std::string& path)
{
    if (fs::is_directory(path))
        fs::remove_all(path);
}

} // namespace LocalStorage
