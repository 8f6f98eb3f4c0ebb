// One family's screen layouts, read from its folder's JSON files: each placed object with its
// bounds and art, and the stage they are drawn for.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scene/placed_object.h"

namespace scene {

// A layout that can't be used; the message names the file and, where there is one, the object.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ObjectLayout {
  std::string name;  // may hold a placeholder such as "{next}"
  Rect bounds;
  Art art;
  bool control = false;
  double opacity = 1;
  bool visible = true;
  std::map<std::string, Art> states;
  std::string initialState;
  std::optional<Art> locked;  // how a control looks while it has no click handler armed
};

struct Layout {
  std::string file;
  std::uint32_t background = 0xFFFFFF;
  std::vector<ObjectLayout> objects;
};

// The most a layout file (or the family index) may hold: the shipped ones are a few kilobytes.
inline constexpr std::size_t kMostLayoutBytes = 1024 * 1024;

// The whole text of a layout file, or a LayoutError naming it: a missing file, anything but a
// regular file (a pipe, /dev/zero) and one over kMostLayoutBytes are refused before a byte is read.
std::string readLayoutFile(const std::filesystem::path& file);

class LayoutLibrary {
 public:
  // Reads every layout named in required, checking that each holds the names listed for it;
  // the layouts are drawn for that stage.
  static LayoutLibrary load(const std::filesystem::path& layoutDir,
                            const std::map<std::string, std::vector<std::string>>& required,
                            Size stage = kDefaultStage);
  // Parses one layout file's text; file is only used in messages.
  static Layout parse(const std::string& text, const std::string& file);

  const Layout& layout(const std::string& name) const;
  bool has(const std::string& name) const { return layouts_.count(name) != 0; }
  // The stage these layouts are drawn for.
  Size stage() const { return stage_; }

  // Fresh placed objects of a layout, with each "{key}" in names and art files substituted.
  std::vector<std::shared_ptr<PlacedObject>> build(
      const std::string& name, const std::map<std::string, std::string>& substitutions) const;

 private:
  std::map<std::string, Layout> layouts_;
  Size stage_ = kDefaultStage;
};

}  // namespace scene
