// The uninstaller application: its command line chooses the uninstall mode
// (-u and the install folder) or the registration mode (-r, a shortcut number
// and a server library); any other command line ends with a message.
#ifndef QOR_UNINSTALL_APP_H
#define QOR_UNINSTALL_APP_H

#include "platform/app.h"

namespace qor {

class CQorUninstallApp : public platform::WinApp {
 public:
  CQorUninstallApp() = default;
  // Frees the shell-folder library when it was loaded.
  ~CQorUninstallApp() override;

  // Runs the whole program and returns false: the application then ends.
  bool InitInstance() override;

  // Loads the shell-folder library from the running program's own folder and
  // finds its SHGetFolderPathA: 1 when both worked, else 0 after its message.
  int LoadShFolder();

  // The registration mode: registers the server library at path, then, for a
  // number other than 0, deletes the shortcut "RegistNN.lnk" from the common
  // start-up folder. Nothing is shown either way.
  void RegisterComponent(int number, const char* path);

 private:
  void ShowMessage(const char* text, unsigned type);
};

}  // namespace qor

#endif
