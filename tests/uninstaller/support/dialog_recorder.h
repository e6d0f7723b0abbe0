// A dialog window that records what the dialog did to it, for tests.
#ifndef QOR_TESTS_DIALOG_RECORDER_H
#define QOR_TESTS_DIALOG_RECORDER_H

#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace qor::testkit {

class DialogRecorder : public platform::DialogWindow {
 public:
  void set_caption(std::string_view text) override { caption = text; }
  void set_text(platform::Control control, std::string_view text) override { texts[control] = text; }
  void disable_button(platform::Control button) override {
    events.push_back("disable " + std::to_string(static_cast<int>(button)));
  }
  void enable_window(bool enabled) override {
    events.push_back(enabled ? "enable window" : "disable window");
  }
  void wait_cursor(bool on) override { events.push_back(on ? "wait cursor" : "normal cursor"); }
  void end_dialog(int result) override { events.push_back("end " + std::to_string(result)); }

  std::string caption;
  std::map<platform::Control, std::string> texts;
  // Everything but the texts, in order: "disable 1", "disable window",
  // "wait cursor", "normal cursor", "enable window", "end 1".
  std::vector<std::string> events;
};

}  // namespace qor::testkit

#endif
