// The running program's own file.
#ifndef QOR_PLATFORM_PROGRAM_FILE_H
#define QOR_PLATFORM_PROGRAM_FILE_H

#include <string>

namespace qor::platform {

// The path of the running program's file (the file itself, not a link that
// started it), or empty when it cannot be told.
std::string running_program_file();

}  // namespace qor::platform

#endif
