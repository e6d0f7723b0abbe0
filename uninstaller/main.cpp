// QorUninstall: the product's uninstaller. Its Windows-style command line is
// the arguments joined by single blanks; the settings choose the form of its
// user interface (see platform/forms.h). The exit status is 0 on every path
// the program ends by itself; a signal that ends it (the terminal form restores
// the terminal first) is reported as that signal.
#include <string>

#include "platform/forms.h"
#include "platform/program_file.h"
#include "uninstall_app.h"

namespace qor {

// The application, constructed at program start and destroyed at its end.
CQorUninstallApp theApp;

namespace {

// The program file's name without its folder: the title of every message box.
std::string program_name(const char* argv0) {
  std::string path = platform::running_program_file();
  if (path.empty()) path = argv0 != nullptr ? argv0 : "QorUninstall";
  return path.substr(path.rfind('/') + 1);
}

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
  qor::platform::keep_standard_descriptors();
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  const auto ui = qor::platform::make_user_interface(qor::program_name(argc > 0 ? argv[0] : nullptr));
  qor::theApp.Run(*ui, command_line.c_str());
  return 0;
}
