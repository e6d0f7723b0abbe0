// A scratch world for the removal: an install folder programme/Vendor/Produkt
// below its vendor folder, a shell-folder root shell/ with the five folders
// (shell/0x02 ... shell/0x19) that the setting points to, the registry root,
// and a dialog attached to a recording window. While it lives the dialog's
// shell-folder function is the shell-folder library's.
#ifndef QOR_TESTS_REMOVAL_WORLD_H
#define QOR_TESTS_REMOVAL_WORLD_H

#include <string>
#include <string_view>

#include "support/dialog_recorder.h"
#include "support/message_recorder.h"
#include "support/scratch_world.h"
#include "support/uninst_writer.h"
#include "uninstall_dlg.h"

namespace qor::testkit {

inline constexpr const char* kInstall = "programme/Vendor/Produkt";

class RemovalWorld {
 public:
  RemovalWorld();
  ~RemovalWorld();
  RemovalWorld(const RemovalWorld&) = delete;
  RemovalWorld& operator=(const RemovalWorld&) = delete;

  // A shell folder by number, relative to the world ("shell/0x17").
  static std::string shell(int csidl);

  // Writes Uninst.dat into the install folder (relative to the world) and
  // reads it into the dialog, whose install folder is that folder as given
  // (the same folder unless given otherwise, e.g. with a trailing '/').
  void load(const UninstWriter& list, std::string_view install = kInstall, std::string_view given = {});

  ScratchWorld world;
  MessageRecorder messages;
  DialogRecorder window;
  CQorUninstallDlg dlg{messages, world.registry()};
};

}  // namespace qor::testkit

#endif
