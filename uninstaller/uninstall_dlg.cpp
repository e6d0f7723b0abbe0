#include "uninstall_dlg.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/cp1252.h"
#include "texts.h"

namespace qor {

CQorUninstallDlg::CQorUninstallDlg(platform::MessageOutput& messages, const platform::Registry& registry)
    : messages_(messages), registry_(registry) {}

void CQorUninstallDlg::ShowMessage(const char* text, unsigned type) {
  messages_.show(platform::cp1252_to_utf8(text), type);
}

bool CQorUninstallDlg::ReadUninstallFile() {
  std::memset(m_header.bytes, 0, sizeof m_header.bytes);
  m_items.clear();

  // Only a regular file is a list. The open neither waits (a FIFO without a
  // writer would block it) nor follows a link at the end (the list of another
  // folder would then steer this removal); a FIFO, a device, a folder or a
  // link is a list that cannot be read.
  const std::string path = m_strInstallDir + "/Uninst.dat";
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  std::FILE* file = nullptr;
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    if (fd >= 0) ::close(fd);
    ShowMessage(text::kTextListReadError, platform::kIconStop);
    return false;
  }
  if (std::fread(m_header.bytes, 1, sizeof m_header.bytes, file) != sizeof m_header.bytes) {
    ShowMessage(text::kTextListReadError, platform::kIconStop);
    std::fclose(file);
    return false;
  }
  if (m_header.version() != 1) {
    ShowMessage(text::kTextVersionMismatch, platform::kIconStop);
    std::fclose(file);
    return false;
  }
  for (int i = 0; i < m_header.item_count(); ++i) {
    auto item = std::make_unique<tagQorUninstallItem>();
    if (std::fread(item->bytes, 1, sizeof item->bytes, file) != sizeof item->bytes) {
      m_bFileError = 1;
      break;
    }
    m_items.push_back(std::move(item));
  }
  std::fclose(file);
  return true;
}

bool CQorUninstallDlg::LoadUninstallData() { return ReadUninstallFile(); }

}  // namespace qor
