// The registry clean-up of the uninstall dialog: the product's keys below
// SOFTWARE in both hives, the vendor's key when no other product is left in
// it, and the product's entry in the installed-programs list.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "uninstall_dlg.h"

namespace qor {
namespace {

// Key paths and subkey names are built and read in buffers of this size.
constexpr std::size_t kKeyPathBuffer = 260;

constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

platform::Hive hive_of(int hive) {
  return hive == 0 ? platform::Hive::local_machine : platform::Hive::current_user;
}

// Formats a key path into buffer. False when it does not fit: a cut path
// would name another key, so such a path is not used at all.
[[gnu::format(printf, 2, 3)]] bool format_key_path(char (&buffer)[kKeyPathBuffer], const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return n >= 0 && static_cast<std::size_t>(n) < sizeof buffer;
}

}  // namespace

// The names come from the list file and are joined into key paths: a '\' in
// one would make it a path of its own, which could reach the keys of other
// products (the vendor "Microsoft\Windows\CurrentVersion" with the product
// "Uninstall" would name the whole installed-programs list). Such a list is
// faulty, and nothing in the registry is its product's.
bool CQorUninstallDlg::CheckKeyNames() {
  if (platform::names_one_key(m_header.vendor_name()) && platform::names_one_key(m_header.product_name()))
    return true;
  m_bFileError = 1;
  return false;
}

void CQorUninstallDlg::DeleteProductKeys() {
  if (!CheckKeyNames()) return;
  const std::string vendor(m_header.vendor_name());
  const std::string product(m_header.product_name());
  // Without a vendor or product name the list file names no product: nothing
  // is the product's, not even an empty vendor key.
  if (vendor.empty() || product.empty()) return;
  char product_path[kKeyPathBuffer];
  if (!format_key_path(product_path, "%s\\%s", vendor.c_str(), product.c_str())) return;

  for (int hive : {0, 1}) {
    DeleteSubKeys(hive, product_path);
    platform::RegistryKey software;
    if (registry_.open_key(hive_of(hive), "SOFTWARE", platform::kKeyRead, software) !=
        platform::kErrorSuccess) {
      continue;
    }
    registry_.delete_key(software, product_path);
    if (IsKeyEmpty(hive, vendor.c_str())) registry_.delete_key(software, vendor);
    platform::Registry::close_key(software);
  }
}

void CQorUninstallDlg::DeleteSubKeys(int hive, const char* path) {
  char key_path[kKeyPathBuffer];
  if (!format_key_path(key_path, "SOFTWARE\\%s", path)) return;
  platform::RegistryKey key;
  if (registry_.open_key(hive_of(hive), key_path, platform::kKeyRead, key) != platform::kErrorSuccess) return;

  // All names first, so that the indexes do not shift under the deletion.
  std::vector<std::string> names;
  for (std::uint32_t index = 0;; ++index) {
    char name[kKeyPathBuffer];
    std::uint32_t size = sizeof name;
    if (registry_.enum_key(key, index, name, &size) != platform::kErrorSuccess) break;
    names.emplace_back(name, size);
  }
  for (const std::string& name : names) {
    char sub_path[kKeyPathBuffer];
    char full_path[kKeyPathBuffer];
    // A subkey whose path does not fit keeps its subtree, and so the keys above it stay as well.
    if (!format_key_path(sub_path, "%s\\%s", path, name.c_str()) ||
        !format_key_path(full_path, "SOFTWARE\\%s", sub_path)) {
      continue;
    }
    DeleteSubKeys(hive, sub_path);
    registry_.delete_key(key, name);
  }
  platform::Registry::close_key(key);
}

bool CQorUninstallDlg::IsKeyEmpty(int hive, const char* name) {
  char key_path[kKeyPathBuffer];
  if (!format_key_path(key_path, "SOFTWARE\\%s", name)) return false;
  platform::RegistryKey key;
  if (registry_.open_key(hive_of(hive), key_path, platform::kKeyRead, key) != platform::kErrorSuccess)
    return false;
  char subkey[kKeyPathBuffer];
  std::uint32_t size = sizeof subkey;
  const bool empty = registry_.enum_key(key, 0, subkey, &size) == platform::kErrorNoMoreItems;
  platform::Registry::close_key(key);
  return empty;
}

int CQorUninstallDlg::DeleteUninstallEntry() {
  if (!CheckKeyNames()) return 0;
  platform::RegistryKey uninstall;
  if (registry_.open_key(platform::Hive::local_machine, kUninstallKey, platform::kKeyReadWrite, uninstall) !=
      platform::kErrorSuccess) {
    return 0;
  }
  const std::string_view product = m_header.product_name();
  if (product == "KELBt") registry_.delete_key(uninstall, "ZEPHAL KELBt");
  registry_.delete_key(uninstall, product);
  platform::Registry::close_key(uninstall);
  return 1;
}

}  // namespace qor
