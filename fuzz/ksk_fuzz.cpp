// libFuzzer harness of the KSK record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the four
// KSK exports on the bytes, the DSKS check also with the negated length.
// Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is
// given (its seeds are fuzz/ksk_corpus/).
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
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "insured/ksk/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kKsk{kExports, tvr_dtval_ksk_dsks};

// The raw bytes as a record of every KSK record type.
void fuzz_ksk_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kKsk); }

// ---- valid records to patch ----------------------------------------------------

constexpr const char* kKskDate = "20160115120000";

// The blocks: DBSA of a DSKS, DBMK of a DSMK, and the name and address.
std::string person_blocks() {
  return make_block(125, {{0, "DBNAClausen"}, {34, "Carl"}}) +
         make_block(133, {{0, "DBAND  10115"}, {17, "Berlin"}, {51, "Hauptstrasse"}, {84, "1"}});
}
std::string dsks() {
  return make_block(190, {{0, "DSKSMVKSK28180427"},
                          {24, "12345671"},
                          {39, "0120160110080000000000"},
                          {61, "0065170839J003"},
                          {170, "JJJ"}}) +
         "DBSAJ12016010100000000" + person_blocks();
}
std::string dsmk() {
  return make_block(220, {{0, "DSMKMVKSK28180427"},
                          {24, "12345671"},
                          {39, "0120160110080000000000"},
                          {61, "0012345671"},
                          {78, "65170839J0031965031501085914"},
                          {153, "12345671"},
                          {217, "JJJ"}}) +
         "DBMKJ00000000000100000000002201601012016013131JWJN2016010120160131" + std::string(20, ' ') +
         person_blocks();
}

// A template with the SenderKind it is valid with (at the processing date
// 20160115, RecordFlags 0).
struct KskTemplate {
  std::string record;
  int sender_kind;
};

const KskTemplate& ksk_template(int which) {
  static const KskTemplate kTemplates[] = {
      {tvr::fuzzkit::header_record("KSMNK", "28180427", "98094032", "20160110000001"), 65},
      {tvr::fuzzkit::header_record("KVMNK", "98094032", "01085914", "20160110000001"), 66},
      {dsks(), 65},
      {dsmk(), 65},
      {make_block(63, {{0, "NCSZKSMNK28180427"}, {24, "98094032"}, {39, "20160110000001"}, {53, "0000000201"}}),
       65},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ of the fund and of a health insurer, a DSKS and a
// DSMK with their three blocks, the NCSZ. On every other input the call
// takes the template's SenderKind and processing date, RecordFlags 0 and the
// fund's header summary, so that the walk reaches deep into the chain.
void fuzz_ksk_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const KskTemplate& t = ksk_template(variant);
  static const std::string kSummary =
      tvr::fuzzkit::header_record("KSMNK", "28180427", "98094032", "20160110000001").substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = kKskDate;
    p.flags = 0;
    p.charset = 1;
  }
  tvr::fuzzkit::run_patched(in, kKsk, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"KSK record checks", fuzz_ksk_records},
    {"KSK records, patched", fuzz_ksk_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
