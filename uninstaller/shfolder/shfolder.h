// The export of the shell-folder library (libshfolder.so). The program finds
// it by name at run time; a test that links the library may take its address.
#ifndef QOR_SHFOLDER_H
#define QOR_SHFOLDER_H

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t SHGetFolderPathA(void* owner, int csidl,
                                                                                void* token,
                                                                                std::uint32_t flags,
                                                                                char* path);

#endif
