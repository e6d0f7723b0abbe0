/*
 * Defines the two process-wide shell-folder globals, both starting null.
 */
#include "platform/shell_folder.h"

namespace qor::platform {

void* g_hShFolder = nullptr;
ShGetFolderPathFn g_pfnSHGetFolderPathA = nullptr;

}  // namespace qor::platform
