// The A1 messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, built when the library is compiled (the
// copy-out writes each entry in a few wide copies).
#include "certificates/a1/messages.h"

namespace tvr::a1 {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "certificates/a1/messages.def"
#undef MSG
};

}  // namespace tvr::a1
