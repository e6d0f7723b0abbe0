// The EEL messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, built when the library is compiled (the
// copy-out writes each entry in a few wide copies).
#include "insured/eel/messages.h"

namespace tvr::eel {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "insured/eel/messages.def"
#undef MSG
};

}  // namespace tvr::eel
