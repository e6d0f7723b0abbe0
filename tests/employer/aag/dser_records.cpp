// The AAG claim builders of the suites and benchmarks (declared and described
// in dser_records.h), compiled once into the record kit.
#include "employer/aag/dser_records.h"

#include <string>

#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

std::string year_of(const DserDates& d) { return std::string(d.created, 4); }

}  // namespace

// The fixed part is 455 bytes from version 04 with the markers at 348, and 223 bytes for versions
// 01 to 03 with the markers at 217.
Rec aag_dser_fixed(const DserDates& d) {
  const bool long_form = d.version >= 4;
  Rec r(long_form ? 455 : 223);
  // VERSIONS-NR at byte 39 is "0" plus the version's digit, so version 5 writes "05".
  r.put(0, "DSER")
      .put(4, "AAGER")
      .put(9, "12345671")
      .put(24, "66667777")
      .put(39, std::string("0") + static_cast<char>('0' + d.version))
      .put(41, d.created)
      .put(61, "00")
      .put(63, "15070649C103")
      .put(75, "19490607")
      .put(83, "12345671")
      .put(138, "66667777")
      .put(188, "01")
      .put(190, "20100101")
      .put(198, "0")
      .put(199, "M");
  if (d.version >= 2) r.put(98, "AZ 4711");
  if (d.version >= 2) r.put(200, "1");
  // The markers J, N, N, J, J, J announce DBAU, DBBV, DBNA and DBAN or DBAA, and neither DBBT nor
  // DBZU.
  if (long_form)
    r.put(216, "AAG00000000000000000000000000001").put(348, "JNNJJJ");
  else
    r.put(217, "JNNJJJ");
  // Only version 04 sets byte 354, to "N"; version 05 leaves it as built.
  if (d.version == 4) r.put(354, "N");
  return r;
}

Rec aag_dbau(const DserDates& d) {
  const std::string y = year_of(d);
  // The DBAU is 202 bytes from version 04 and 93 before it.
  Rec r(d.version >= 4 ? 202 : 93);
  r.put(0, "DBAU")
      .put(4, "0")
      .put(5, y + "0102")
      .put(13, y + "0113")
      .put(21, "0")
      .put(22, "000300000")
      .put(31, "1")
      .put(32, "N")
      .put(33, "00080")
      .put(38, "3")
      .put(39, "4000")
      .put(43, "0800")
      .put(47, "000250000")
      .put(56, "000050000")
      .put(65, "08000")
      .put(70, "000200000")
      .put(79, "0")
      .put(80, "N")
      .put(85, y + "0101");
  if (d.version == 1) r.put(81, "0000");
  if (d.version >= 4) r.put(93, "000000000");
  if (d.version == 5) r.put(102, "000010000");
  return r;
}

Rec aag_dbbt(const DserDates& d) {
  const std::string y = year_of(d);
  // Version 01 writes a date at 22 into its 63 bytes; later versions write the expected birth at
  // 63, just past that length.
  Rec r(d.version >= 4 ? 180 : (d.version == 1 ? 63 : 71));
  r.put(0, "DBBT")
      .put(4, "0")
      .put(5, y + "0102")
      .put(13, y + "0131")
      .put(21, "0")
      .put(30, "000250000")
      .put(39, "000050000")
      .put(48, "10000")
      .put(53, "000300000")
      .put(62, "1");
  if (d.version == 1)
    r.put(22, y + "0101");
  else
    r.put(63, y + "0615");
  if (d.version >= 4) r.put(71, "000000000");
  if (d.version == 5) r.put(80, "000010000");
  return r;
}

Rec aag_dbzu(const DserDates& d) {
  const std::string y = year_of(d);
  // The protection period starts 1 December of the year before: creation year 2019 gives
  // "20181201".
  const std::string before = std::to_string(std::stoi(y) - 1);
  Rec r(d.version >= 4 ? 191 : (d.version == 1 ? 83 : 91));
  r.put(0, "DBZU")
      .put(4, "0")
      .put(5, y + "0102")
      .put(13, y + "0131")
      .put(21, "0")
      .put(22, before + "1201")
      .put(30, y + "0331")
      .put(38, "000300000")
      .put(47, "000006500")
      .put(56, "000200000")
      .put(65, "000150000")
      .put(74, "000000000");
  // From version 02 the expected birth lands at 83, just past version 01's 83 bytes.
  if (d.version >= 2) r.put(83, y + "0201");
  return r;
}

Rec aag_claim_dbbv(const DserDates& d) {
  Rec r = aag_dbbv();
  // Versions 01 and 02 add the account number at 11 and the bank code at 21 to the shared bank
  // block.
  if (d.version <= 2) r.put(11, "0532013000").put(21, "37040044");
  return r;
}

Rec aag_claim(const Rec& fixed, const char* timestamp) {
  // The version and creation stamp are read back from the fixed part, so an edited fixed part gets
  // blocks of its own version and year; d points into created, which must outlive it.
  const std::string created = fixed.at(41, 20);
  const DserDates d{std::stoi(fixed.at(39, 2)), timestamp, created.c_str()};
  const int m = d.version >= 4 ? 348 : 217;
  // Only "J" announces a block; any other byte, a blank included, appends nothing.
  const auto marked = [&](int i) { return fixed.at(m + i, 1) == "J"; };
  Rec r = fixed;
  if (marked(0)) r.append(aag_dbau(d));
  if (marked(1)) r.append(aag_dbbt(d));
  if (marked(2)) r.append(aag_dbzu(d));
  if (marked(3)) r.append(aag_claim_dbbv(d));
  if (marked(4)) r.append(aag_dbna());
  // The first eight timestamp characters are compared as a string: before 20130101 gives DBAN,
  // from then DBAA.
  if (marked(5)) r.append(std::string(timestamp, 8) < "20130101" ? aag_dban() : aag_dbaa());
  // Byte 354 is read as a DBBF marker in version 04 only.
  if (d.version == 4 && fixed.at(354, 1) == "J") r.append(aag_dbbf());
  return r;
}

Rec aag_dser(const DserDates& d) { return aag_claim(aag_dser_fixed(d), d.timestamp); }

// The blocks are appended directly rather than through aag_claim, so they follow no marker: DBAU,
// DBBV, DBNA and DBAA in that order.
Rec aag_dser_nine_errors() {
  return aag_dser_fixed(kDserV05)
      .put(4, "AAGEX")
      .put(32, "X")
      .put(41, "20190230080000000000")
      .put(62, "1")
      .put(83, "12345678")
      .put(199, "X")
      .append(with(with(aag_dbau(kDserV05), 13, "20190101"), 32, "X"))
      .append(aag_claim_dbbv(kDserV05))
      .append(with(aag_dbna(), 4, std::string(30, ' ')))
      .append(aag_dbaa());
}

CheckResult run_aag_dser(const Rec& rec, const char* timestamp, int flags, int kind,
                         std::optional<int> length, const char* summary) {
  // run_aag_record takes the kind before the timestamp, the reverse of this function's own
  // argument order.
  return run_aag_record(tvr_dtval_aag_dser, rec, kind, timestamp, flags, length, summary);
}

}  // namespace tvr::testkit
