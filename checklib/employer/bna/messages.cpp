// The BNA messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, the one published text longer than an
// entry cut to it, built when the library is compiled (the copy-out writes
// each entry in a few wide copies).
#include "employer/bna/messages.h"

namespace tvr::bna {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "employer/bna/messages.def"
#undef MSG
};

}  // namespace tvr::bna
