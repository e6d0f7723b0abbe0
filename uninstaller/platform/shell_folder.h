// The shell's folders on Linux: the places where shortcuts lie, asked for by
// folder number through SHGetFolderPathA of the shell-folder library
// (libshfolder.so, beside the program), which the program loads at run time.
//
// With the environment setting QOR_SHELL_FOLDER_ROOT each folder is the
// subfolder of that root named by its number ("0x17" and so on). Without it:
//   0x02  the user's programs     $XDG_DATA_HOME/applications (else ~/.local/share/applications)
//   0x10  the user's desktop      XDG_DESKTOP_DIR of user-dirs.dirs (else ~/Desktop)
//   0x17  all users' programs     /usr/share/applications
//   0x18  all users' start-up     /etc/xdg/autostart
//   0x19  all users' desktop      none: Linux has no such folder
// A folder that does not exist, or whose path does not fit the 260-byte
// output, is a failure as well.
#ifndef QOR_PLATFORM_SHELL_FOLDER_H
#define QOR_PLATFORM_SHELL_FOLDER_H

#include <cstddef>
#include <cstdint>

namespace qor::platform {

// The folder numbers the uninstaller asks for.
inline constexpr int kCsidlPrograms = 0x02;
inline constexpr int kCsidlDesktopDirectory = 0x10;
inline constexpr int kCsidlCommonPrograms = 0x17;
inline constexpr int kCsidlCommonStartup = 0x18;
inline constexpr int kCsidlCommonDesktopDirectory = 0x19;

// The output of SHGetFolderPathA holds this many bytes with the NUL.
inline constexpr std::size_t kShellPathSize = 260;

inline constexpr const char* kShellFolderRootSetting = "QOR_SHELL_FOLDER_ROOT";

// Results: 0 on success, a negative number on failure.
inline constexpr std::int32_t kShellOk = 0;
inline constexpr std::int32_t kShellFailed = static_cast<std::int32_t>(0x80004005u);     // no such folder
inline constexpr std::int32_t kShellBadNumber = static_cast<std::int32_t>(0x80070057u);  // not a known number

// The subfolder of the setting's root for a folder number, or null for a
// number the stand-in does not answer.
constexpr const char* shell_folder_subfolder(int csidl) {
  switch (csidl) {
    case kCsidlPrograms:
      return "0x02";
    case kCsidlDesktopDirectory:
      return "0x10";
    case kCsidlCommonPrograms:
      return "0x17";
    case kCsidlCommonStartup:
      return "0x18";
    case kCsidlCommonDesktopDirectory:
      return "0x19";
    default:
      return nullptr;
  }
}

// SHGetFolderPathA: owner window, folder number, token, flags, and the output
// of kShellPathSize bytes; 0 when the output holds the folder's path.
using ShGetFolderPathFn = std::int32_t (*)(void* owner, int csidl, void* token, std::uint32_t flags,
                                           char* path);

// The two process-wide values set when the shell-folder library is loaded:
// its module handle and the address of its SHGetFolderPathA. The removal of
// shortcuts reads them; null means no shell folder can be asked for.
extern void* g_hShFolder;
extern ShGetFolderPathFn g_pfnSHGetFolderPathA;

}  // namespace qor::platform

#endif
