#pragma once

#include "foundation/records/Bytes.h"

#include <string>
#include <string_view>

// Whole files and folders. A missing one reads as empty; any other failure throws std::system_error.
namespace LocalStorage {

// Within the user's data folder.
std::string GetFullPath(std::string_view a_FileName);
// Makes the folder that is to hold this file. A failure is only logged.
void CreateFolder(const std::string& newFolder);

void SaveBytes(const std::string& path, const Bytes& bytes);
void SaveString(const std::string& path, std::string_view text);
Bytes ReadBytes(const std::string& path);
std::string ReadString(const std::string& path);

bool HasFileAtPath(const std::string& path);
// The files directly inside the folder, sorted.
std::vector<std::string> GetAllFilesAtPath(const std::string& path);
void DeleteFileAtPath(const std::string& path);
void DeleteFolder(const std::string& path);

} // namespace LocalStorage
