/*
 * Makes a uniquely named folder, enters it, and undoes both on destruction. The working folder
 * belongs to the whole process, so nested objects must end in reverse order.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix)
{
    const std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp " + pattern);
    dir_ = name.data();
    old_ = fs::current_path();
    fs::current_path(dir_);
}

TempFolder::~TempFolder()
{
    // A destructor must not throw: leftovers in /tmp are the lesser harm.
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}
