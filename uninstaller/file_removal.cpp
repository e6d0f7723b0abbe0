// The removal of the listed files, the folders they emptied, Uninst.dat, the
// install folder and the vendor folder. Every single removal that fails is
// passed over silently. No path is ever cut: a path that does not fit its
// buffer is not acted on.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "below_base.h"
#include "platform/cp1252.h"
#include "platform/shell_folder.h"
#include "uninstall_dlg.h"

namespace qor {
namespace {

// Paths below the install folder, and the folders themselves, fit in this
// many bytes with their NUL; a path below a shell folder in the larger one.
constexpr std::size_t kPathBuffer = 260;
constexpr std::size_t kShellItemBuffer = 1024;

// The shell folder an item's kind is relative to, or 0 for a kind that names
// none (kind 0 is relative to the install folder).
int shell_folder_of_kind(int kind) {
  switch (kind) {
    case 2:
      return platform::kCsidlCommonDesktopDirectory;
    case 3:
      return platform::kCsidlCommonPrograms;
    case 4:
      return platform::kCsidlDesktopDirectory;
    case 5:
      return platform::kCsidlPrograms;
    default:
      return 0;
  }
}

// Asks the shell-folder library for a folder; false when it cannot answer.
bool get_shell_folder(int csidl, std::string& folder) {
  if (platform::g_pfnSHGetFolderPathA == nullptr) return false;
  char path[platform::kShellPathSize] = {};
  if (platform::g_pfnSHGetFolderPathA(nullptr, csidl, nullptr, 0, path) != platform::kShellOk) return false;
  const std::size_t length = ::strnlen(path, sizeof path);
  if (length == sizeof path) return false;
  folder.assign(path, length);
  return true;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

void CQorUninstallDlg::DeleteFiles() {
  for (auto it = m_items.begin(); it != m_items.end();) {
    const int kind = (*it)->kind();
    const int csidl = shell_folder_of_kind(kind);
    if (kind != 0 && csidl == 0) {
      ++it;  // no base folder: the item stays in the list
      continue;
    }
    std::vector<std::string> names;
    if (!split_item_path(platform::cp1252_to_utf8((*it)->path()), names)) {
      m_bFileError = 1;
    } else if (kind == 0) {
      if (joined_path_length(m_strInstallDir, names) < kPathBuffer)
        delete_below_base(m_strInstallDir, names, false);
    } else if (std::string folder; get_shell_folder(csidl, folder)) {
      if (joined_path_length(folder, names) < kShellItemBuffer) delete_below_base(folder, names, true);
    }
    it = m_items.erase(it);
  }

  const std::string list_file = m_strInstallDir + "/Uninst.dat";
  if (list_file.size() < kPathBuffer && ::access(list_file.c_str(), F_OK) == 0) ::unlink(list_file.c_str());

  if (m_strInstallDir.size() >= kPathBuffer) return;
  char folder[kPathBuffer];
  std::snprintf(folder, sizeof folder, "%s", m_strInstallDir.c_str());
  RemoveInstallFolder(folder);
  RemoveVendorFolder(folder);
}

int CQorUninstallDlg::RemoveInstallFolder(const char* path) {
  // The folder is worked on through a handle, so the current folder never
  // changes; a current folder that cannot be told still removes nothing.
  char current[kPathBuffer];
  if (::getcwd(current, sizeof current) == nullptr) return 0;

  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    std::vector<std::string> names;
    const int listing = ::dup(folder);
    if (DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr) {
      while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
      }
      ::closedir(dir);
    } else if (listing >= 0) {
      ::close(listing);
    }
    // Only empty folders go; a link is never followed.
    for (const std::string& name : names) ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    ::close(folder);
  }
  return ::rmdir(path) == 0 ? 1 : 0;
}

int CQorUninstallDlg::RemoveVendorFolder(char* path) {
  // The install folder's own name ends at the last '/': cut there, so that
  // path names its parent. With a trailing '/' that cut only drops the '/'.
  char* last = std::strrchr(path, '/');
  if (last == nullptr) return 0;
  *last = '\0';
  const char* second = std::strrchr(path, '/');
  if (second == nullptr || second - path <= 1) return 0;

  const std::string vendor = platform::cp1252_to_utf8(m_header.vendor_name());
  if (vendor.empty() || !equal_ignoring_ascii_case(second + 1, vendor)) return 0;
  ::rmdir(path);
  return 1;
}

}  // namespace qor
