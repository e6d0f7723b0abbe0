// The uninstall dialog: its texts, and the answer "Entfernen" that runs the
// whole removal and reports its outcome.
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/display_text.h"
#include "platform/running_marker.h"
#include "texts.h"
#include "uninstall_dlg.h"

namespace qor {
namespace {

// A text of the list with the product name in place of each %s, both
// converted from code page 1252 for display. The name comes from Uninst.dat:
// its control characters are shown in a visible form, never acted on.
std::string with_product(std::string_view text, std::string_view product) {
  const std::string name = platform::visible_text(platform::cp1252_to_utf8(product));
  std::string out;
  for (std::size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s")) {
    out.append(platform::cp1252_to_utf8(text.substr(0, at))).append(name);
    text.remove_prefix(at + 2);
  }
  out.append(platform::cp1252_to_utf8(text));
  return out;
}

}  // namespace

bool CQorUninstallDlg::OnInitDialog() {
  DialogBase::OnInitDialog();
  const std::string_view product = m_header.product_name();
  platform::DialogWindow& win = window();
  win.set_caption(with_product(text::kTextDialogCaption, product));
  win.set_text(platform::Control::product_hint, with_product(text::kTextProductHint, product));
  win.set_text(platform::Control::update_hint, platform::cp1252_to_utf8(text::kTextUpdateHint));
  win.set_text(platform::Control::question, platform::cp1252_to_utf8(text::kTextQuestion));
  win.set_text(platform::Control::ok, platform::cp1252_to_utf8(text::kTextRemoveButton));
  win.set_text(platform::Control::cancel, platform::cp1252_to_utf8(text::kTextCancelButton));
  return true;
}

bool CQorUninstallDlg::IsProductRunning() {
  return platform::semaphore_exists(platform::running_semaphore_name(m_header.product_name()));
}

void CQorUninstallDlg::OnOK() {
  platform::DialogWindow& win = window();
  if (IsProductRunning()) {
    messages_.show(with_product(text::kTextProductRunning, m_header.product_name()),
                   platform::kIconInformation);
    DialogBase::OnOK();
    return;
  }
  win.disable_button(platform::Control::ok);
  win.disable_button(platform::Control::cancel);
  win.enable_window(false);
  win.wait_cursor(true);

  DeleteFiles();
  DeleteProductKeys();
  DeleteUninstallEntry();

  win.wait_cursor(false);
  win.enable_window(true);
  ShowMessage(m_bFileError != 0 ? text::kTextRemovedWithFileError : text::kTextRemoved,
              platform::kIconInformation);
  DialogBase::OnOK();
}

}  // namespace qor
