// Uninst.dat, the list of what the uninstaller removes: a 512-byte header with
// the vendor and product names, then one 512-byte item per file. Numbers are
// little-endian, texts code page 1252. Only the fields below are read; the
// other bytes are free for the writer.
#ifndef QOR_UNINST_LIST_H
#define QOR_UNINST_LIST_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qor {

inline constexpr std::size_t kUninstRecordSize = 512;

// A text field: the bytes up to its NUL, or up to the field's end when the
// field holds none (never beyond it).
inline std::string_view uninst_text(const unsigned char* field, std::size_t width) {
  std::size_t n = 0;
  while (n < width && field[n] != 0) ++n;
  return {reinterpret_cast<const char*>(field), n};
}

inline std::int16_t uninst_int16(const unsigned char* field) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(field[0] | (field[1] << 8)));
}

struct tagQorUninstallHeader {
  // Layout: offset and width of each field that is read.
  static constexpr std::size_t kVersion = 0;      // 2, signed; must be 1
  static constexpr std::size_t kVendorName = 32;  // 50, NUL-terminated
  static constexpr std::size_t kVendorWidth = 50;
  static constexpr std::size_t kProductName = 82;  // 20, NUL-terminated
  static constexpr std::size_t kProductWidth = 20;
  static constexpr std::size_t kItemCount = 102;  // 2, signed; 0 or less: no items

  unsigned char bytes[kUninstRecordSize];

  std::int16_t version() const { return uninst_int16(bytes + kVersion); }
  std::string_view vendor_name() const { return uninst_text(bytes + kVendorName, kVendorWidth); }
  std::string_view product_name() const { return uninst_text(bytes + kProductName, kProductWidth); }
  std::int16_t item_count() const { return uninst_int16(bytes + kItemCount); }
};

struct tagQorUninstallItem {
  static constexpr std::size_t kKind = 0;  // 2, signed: the base folder of the path
  static constexpr std::size_t kPath = 2;  // 510, NUL-terminated, '\' or '/' between names
  static constexpr std::size_t kPathWidth = 510;

  unsigned char bytes[kUninstRecordSize];

  std::int16_t kind() const { return uninst_int16(bytes + kKind); }
  std::string_view path() const { return uninst_text(bytes + kPath, kPathWidth); }
};

static_assert(sizeof(tagQorUninstallHeader) == kUninstRecordSize);
static_assert(sizeof(tagQorUninstallItem) == kUninstRecordSize);
static_assert(tagQorUninstallHeader::kVendorName + tagQorUninstallHeader::kVendorWidth ==
              tagQorUninstallHeader::kProductName);
static_assert(tagQorUninstallHeader::kProductName + tagQorUninstallHeader::kProductWidth ==
              tagQorUninstallHeader::kItemCount);
static_assert(tagQorUninstallItem::kPath + tagQorUninstallItem::kPathWidth == kUninstRecordSize);

}  // namespace qor

#endif
