// The RV-BEA messages as their DbfeBlocks show them: every text of
// messages.def blank-padded to the entry's width, built when the library is
// compiled.
#include "certificates/rvbea/messages.h"

namespace tvr::rvbea {

constinit const EntryText kMessageEntryTexts[kMsgCount] = {
#define MSG(code, text) ::tvr::entry_text(text),
#include "certificates/rvbea/messages.def"
#undef MSG
};

}  // namespace tvr::rvbea
