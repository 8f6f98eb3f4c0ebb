// Whole-file reads and writes for the builders, failing with the file's name.
#pragma once

#include <filesystem>
#include <string>

namespace tools {

std::string readText(const std::filesystem::path& path);
// Creates the folders on the way.
void writeText(const std::filesystem::path& path, const std::string& text);

}  // namespace tools
