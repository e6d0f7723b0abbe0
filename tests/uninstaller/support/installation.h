// A small installed product, as the product's installer leaves it, laid below
// a root folder: the install folder with its files and Uninst.dat below the
// vendor folder, shortcuts in the shell folders (one subfolder per folder
// number, as the shell-folder setting expects), and the product's keys in both
// hives of a registry with its installed-programs entry. The end-to-end tests
// and the sample installation of the README lay it.
#ifndef QOR_TESTS_INSTALLATION_H
#define QOR_TESTS_INSTALLATION_H

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace qor::testkit {

// The vendor and the product as Uninst.dat and the registry name them (code
// page 1252), and the folders relative to the root (UTF-8).
inline constexpr std::string_view kSampleVendor = "Firma";
inline constexpr std::string_view kSampleProduct =
    "Lohnb\xFC"
    "ro";
inline constexpr std::string_view kSampleVendorFolder = "programme/Firma";
inline constexpr std::string_view kSampleInstallFolder = "programme/Firma/Lohnbüro";

// The names of a header whose vendor and product, joined into a key path,
// name the installed-programs list of every product.
inline constexpr std::string_view kBackslashVendor = "Microsoft\\Windows\\CurrentVersion";
inline constexpr std::string_view kBackslashProduct = "Uninstall";

// What Uninst.dat is and holds.
enum class ListFile {
  full,             // the header and every item
  none,             // no Uninst.dat at all
  version2,         // a header of version 2
  short_list,       // the header announces one item more than follow
  header_only,      // exactly the 512 header bytes, announcing no item
  backslash_names,  // every item, below a header with kBackslashVendor and kBackslashProduct
  fifo,             // a FIFO that nobody writes to
  device,           // a character device with the numbers of /dev/zero (root only)
  link,             // a link to the whole list, which lies in the folder fremd/ outside
};

// The registry trees below root/registry, as the registry setting names them.
platform::Registry sample_registry(const std::string& root);

// Lays the installation below root (which exists) with the given product name
// (code page 1252) in Uninst.dat and the registry. The shell folders all
// exist; the user's desktop and the all users' programs folder hold the
// product's shortcuts. Beside the product's keys lie another vendor's key
// and another product's installed-programs entry.
void lay_installation(const std::string& root, ListFile list = ListFile::full,
                      std::string_view product = kSampleProduct);

// Every file, folder and key of the installation and of its surroundings that
// a removal may touch: folders and files relative to the root, keys as
// "HKLM <path>" or "HKCU <path>" (UTF-8), for the product so named.
std::vector<std::string> installation_parts(std::string_view product = kSampleProduct);
// The parts that the removal of the product takes away: all of the above
// but the surroundings (the folders programme/ and shell/0x.., the keys
// SOFTWARE, another vendor's key, the installed-programs list and another
// product's entry in it).
std::vector<std::string> removed_parts(std::string_view product = kSampleProduct);

// True when a part (as named above) exists below root.
bool part_exists(const std::string& root, const std::string& part);

}  // namespace qor::testkit

#endif
