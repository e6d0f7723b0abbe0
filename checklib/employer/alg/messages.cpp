// The ALG messages as their DbfeBlocks show them: every text of messages.def
// blank-padded (or cut) to the entry's width, built when the library is
// compiled (the copy-out writes each entry in a few wide copies).
#include "employer/alg/messages.h"

namespace tvr::alg {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "employer/alg/messages.def"
#undef MSG
};

}  // namespace tvr::alg
