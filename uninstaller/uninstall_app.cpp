#include "uninstall_app.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp1252.h"
#include "platform/display_text.h"
#include "platform/program_file.h"
#include "platform/registry.h"
#include "platform/shell_folder.h"
#include "setup_routines.h"
#include "texts.h"
#include "uninstall_dlg.h"

namespace qor {
namespace {

// A folder or library path from the command line, and a shortcut's path, fit
// in this many bytes with their NUL; a message in the larger one.
constexpr std::size_t kPathBuffer = 260;
constexpr std::size_t kMessageBuffer = 1024;

// The shell-folder library's file, beside the program.
constexpr const char* kShFolderFile = "libshfolder.so";

}  // namespace

CQorUninstallApp::~CQorUninstallApp() {
  if (platform::g_hShFolder != nullptr) {
    platform::g_pfnSHGetFolderPathA = nullptr;
    ::dlclose(platform::g_hShFolder);
    platform::g_hShFolder = nullptr;
  }
}

void CQorUninstallApp::ShowMessage(const char* text, unsigned type) {
  ui().messages().show(platform::cp1252_to_utf8(text), type);
}

bool CQorUninstallApp::InitInstance() {
  const platform::Registry registry = platform::Registry::from_environment();
  CQorUninstallDlg dlg(ui().messages(), registry);
  const char* cmd = m_lpCmdLine;
  if (cmd == nullptr || cmd[0] != '-' || cmd[1] == '\0' || cmd[2] == '\0' || cmd[3] == '\0') {
    ShowMessage(text::kTextNotToBeRunDirectly, platform::kIconInformation | platform::kSystemModal);
    return false;
  }

  if (cmd[1] == 'u') {
    if (LoadShFolder() == 0) return false;
    // The folder runs from the fourth character to the end, as it is: the
    // third is skipped whatever it is, and nothing is trimmed or unquoted.
    const char* folder = cmd + 3;
    if (std::strlen(folder) >= kPathBuffer || ::access(folder, F_OK) != 0) {
      // The folder is shown as it came, never cut, and in a visible form.
      std::string message = platform::cp1252_to_utf8(text::kTextFolderNotFound);
      message.replace(message.find("%s"), 2, platform::visible_text(folder));
      platform::cut_to_buffer(message, kMessageBuffer);
      ui().messages().show(message, platform::kIconStop | platform::kSystemModal);
      return false;
    }
    dlg.m_strInstallDir = folder;
    if (!dlg.LoadUninstallData()) return false;
    m_pMainWnd = &dlg;
    dlg.DoModal(ui().dialogs());
    return false;
  }

  if (cmd[1] == 'r') {
    if (LoadShFolder() == 0) return false;
    if (cmd[4] == '\0' || cmd[5] == '\0') {
      ShowMessage(text::kTextNotToBeRunDirectly, platform::kIconInformation | platform::kSystemModal);
      return false;
    }
    int number = 0;
    if (!(cmd[2] == 'e' && cmd[3] == 'g')) {
      const char digits[3] = {cmd[2], cmd[3], '\0'};
      number = std::atoi(digits);
    }
    // A library path that does not fit ends the mode, silently, as a library
    // that cannot be loaded does.
    const char* path = cmd + 5;
    if (std::strlen(path) >= kPathBuffer) return false;
    RegisterComponent(number, path);
    return false;
  }

  ShowMessage(text::kTextNotToBeRunDirectly, platform::kIconInformation | platform::kSystemModal);
  return false;
}

int CQorUninstallApp::LoadShFolder() {
  // By its full path only: a library of the same name elsewhere on the
  // library search path is never taken.
  const std::string program = platform::running_program_file();
  if (const std::size_t slash = program.rfind('/'); slash != std::string::npos) {
    const std::string path = program.substr(0, slash + 1) + kShFolderFile;
    platform::g_hShFolder = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (platform::g_hShFolder == nullptr) {
    ShowMessage(text::kTextShFolderNotLoaded, platform::kIconStop);
    return 0;
  }
  void* symbol = ::dlsym(platform::g_hShFolder, "SHGetFolderPathA");
  if (symbol == nullptr) {
    ShowMessage(text::kTextShFolderFunctionMissing, platform::kIconStop);
    return 0;
  }
  static_assert(sizeof platform::g_pfnSHGetFolderPathA == sizeof symbol);
  std::memcpy(&platform::g_pfnSHGetFolderPathA, &symbol, sizeof symbol);
  return 1;
}

void CQorUninstallApp::RegisterComponent(int number, const char* path) {
  RegisterServerDll(path, 0);
  if (number == 0) return;
  char startup[platform::kShellPathSize] = {};
  if (platform::g_pfnSHGetFolderPathA == nullptr ||
      platform::g_pfnSHGetFolderPathA(nullptr, platform::kCsidlCommonStartup, nullptr, 0, startup) !=
          platform::kShellOk) {
    return;
  }
  // A shortcut path that does not fit is passed over, never cut.
  char shortcut[kPathBuffer];
  const int n = std::snprintf(shortcut, sizeof shortcut, "%s/Regist%02d.lnk", startup, number);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof shortcut) return;
  if (::access(shortcut, F_OK) == 0) ::unlink(shortcut);
}

}  // namespace qor
