// The BEA messages as their DbfeBlocks show them: every text of messages.def
// blank-padded (or cut) to the entry's width, built when the library is
// compiled (the copy-out writes each entry in a few wide copies).
#include "employer/bea/messages.h"

namespace tvr::bea {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "employer/bea/messages.def"
#undef MSG
};

}  // namespace tvr::bea
