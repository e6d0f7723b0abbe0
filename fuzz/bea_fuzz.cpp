// libFuzzer harness of the BEA record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. The first two targets run
// the four BEA exports on the bytes (the DSBE check also with the negated
// length), raw and as patched valid records; a third runs the DSBE's block
// checks on a patched block. Built without libFuzzer (TVR_FUZZ_REPLAY) it
// replays the input files it is given (its seeds are fuzz/bea_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "employer/bea/bea.h"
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
#define TVR_FUZZ_EXPORT_LIST "employer/bea/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kBea{kExports, tvr_dtval_bea_dsbe};

// The raw bytes as a record of every BEA record type.
void fuzz_bea_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kBea); }

// ---- valid records to patch ----------------------------------------------------

// An employer's header to the DASBV, created on 20170610.
std::string vosz() { return tvr::fuzzkit::header_record("AGBVB", "12345671", "17625773", "20170610000001"); }

// The communication record to the DASBV of version 04, or of version 02
// with its confirmation fields.
std::string dsko(const char* version, const char* created) {
  std::string r = tvr::fuzzkit::communication_record("DSKOBVBEI12345671", version, created, "NK");
  put(r, 24, "17625773");
  return r;
}

// A returned communication record: FEHLER-KENNZ and FEHLER-ANZAHL 1 and one
// DBFE block behind it.
std::string returned_dsko() {
  std::string r = dsko("04", "20170610080000000000");
  put(r, 61, "11");
  return r + make_block(76, {{0, "DBFEDSKO042 VERSIONS-NR unzulaessig"}});
}

std::string ncsz() {
  return make_block(63, {{0, "NCSZAGBVB12345671"}, {24, "17625773"}, {39, "20170610000001"}, {53, "00000002"},
                         {61, "01"}});
}

// The body of a notification for May 2017 processed in June 2017 (or the
// months given), with DBMI and DBHB announced.
std::string body(const char* months) {
  return make_block(312, {{0, "Muster GmbH"}, {132, "90402Nuernberg"}, {191, "12345671"}, {221, "66040483"},
                          {236, "12340012"}, {253, months}, {265, "G+30+003500000+000350000+000000001+00052500JJ"}});
}

std::string dbmi_and_dbhb() {
  return make_block(153, {{0, "DBMIPERS-0001"}, {24, "Mustermann"}, {54, "Erika"}, {144, "W19650412"}}) +
         "DBHB+00012000";
}

// A notification of version 02 in the 447-byte layout with DBMI and DBHB.
std::string dsbe() {
  return make_block(135, {{0, "DSBE020101BVBEI12345671"}, {30, "66040483"}, {45, "20170610080000000000"},
                          {65, "00N"}, {68, "PROG001MOD00001DS-1"}, {115, "00000000000000000000"}}) +
         body("201705201706") + dbmi_and_dbhb();
}

// The DASBV's returned notification: a DBFE block and a DBBF of two entries
// behind DBMI and DBHB.
std::string returned_dsbe() {
  std::string r = dsbe();
  put(r, 65, "11J");
  return r + make_block(76, {{0, "DBFEDSBE115 NAME-ARBEITGEBER nicht gefuellt"}}) +
         make_block(92 + 2 * 72, {{0, "DBBF2"}});
}

// A notification in the 377-byte layout (before 20160101).
std::string dsbe_377() {
  return make_block(65, {{0, "DSBEBVBEI12345671"}, {24, "66040483"}, {39, "0101"}, {43, "20151105080000000000"},
                         {63, "00"}}) +
         body("201510201511") + dbmi_and_dbhb();
}

// A template with the SenderKind, processing date and RecordFlags it is
// valid with.
struct BeaTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

const BeaTemplate& bea_template(int which) {
  using tvr::bea::kFromDasbv;
  using tvr::bea::kToDasbv;
  static const BeaTemplate kTemplates[] = {
      {vosz(), kToDasbv, "20170615120000", 0},
      {dsko("04", "20170610080000000000"), kToDasbv, "20170615120000", 0},
      {dsko("02", "20151110080000000000"), kToDasbv, "20151115120000", 0},
      {returned_dsko(), kFromDasbv, "20170615120000", TVR_FLAG_LONG},
      {ncsz(), kToDasbv, "20170615120000", 0},
      {dsbe(), kToDasbv, "20170615120000", 0},
      {returned_dsbe(), kFromDasbv, "20170615120000", 0},
      {dsbe_377(), kToDasbv, "20151110120000", 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ, the DSKO of versions 04 and 02 and a returned one
// with a DBFE block, the NCSZ, the DSBE of version 02, a returned one with a
// DBFE block and a DBBF, and the 377-byte DSBE. On every other input the
// call takes the template's SenderKind, processing date and RecordFlags,
// with the employer's header summary.
void fuzz_bea_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const BeaTemplate& t = bea_template(variant);
  static const std::string kSummary = vosz().substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kBea, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

// ---- the DSBE's blocks ------------------------------------------------------------

// A block check of the DSBE on a patched block, chosen by the variant (DBMI,
// DBHB, DBBF), with a processing date on either side of 20150601, a
// MELDEVORGANG "G" or "K" and a remaining count up to the bytes given.
void fuzz_bea_blocks(Input in, int variant) {
  const CallParams p = take_call_params(in);
  static const std::string kBlocks[] = {dbmi_and_dbhb().substr(0, 153), "DBHB+00012000",
                                        make_block(92, {{0, "DBBF2"}})};
  std::string block = kBlocks[static_cast<std::size_t>(variant) % std::size(kBlocks)];
  const int patches = in.take() % 8;
  for (int i = 0; i < patches; ++i) {
    const std::size_t at = in.take() % block.size();
    block[at] = static_cast<char>(in.take());
  }
  const int date = in.take() % 2 == 0 ? 20150531 : 20170615;
  const char meldevorgang = in.take() % 2 == 0 ? 'G' : 'K';
  const int cut = in.take() % 32;
  const int remaining = static_cast<int>(block.size()) - cut;
  auto bytes = tvr::fuzzkit::exact_copy(block.data(), static_cast<int>(block.size()));
  tvr::CheckState st{};
  st.charset = p.charset;
  st.flags = p.flags;
  int count = 0;
  switch (variant % 3) {
    case 0: tvr::bea::check_bea_dbmi(st, bytes.get(), remaining, date); break;
    case 1: tvr::bea::check_bea_dbhb(st, bytes.get(), remaining, meldevorgang); break;
    default: tvr::bea::check_bea_dbbf(st, bytes.get(), remaining, p.sender_kind, date, &count); break;
  }
}

constexpr Target kTargets[] = {
    {"BEA record checks", fuzz_bea_records},
    {"BEA records, patched", fuzz_bea_patched},
    {"BEA DSBE blocks", fuzz_bea_blocks},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
