// The BNZ messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, built when the library is compiled (the
// copy-out writes each entry in a few wide copies).
#include "employer/bnz/messages.h"

namespace tvr::bnz {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "employer/bnz/messages.def"
#undef MSG
};

}  // namespace tvr::bnz
