// The shell-folder library: SHGetFolderPathA for the uninstaller, built as a
// shared library of its own that the program loads at run time. Where each
// folder lies is described in platform/shell_folder.h.
#include "shfolder/shfolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell_folder.h"

namespace {

using namespace qor::platform;

// An environment setting that names an absolute folder, else nothing.
std::optional<std::string> absolute_setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// The value of XDG_DESKTOP_DIR in a user-dirs.dirs file: a quoted text that
// begins with $HOME or '/', its backslashes escaping the next character. The
// last assignment counts, as when the file is read by a shell.
std::optional<std::string> desktop_from_user_dirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::optional<std::string> found;
  std::string line;
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
  while (std::getline(in, line)) {
    std::string_view rest(line);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (!rest.starts_with(kKey)) continue;
    rest.remove_prefix(kKey.size());
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == '\\' && i + 1 < rest.size()) {
        value += rest[++i];
      } else if (rest[i] == '"') {
        closed = true;
        break;
      } else {
        value += rest[i];
      }
    }
    if (!closed) continue;
    if (value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/')) {
      found = home + value.substr(5);
    } else if (value.starts_with('/')) {
      found = value;
    }
  }
  return found;
}

// Where a folder lies without the setting; nothing for a folder without a place.
std::optional<std::string> usual_place(int csidl) {
  switch (csidl) {
    case kCsidlCommonPrograms:
      return "/usr/share/applications";
    case kCsidlCommonStartup:
      return "/etc/xdg/autostart";
    case kCsidlCommonDesktopDirectory:
      return std::nullopt;
    default:
      break;
  }
  const std::optional<std::string> home = absolute_setting("HOME");
  if (!home) return std::nullopt;
  if (csidl == kCsidlPrograms) {
    const std::optional<std::string> data = absolute_setting("XDG_DATA_HOME");
    return (data ? *data : *home + "/.local/share") + "/applications";
  }
  const std::optional<std::string> config = absolute_setting("XDG_CONFIG_HOME");
  const std::optional<std::string> desktop =
      desktop_from_user_dirs((config ? *config : *home + "/.config") + "/user-dirs.dirs", *home);
  return desktop ? *desktop : *home + "/Desktop";
}

}  // namespace

std::int32_t SHGetFolderPathA(void* /*owner*/, int csidl, void* /*token*/, std::uint32_t /*flags*/,
                              char* path) {
  if (path == nullptr) return kShellBadNumber;
  path[0] = '\0';
  const char* subfolder = shell_folder_subfolder(csidl);
  if (subfolder == nullptr) return kShellBadNumber;

  std::optional<std::string> folder;
  const char* root = std::getenv(kShellFolderRootSetting);
  if (root != nullptr && root[0] != '\0') {
    folder = std::string(root) + "/" + subfolder;
  } else {
    folder = usual_place(csidl);
  }
  if (!folder || folder->size() >= kShellPathSize) return kShellFailed;
  struct stat st {};
  if (::stat(folder->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kShellFailed;
  std::memcpy(path, folder->c_str(), folder->size() + 1);
  return kShellOk;
}
