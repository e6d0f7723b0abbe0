// Writes Uninst.dat for a test: the header, the items, and the broken forms a
// test needs (a file cut short, bytes after the items, a text that fills its
// field without a NUL: a text as long as its field is written without one).
//
//   UninstWriter().header("Vendor", "Produkt", 2).item(0, "bin\\tool").item(3, "Vendor\\Start.lnk")
//                 .write_to(world.path("install"));
#ifndef QOR_TESTS_UNINST_WRITER_H
#define QOR_TESTS_UNINST_WRITER_H

#include <string>
#include <string_view>

namespace qor::testkit {

class UninstWriter {
 public:
  // Starts the file with a header; the count is what the header announces.
  UninstWriter& header(std::string_view vendor, std::string_view product, int count, int version = 1);
  // Appends an item of the given kind and path.
  UninstWriter& item(int kind, std::string_view path);
  // Appends arbitrary bytes (a partial item, data after the items).
  UninstWriter& append(std::string_view bytes);
  // Cuts the file to size bytes.
  UninstWriter& cut(std::size_t size);

  const std::string& bytes() const { return bytes_; }
  // Writes the bytes to folder/Uninst.dat.
  void write_to(const std::string& folder) const;

 private:
  std::string bytes_;
};

// The 512 bytes of a header alone, for a dialog's m_header.
std::string uninst_header(std::string_view vendor, std::string_view product, int count = 0, int version = 1);

}  // namespace qor::testkit

#endif
