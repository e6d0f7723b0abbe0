// The application base of the uninstaller, and the user interface it runs in:
// the form that shows its message boxes and its dialog. The program chooses
// the form (a terminal, or a script's settings) and runs the application on
// its command line.
#ifndef QOR_PLATFORM_APP_H
#define QOR_PLATFORM_APP_H

#include "platform/dialog.h"
#include "platform/message_output.h"

namespace qor::platform {

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual MessageOutput& messages() = 0;
  virtual DialogForm& dialogs() = 0;
};

class WinApp {
 public:
  WinApp() = default;
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;
  virtual ~WinApp() = default;

  // Runs the whole application: InitInstance, with the command line (the text
  // after the program's name) and the user interface. There is no message
  // loop: the application ends when InitInstance returns.
  void Run(UserInterface& ui, const char* command_line) {
    ui_ = &ui;
    m_lpCmdLine = command_line;
    InitInstance();
    m_pMainWnd = nullptr;
    ui_ = nullptr;
  }

  virtual bool InitInstance() { return false; }

  // The command line after the program's name.
  const char* m_lpCmdLine = "";
  // The dialog that is the application's main window while it is shown.
  DialogBase* m_pMainWnd = nullptr;

 protected:
  UserInterface& ui() { return *ui_; }

 private:
  UserInterface* ui_ = nullptr;
};

}  // namespace qor::platform

#endif
