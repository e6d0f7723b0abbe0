/*
 * Builds Uninst.dat in memory as records of kUninstRecordSize bytes: a header record, then one
 * record per item, with field offsets and widths from tagQorUninstallHeader and
 * tagQorUninstallItem. header replaces everything gathered so far. item and append add to the end,
 * cut shortens, and write_to stores the bytes unchanged.
 */
#include "support/uninst_writer.h"

#include <fstream>
#include <stdexcept>

#include "uninst_list.h"

namespace qor::testkit {
namespace {

void put_int16(std::string& record, std::size_t offset, int value) {
  // Low byte first, and only the low 16 bits: 0x1234 is stored as 0x34 0x12, and -1 as 0xFF 0xFF.
  const auto v = static_cast<unsigned>(value) & 0xFFFFu;
  record[offset] = static_cast<char>(v & 0xFF);
  record[offset + 1] = static_cast<char>(v >> 8);
}

void put_text(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  if (text.size() > width) throw std::invalid_argument("text longer than its field");
  // The record starts as all NULs, so a shorter text is followed by NUL padding, a text exactly
  // width long gets none, and a longer one throws.
  record.replace(offset, text.size(), text);
}

}  // namespace

std::string uninst_header(std::string_view vendor, std::string_view product, int count, int version) {
  using H = tagQorUninstallHeader;
  std::string record(kUninstRecordSize, '\0');
  put_int16(record, H::kVersion, version);
  put_text(record, H::kVendorName, H::kVendorWidth, vendor);
  put_text(record, H::kProductName, H::kProductWidth, product);
  put_int16(record, H::kItemCount, count);
  return record;
}

UninstWriter& UninstWriter::header(std::string_view vendor, std::string_view product, int count,
                                   int version) {
  bytes_ = uninst_header(vendor, product, count, version);
  return *this;
}

UninstWriter& UninstWriter::item(int kind, std::string_view path) {
  using I = tagQorUninstallItem;
  std::string record(kUninstRecordSize, '\0');
  put_int16(record, I::kKind, kind);
  put_text(record, I::kPath, I::kPathWidth, path);
  bytes_ += record;
  return *this;
}

UninstWriter& UninstWriter::append(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

UninstWriter& UninstWriter::cut(std::size_t size) {
  // A size beyond the current length leaves the bytes as they are instead of padding them.
  bytes_.resize(std::min(size, bytes_.size()));
  return *this;
}

void UninstWriter::write_to(const std::string& folder) const {
  std::ofstream out(folder + "/Uninst.dat", std::ios::binary | std::ios::trunc);
  out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  if (!out) throw std::runtime_error("cannot write " + folder + "/Uninst.dat");
}

}  // namespace qor::testkit
