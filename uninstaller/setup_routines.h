// The set-up routines the uninstaller carries: registration of a server
// library, file time and version comparison, shortcut creation, simple
// registry values, an administrator test, a signature test and the screen's
// scale. The uninstaller itself calls only RegisterServerDll (registration
// mode); the others belong to the same group. All take and return plain
// values, and none shows a message: each reports failure only through its
// result.
//
// Texts (key names, value names, string data, a shortcut's description) are
// code page 1252. File paths are the system's bytes and are used as given.
#ifndef QOR_SETUP_ROUTINES_H
#define QOR_SETUP_ROUTINES_H

#include <cstddef>
#include <cstdint>

namespace qor {

// Loads the library at path (exactly as given) and calls its
// "DllUnregisterServer" when unregister is non-zero, else its
// "DllRegisterServer": an extern "C" function without arguments returning a
// 32-bit result, 0 or more meaning success. 1 when the function exists and
// succeeds, else 0 (also when the library does not load). A loaded library is
// unloaded again in every case.
int RegisterServerDll(const char* path, int unregister);

// 1 when the process runs as root (effective user 0), the counterpart of an
// elevated member of the Administrators, else 0. The question always has an
// answer here, so default_answer is never used.
int IsUserAdmin(int default_answer);

// Compares the modification times of two files, each opened for reading and
// writing without being created: -1, 0 or 1 when both are known (at full
// resolution); 1 when only A's time is known, -1 when only B's, 0 when
// neither. A file this process may not write counts as missing.
int CompareFileTimes(const char* file_a, const char* file_b);

// Reads the four version words of a file into the outputs; 1 on success, else
// 0 with all four set to 0.
using FileVersionReader = int (*)(const char* file, int* major, int* minor, int* build, int* revision);

// Linux files carry no version resource: sets all four words to 0 and
// returns 0.
int GetFileVersionWords(const char* file, int* major, int* minor, int* build, int* revision);

// Compares the versions of two files word by word (major, minor, build,
// revision): 1 at the first word where A is greater, -1 where it is smaller.
// With all four equal: 0 when A's version is not 0.0.0.0, else
// CompareFileTimes(file_a, file_b). The second form reads the versions with
// the given reader instead of GetFileVersionWords.
int CompareFileVersions(const char* file_a, const char* file_b);
int CompareFileVersions(const char* file_a, const char* file_b, FileVersionReader read_version);

// Results of CreateShortcut besides 0 (success).
inline constexpr int kShortcutInvalidArgument = static_cast<int>(0x80070057u);
inline constexpr int kShortcutFailed = static_cast<int>(0x80004005u);
// The longest link path CreateShortcut accepts, in bytes.
inline constexpr std::size_t kMaxLinkPathLength = 259;

// Writes a shortcut to target as a desktop entry at link_path: its name is
// the link file's name without its extension, its comment the description
// (code page 1252), and its command the target, quoted, followed by the
// arguments when they are given (the command line's bytes, like the target).
// Every value is escaped, so no text can add a line or a key to the entry.
// An existing file or link at link_path is replaced, never written through.
// 0 on success, a negative result on failure: kShortcutInvalidArgument for a
// missing target, link path or description or a link path over 259 bytes,
// kShortcutFailed when the file cannot be written.
int CreateShortcut(const char* target, const char* link_path, const char* description, const char* arguments);

// The registry values. The hive is non-zero for HKEY_LOCAL_MACHINE and 0 for
// HKEY_CURRENT_USER. Each returns 1 on success, else 0.
//
// Sets *value to 0, then reads a 32-bit number.
int ReadRegistryDword(int hive, const char* key, const char* name, int* value);
// The output of ReadRegistryString: it must hold this many bytes.
inline constexpr std::size_t kRegistryStringBuffer = 255;
// Sets the output to "", then reads a string into it, NUL included. A value
// that does not fit 255 bytes with its NUL, or one of another type, gives 0
// and leaves the output "". Never writes more than 255 bytes.
int ReadRegistryString(int hive, const char* key, const char* name, char* out);
// Create or open the key and write a 32-bit number or a string.
int WriteRegistryDword(int hive, const char* key, const char* name, int value);
int WriteRegistryString(int hive, const char* key, const char* name, const char* text);

// No signature service exists here: 0, as when the verifier is missing.
int VerifyFileSignature(const char* file, int show_ui);

// A terminal program has neither a monitor function nor a screen device
// context: both scales are 1.0 and the result is 0.
int GetDpiScaleAtPoint(int x, int y, double* scale_x, double* scale_y);

// The point in the middle of a rectangle: left + (right - left) / 2 and
// top + (bottom - top) / 2, halves truncated toward zero, computed without
// overflow; it always lies between the edges.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint rect_midpoint(int left, int top, int right, int bottom);

// GetDpiScaleAtPoint at the rectangle's midpoint.
int GetDpiScaleForRect(int left, int top, int right, int bottom, double* scale_x, double* scale_y);

}  // namespace qor

#endif
