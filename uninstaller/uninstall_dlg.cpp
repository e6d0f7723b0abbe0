#include "uninstall_dlg.h"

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

  const std::string path = m_strInstallDir + "/Uninst.dat";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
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
