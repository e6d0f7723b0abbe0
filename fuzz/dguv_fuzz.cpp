// libFuzzer harness of the DGUV record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the six
// DGUV exports on the bytes, the communication record also with the negated
// length. Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files
// it is given (its seeds are fuzz/dguv_corpus/).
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
using tvr::fuzzkit::make_block;
using tvr::fuzzkit::put;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "audit/dguv/exports.def"
#include "export_rows.inc"
};
// The communication record writes its full length back even for a negative
// given length: the negated run takes it.
constexpr ExportSet kDguv{kExports, tvr_dtval_dguv_dsko};

// The raw bytes as a record of every DGUV record type.
void fuzz_dguv_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kDguv); }

// ---- valid records to patch ----------------------------------------------------

// A header of the marker from the sender to the receiver.
std::string vosz(const char* vfmm, const char* sender, const char* receiver) {
  return tvr::fuzzkit::header_record(vfmm, sender, receiver, "20190601000001");
}

// A communication record of version 04 naming the procedure.
std::string dsko(const char* verfahren, const char* sender, const char* receiver) {
  std::string r = tvr::fuzzkit::communication_record("DSKO", "04", "20190601080000000000", "");
  put(r, 4, verfahren);
  put(r, 9, sender);
  put(r, 24, receiver);
  put(r, 78, "LOHN001MOD00001");
  return r;
}

// The data centre's communication record returned with two DBFE blocks.
std::string returned_dsko() {
  std::string record = dsko("UVELN", "95783331", "12345671");
  const std::string dbfe = make_block(76, {{0, "DBFEDSKO052 DATUM-ERSTELLUNG: Datum ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

std::string ncsz(const char* vfmm, const char* sender, const char* receiver) {
  std::string r(63, ' ');
  put(r, 0, "NCSZ");
  put(r, 4, vfmm);
  put(r, 9, sender);
  put(r, 24, receiver);
  put(r, 39, "2019060100000100000001");
  put(r, 61, "01");
  return r;
}

// The head and member fields of an employer's report (DSLN, DSAS), the
// member fields from `member` on, both blocks announced.
std::string report(std::size_t length, const char* kennung, const char* verfahren, std::size_t member) {
  std::string r(length, ' ');
  put(r, 0, kennung);
  put(r, 4, verfahren);
  put(r, 9, "12345671");
  put(r, 24, "95783331");
  put(r, 39, "01000120190601080000000000");
  put(r, member, "J00");
  put(r, member + 103, "LOHN001MOD00001DS-2019-000001");
  put(r, member + 150, "VG-2019-000001");
  put(r, member + 182, "N");
  put(r, member + 215, "1");
  put(r, member + 316, "01064065");
  put(r, member + 331, "123456");
  put(r, member + 351, "12345001201812345671");
  put(r, member + 378, "12345671");
  put(r, member + 393, "J");
  return r;
}

// The blocks both reports announce: a DBAP, a DBFU of two entries.
std::string dbap_and_dbfu() {
  std::string entry(73, ' ');
  put(entry, 72, "1");
  return make_block(321, {{0, "DBAP"}, {5, "Erika Muster"}, {35, "030 1234567"}, {145, "Musterfirma GmbH"},
                          {235, "10115"}, {245, "Berlin"}}) +
         make_block(20, {{0, "DBFU2"}}) + entry + entry;
}

// A wage statement with two wage groups and both blocks.
std::string dsln() {
  std::string r = report(494, "DSLN", "UVELN", 85);
  put(r, 479, "UV01   00001202");
  const std::string group = make_block(59, {{0, "01064065"}, {15, "0100"}, {23, "000000012345600"},
                                            {38, "000000000002000"}, {53, "000012"}});
  return r + group + group + dbap_and_dbfu();
}

// A master-data request with both blocks.
std::string dsas() {
  std::string r = report(463, "DSAS", "UVSDD", 65);
  put(r, 459, "UV10");
  return r + dbap_and_dbfu();
}

// A template with the SenderKind, RecordFlags and header summary it is valid
// with (the processing date is 20190615 for all).
struct DguvTemplate {
  std::string record;
  int sender_kind;
  int flags;
  std::string summary;
};

const DguvTemplate& dguv_template(int which) {
  static const std::string kEmployerSummary = vosz("UNUVL", "12345671", "95783331").substr(4, 49);
  static const std::string kRequestSummary = vosz("UNUVS", "12345671", "95783331").substr(4, 49);
  static const std::string kAnswerSummary = vosz("UVTUN", "95783331", "12345671").substr(4, 49);
  static const DguvTemplate kTemplates[] = {
      {vosz("UNUVL", "12345671", "95783331"), 77, 0, kEmployerSummary},
      {vosz("UNUVS", "12345671", "95783331"), 75, 0, kRequestSummary},
      {vosz("UVTUN", "95783331", "12345671"), 76, 0, kAnswerSummary},
      {dsko("UVELN", "12345671", "95783331"), 77, 0, kEmployerSummary},
      {dsko("UVSDD", "12345671", "95783331"), 75, TVR_FLAG_SHORT, kRequestSummary},
      {returned_dsko(), 76, TVR_FLAG_LONG, kAnswerSummary},
      {ncsz("UNUVL", "12345671", "95783331"), 77, 0, kEmployerSummary},
      {dsln(), 77, 0, kEmployerSummary},
      {dsas(), 75, 0, kRequestSummary},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the header of each kind of file, the communication record of
// each and a returned one with DBFE blocks, a trailer, a wage statement with
// its groups and both blocks, a master-data request with both blocks. On every other input
// the call takes the template's SenderKind, processing date and RecordFlags,
// so that the checks behind the head are reached.
void fuzz_dguv_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const DguvTemplate& t = dguv_template(variant);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = "20190615120000";
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kDguv, p, t.record, p.with_summary ? t.summary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"DGUV record checks", fuzz_dguv_records},
    {"DGUV records, patched", fuzz_dguv_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
