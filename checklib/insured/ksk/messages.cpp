// The KSK messages as their DbfeBlocks show them: every text of messages.def
// blank-padded to the entry's width, built when the library is compiled.
#include "insured/ksk/messages.h"

namespace tvr::ksk {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "insured/ksk/messages.def"
#undef MSG
};

}  // namespace tvr::ksk
