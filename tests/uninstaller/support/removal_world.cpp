/*
 * Builds the removal world in the constructor: the shell-folder root setting, the install folder
 * and five shell folders. It then points the platform's shell-folder function at SHGetFolderPathA
 * and attaches the dialog to the recording window. The destructor clears that function pointer
 * again.
 */
#include "support/removal_world.h"

#include <stdexcept>

#include "platform/shell_folder.h"
#include "shfolder/shfolder.h"

namespace qor::testkit {

RemovalWorld::RemovalWorld() {
  world.set_env(platform::kShellFolderRootSetting, world.path("shell"));
  world.make_folder(kInstall);
  for (int csidl :
       {platform::kCsidlPrograms, platform::kCsidlDesktopDirectory, platform::kCsidlCommonPrograms,
        platform::kCsidlCommonStartup, platform::kCsidlCommonDesktopDirectory}) {
    world.make_folder(shell(csidl));
  }
  platform::g_pfnSHGetFolderPathA = &SHGetFolderPathA;
  dlg.attach(window);
}

RemovalWorld::~RemovalWorld() { platform::g_pfnSHGetFolderPathA = nullptr; }

std::string RemovalWorld::shell(int csidl) {
  return std::string("shell/") + platform::shell_folder_subfolder(csidl);
}

void RemovalWorld::load(const UninstWriter& list, std::string_view install, std::string_view given) {
  list.write_to(world.path(install));
  // An empty given makes the dialog's install folder the install folder itself; Uninst.dat is
  // written into install either way.
  dlg.m_strInstallDir = world.path(given.empty() ? install : given);
  if (!dlg.LoadUninstallData()) throw std::runtime_error("Uninst.dat did not load");
}

}  // namespace qor::testkit
