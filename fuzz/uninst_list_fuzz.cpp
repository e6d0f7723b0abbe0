// libFuzzer harness for the uninstaller's list file: any bytes are written as
// Uninst.dat into a scratch folder, read through the dialog's reader, and the
// header's and items' fields are read back through their accessors. The
// reader must never read past a field or the file, whatever the bytes say.
// Every item's path also goes through the check that keeps a removal inside
// its base folder: a path it accepts has only names that stay there.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "below_base.h"
#include "platform/cp1252.h"
#include "platform/message_output.h"
#include "platform/registry.h"
#include "uninstall_dlg.h"

namespace {

class NoMessages : public qor::platform::MessageOutput {
 public:
  void show(std::string_view text, unsigned type) override { sink_ += text.size() + type; }
  std::size_t sink_ = 0;
};

// One folder for the whole run; removed at exit.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = "/tmp/qor-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    ::unlink((path + "/Uninst.dat").c_str());
    ::rmdir(path.c_str());
  }
  std::string path;
};

// A path the check accepts is relative and consists of ordinary names only.
void check_item_path(std::string_view path) {
  std::vector<std::string> names;
  if (!qor::split_item_path(qor::platform::cp1252_to_utf8(path), names)) {
    if (!names.empty()) __builtin_trap();
    return;
  }
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) __builtin_trap();
  if (path.size() >= 2 && path[1] == ':' && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z'))
    __builtin_trap();
  for (const std::string& name : names) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
      __builtin_trap();
    }
  }
}

unsigned touch(std::string_view text) {
  unsigned sum = 0;
  for (char c : text) sum += static_cast<unsigned char>(c);
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFolder folder;
  if (folder.path.empty()) return 0;
  std::FILE* file = std::fopen((folder.path + "/Uninst.dat").c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  NoMessages messages;
  const qor::platform::Registry registry("", "");
  qor::CQorUninstallDlg dlg(messages, registry);
  dlg.m_strInstallDir = folder.path;
  volatile unsigned sink = 0;
  if (dlg.ReadUninstallFile()) {
    sink = sink + touch(dlg.m_header.vendor_name()) + touch(dlg.m_header.product_name());
    for (const auto& item : dlg.m_items) {
      sink = sink + static_cast<unsigned>(item->kind()) + touch(item->path());
      check_item_path(item->path());
    }
  }
  (void)sink;
  return 0;
}
