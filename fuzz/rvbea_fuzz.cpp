// libFuzzer harness of the RV-BEA record checks: the first input byte chooses
// a target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. The raw-bytes target runs
// the six RV-BEA exports on the bytes, the DXEB check also with the negated
// length; the patched target runs them on a valid record (among them a DXRR
// with two registrations, a DXAR with value names and months and a DXEB with
// a hindrance month and a month of values) with the fuzzer's bytes put into
// it. Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it
// is given (its seeds are fuzz/rvbea_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::CallParams;
using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::put;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "certificates/rvbea/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kRvbea{kExports, tvr_dtval_rvbea_dxeb};

// The raw bytes as a record of every RV-BEA record type.
void fuzz_rvbea_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kRvbea); }

// ---- valid records to patch ----------------------------------------------------

std::string vosx(const char* marker, const char* sender, const char* receiver) {
  std::string r(171, ' ');
  put(r, 0, "VOSX010000");
  put(r, 10, marker);
  put(r, 15, sender);
  put(r, 30, receiver);
  put(r, 45, "20190615103000000000000001");
  return r;
}

std::string dxko() {
  std::string r(442, ' ');
  put(r, 0, "DXKO010000");
  put(r, 25, "Musterfirma GmbH");
  put(r, 115, "10115");
  put(r, 125, "Berlin");
  put(r, 159, "Hauptstrasse");
  put(r, 192, "1");
  put(r, 201, "WErika Mustermann");
  put(r, 232, "030 123456");
  put(r, 272, "erika.mustermann@example.de");
  return r;
}

// A registration with two entries (436 bytes).
std::string dxrr() {
  std::string r(436, ' ');
  put(r, 0, "DXRR010000REGISTRIERUNG-0001");
  put(r, 42, "12345671");
  put(r, 57, "12345671");
  put(r, 72, "02");
  put(r, 74, "rvBEA");
  put(r, 89, "GML57");
  put(r, 104, "J");
  put(r, 205, "rvBEA");
  put(r, 220, "BESCH");
  put(r, 235, "J");
  return r;
}

// The head DXAR and DXEB share (bytes 0-156).
std::string request_head(const char* kennung, std::size_t length) {
  std::string r(length, ' ');
  put(r, 0, kennung);
  put(r, 4, "010100ANFRAGE-2019-0001");
  put(r, 42, "12345671");
  put(r, 57, "12345671");
  put(r, 72, "BEZUG-0001");
  put(r, 104, "15070649C103AZ-4711/2019");
  put(r, 136, "GML57");
  put(r, 151, "010000");
  return r;
}

// A request of two value names for three months (818 bytes).
std::string dxar() {
  std::string r = request_head("DXAR", 818);
  put(r, 157, "002EBV-BRUTTO");
  put(r, 175, "EBV-NETTO");
  put(r, 190, "03");
  put(r, 192, "201801");
  put(r, 298, "201802");
  put(r, 404, "201803");
  put(r, 510, "Rentenversicherung Muster");
  return r;
}

// A certificate of a hindrance month and a month of two named values (1343 bytes).
std::string dxeb() {
  std::string r = request_head("DXEB", 1343);
  put(r, 157, "0002201805" "11" "000");
  put(r, 672, "201806" "00" "002");
  put(r, 683, "EBV-BRUTTO");
  put(r, 698, "000000000250000");
  put(r, 713, "EBV-NETTO");
  put(r, 728, "000000000180000");
  return r;
}

const std::string& rvbea_template(int which) {
  static const std::string kTemplates[] = {
      vosx("ARV", "12345671", "66667777"),
      vosx("RVA", "66667777", "12345671"),
      dxko(),
      dxrr(),
      dxar(),
      dxeb(),
      std::string("NCSX010000000005") + std::string(100, ' '),
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind; on
// most inputs with a processing date and SenderKind the records are valid for,
// so the rules behind the head are reached.
void fuzz_rvbea_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const std::uint8_t choice = in.take();
  if (choice % 4 != 0) p.timestamp = "20190615120000";
  if (choice % 8 < 6) p.sender_kind = choice % 2 == 0 ? 78 : 79;
  tvr::fuzzkit::run_patched(in, kRvbea, p, rvbea_template(variant), nullptr);
}

constexpr Target kTargets[] = {
    {"RV-BEA record checks", fuzz_rvbea_records},
    {"RV-BEA records, patched", fuzz_rvbea_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
