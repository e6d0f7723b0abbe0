// The dialog window of the uninstaller and the dialog base it runs on. The
// window is an interface: the program shows it in a terminal or for a script,
// and a test records what the dialog did to it.
#ifndef QOR_PLATFORM_DIALOG_H
#define QOR_PLATFORM_DIALOG_H

#include <string_view>

namespace qor::platform {

// The dialog's controls: the two buttons, and the three texts above them.
enum class Control {
  ok = 1,               // "Entfernen"
  cancel = 2,           // "&Abbrechen"
  product_hint = 1000,  // the hint that names the product
  update_hint,          // the fixed hint on installing a new version
  question,             // the question whether to remove the program
};

// The dialog's results.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

class DialogWindow {
 public:
  virtual ~DialogWindow() = default;
  // Texts are UTF-8, ready for display; a button's '&' marks its key.
  virtual void set_caption(std::string_view text) = 0;
  virtual void set_text(Control control, std::string_view text) = 0;
  virtual void disable_button(Control button) = 0;
  virtual void enable_window(bool enabled) = 0;
  virtual void wait_cursor(bool on) = 0;
  // Ends the dialog with its result.
  virtual void end_dialog(int result) = 0;
};

// The form a dialog is shown in (a terminal, or a script's answer): it hands
// out the window that the dialog fills, then shows it and brings back the
// user's choice of button.
class DialogForm {
 public:
  virtual ~DialogForm() = default;
  virtual DialogWindow& window() = 0;
  // Shows the filled window and waits for a button: kIdOk or kIdCancel.
  virtual int choose() = 0;
};

// The base of a dialog: the window it is shown in, attached when it is shown,
// and the default answers to its two buttons.
class DialogBase {
 public:
  DialogBase() = default;
  DialogBase(const DialogBase&) = delete;
  DialogBase& operator=(const DialogBase&) = delete;
  virtual ~DialogBase() = default;

  void attach(DialogWindow& window) { window_ = &window; }
  DialogWindow& window() { return *window_; }

  // Shows the dialog modally through the form: fills the window
  // (OnInitDialog), then runs OnOK or the base's cancel by the button chosen.
  // Returns that button.
  int DoModal(DialogForm& form) {
    attach(form.window());
    OnInitDialog();
    const int choice = form.choose();
    if (choice == kIdOk) {
      OnOK();
    } else {
      DialogBase::OnCancel();
    }
    window_ = &no_window_;
    return choice;
  }

  // Called once the window is there, before the user answers.
  virtual bool OnInitDialog() { return true; }
  // The two buttons: each ends the dialog with its result.
  virtual void OnOK() { window().end_dialog(kIdOk); }
  virtual void OnCancel() { window().end_dialog(kIdCancel); }

 private:
  // Until a window is attached the dialog acts on none.
  class NoWindow final : public DialogWindow {
   public:
    void set_caption(std::string_view) override {}
    void set_text(Control, std::string_view) override {}
    void disable_button(Control) override {}
    void enable_window(bool) override {}
    void wait_cursor(bool) override {}
    void end_dialog(int) override {}
  };
  NoWindow no_window_;
  DialogWindow* window_ = &no_window_;
};

}  // namespace qor::platform

#endif
