// The two forms of the uninstaller's user interface.
//
// The terminal form (the default) shows texts on standard output in UTF-8,
// wrapped to the terminal's width (80 columns without a terminal), and reads
// keys from standard input. The dialog's buttons are chosen by the keys it
// names, in either case: a button's mnemonic ('&' before the letter), else its
// first letter, so E for "Entfernen" and A for "&Abbrechen". Escape, the
// terminal's interrupt, quit and end-of-input keys, an interrupt signal and the
// end of input (a missing standard input included) choose "&Abbrechen"; every
// other key, Enter included, chooses nothing. After "Entfernen" no input is
// read until the next message box, which waits for Enter or the end of input.
// The terminal's settings are restored on every way out.
//
// The scripted form, chosen by QOR_UI=script, asks nobody: the dialog's answer
// is QOR_UI_ANSWER ("Entfernen" removes; a missing setting or any other value
// cancels) and message boxes are confirmed at once. What the screen would show
// is written, one line a piece, to the file that QOR_UI_OUTPUT names (else to
// standard output):
//   dialog caption: TEXT     dialog text: TEXT     dialog button: TEXT
//   message caption: TEXT    message type: 0xHEX   message text: TEXT
// with a line break inside TEXT written as \n and a backslash as \\.
#ifndef QOR_PLATFORM_FORMS_H
#define QOR_PLATFORM_FORMS_H

#include <memory>
#include <string>
#include <string_view>

#include "platform/app.h"

namespace qor::platform {

inline constexpr const char* kUiSetting = "QOR_UI";
inline constexpr const char* kUiScript = "script";
inline constexpr const char* kUiAnswerSetting = "QOR_UI_ANSWER";
inline constexpr const char* kUiOutputSetting = "QOR_UI_OUTPUT";

// The form the settings choose; caption is the title of every message box.
std::unique_ptr<UserInterface> make_user_interface(const std::string& caption);

std::unique_ptr<UserInterface> make_terminal_interface(const std::string& caption);
std::unique_ptr<UserInterface> make_script_interface(const std::string& caption);

// Makes sure that the standard descriptors 0, 1 and 2 are open (a missing one
// becomes /dev/null), so that no file the program opens later takes their
// place and receives its screen output.
void keep_standard_descriptors();

// Writes all of text to fd; a failed write ends it silently.
void write_all(int fd, std::string_view text);

}  // namespace qor::platform

#endif
