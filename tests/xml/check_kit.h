// Test kit of the XML check: a handle owned by the test, its entries read
// back through the exports, and message files written into a folder of the
// test's own.
#ifndef TVR_TESTS_XML_CHECK_KIT_H
#define TVR_TESTS_XML_CHECK_KIT_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tvrdtval.h"

namespace tvr::xml::testkit {

struct XmlHandleDeleter {
  void operator()(XmlCheckHandle* handle) const noexcept { tvr_dtval_xml_cleanup(handle); }
};
using XmlHandle = std::unique_ptr<XmlCheckHandle, XmlHandleDeleter>;

// A handle of these capacities (the test fails when init does not answer 0).
inline XmlHandle make_handle(int error_capacity, int hint_capacity = 0) {
  XmlCheckHandle* raw = nullptr;
  char message[TVR_XML_MESSAGE_LEN] = "x";
  EXPECT_EQ(tvr_dtval_xml_init(&raw, error_capacity, hint_capacity, message), 0);
  EXPECT_STREQ(message, "");
  return XmlHandle(raw);
}

// One error entry as get_error hands it back: its error code (bytes 4-10 of
// the DbfeBlock), the whole block and the record identification.
struct Entry {
  std::string code;
  std::string dbfe;
  std::string record_id;
};

// The entries 1 to count of the handle.
inline std::vector<Entry> entries(XmlCheckHandle* handle, int count) {
  std::vector<Entry> out;
  for (int i = 1; i <= count; ++i) {
    char dbfe[TVR_HANDLE_BLOCK_LEN];
    char id[TVR_XML_RECORD_ID_LEN];
    EXPECT_EQ(tvr_dtval_xml_get_error(handle, static_cast<unsigned>(i), dbfe, id), 0) << "entry " << i;
    out.push_back({std::string(dbfe + 4, 7), std::string(dbfe, TVR_DBFE_WIDTH), std::string(id, 32)});
  }
  return out;
}

// The identification of a frame record: its identifier and 28 blanks.
inline std::string frame_id(std::string_view identifier) { return std::string(identifier) + std::string(28, ' '); }

// What tvr_dtval_xml_check answered. The counts start at -7, so a count
// that was not written shows.
struct CheckOutcome {
  int status = -1;
  std::string message;
  int error_count = -7;
  int hint_count = -7;
};

inline CheckOutcome check_file(XmlCheckHandle* handle, const std::string& path,
                               const char* timestamp = "20190615120000", int flags = 0) {
  CheckOutcome outcome;
  char message[TVR_XML_MESSAGE_LEN];
  std::memset(message, '#', sizeof message);
  message[sizeof message - 1] = '\0';
  outcome.status = tvr_dtval_xml_check(handle, path.c_str(), flags, timestamp, &outcome.error_count,
                                       &outcome.hint_count, message);
  outcome.message = message;
  return outcome;
}

// A folder of the test's own under the test framework's temporary folder,
// removed with the object.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("tvr_xml_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path(std::string_view name) const { return (path_ / name).string(); }
  // Writes the bytes into the file name and answers its path.
  std::string write(std::string_view name, std::string_view bytes) const {
    const std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tvr::xml::testkit

#endif
