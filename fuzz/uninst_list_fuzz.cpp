// libFuzzer harness for the uninstaller's list file: any bytes are written as
// Uninst.dat into a scratch folder, read through the dialog's reader, and the
// header's and items' fields are read back through their accessors. The
// reader must never read past a field or the file, whatever the bytes say.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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
    }
  }
  (void)sink;
  return 0;
}
