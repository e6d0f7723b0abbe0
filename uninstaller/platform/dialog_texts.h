// A dialog window that keeps what the dialog put into it (caption and the
// texts of its controls) for a form to show. The rest of the window's
// operations change nothing that a form shows: a terminal has no wait cursor,
// and a dialog ends when its handler returns.
#ifndef QOR_PLATFORM_DIALOG_TEXTS_H
#define QOR_PLATFORM_DIALOG_TEXTS_H

#include <map>
#include <string>

#include "platform/dialog.h"

namespace qor::platform {

class DialogTexts : public DialogWindow {
 public:
  void set_caption(std::string_view text) override { caption = text; }
  void set_text(Control control, std::string_view text) override { texts[control] = text; }
  void disable_button(Control) override {}
  void enable_window(bool) override {}
  void wait_cursor(bool) override {}
  void end_dialog(int) override {}

  // The text of a control, empty when it has none.
  const std::string& text(Control control) const {
    static const std::string kNone;
    const auto it = texts.find(control);
    return it == texts.end() ? kNone : it->second;
  }

  std::string caption;
  std::map<Control, std::string> texts;
};

// The three texts of the uninstall dialog in the order they are shown, and its
// two buttons.
inline constexpr Control kDialogTextControls[] = {Control::product_hint, Control::update_hint,
                                                  Control::question};
inline constexpr Control kDialogButtons[] = {Control::ok, Control::cancel};

}  // namespace qor::platform

#endif
