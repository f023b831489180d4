// A fresh folder PREFIX_XXXXXX in the temporary directory, made the working folder for the life of
// the object. Afterwards the old working folder is back and the new one is
// gone, even when a test took away its write permission.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
public:
    // Throws when the folder cannot be made or entered.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path old_, dir_;
};
