// The euBP messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, built when the library is compiled (the
// copy-out writes each entry in a few wide copies).
#include "audit/eubp/messages.h"

namespace tvr::eubp {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "audit/eubp/messages.def"
#undef MSG
};

}  // namespace tvr::eubp
