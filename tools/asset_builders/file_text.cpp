/*
 * Moves whole files in binary mode, so that line endings pass unchanged, and throws with the path
 * in the message when the stream has failed.
 */
#include "tools/asset_builders/file_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error(path.string() + ": cannot be read");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& path, const std::string& text) {
  // A bare file name has no parent, and so no folder to make.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace tools
