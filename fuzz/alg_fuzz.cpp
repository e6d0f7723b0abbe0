// libFuzzer harness of the ALG record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. The first two targets run
// the six ALG exports on the bytes (the DSAB check also with the negated
// length), raw and as patched valid records; a third runs the certificates'
// block checks on a patched block. Built without libFuzzer (TVR_FUZZ_REPLAY)
// it replays the input files it is given (its seeds are fuzz/alg_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "employer/alg/alg.h"
#include "employer/alg/certificate_records.h"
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
#define TVR_FUZZ_EXPORT_LIST "employer/alg/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kAlg{kExports, tvr_dtval_alg_dsab};

// The raw bytes as a record of every ALG record type.
void fuzz_alg_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kAlg); }

// ---- valid records to patch ----------------------------------------------------

// An employer's header to the agency, created on 20160210.
std::string vosz() { return tvr::fuzzkit::header_record("AGTBA", "12345671", "76665732", "20160210000001"); }

// The communication record to the agency of version 04, or of version 02
// with its confirmation fields.
std::string dsko(const char* version) {
  std::string r = tvr::fuzzkit::communication_record("DSKOALG  12345671", version, "20160110080000000000", "JK");
  put(r, 24, "76665732");
  return r;
}

// A returned communication record: FEHLER-KENNZ and FEHLER-ANZAHL 1 and one
// DBFE block behind it.
std::string returned_dsko() {
  std::string r = dsko("04");
  put(r, 61, "11");
  return r + make_block(76, {{0, "DBFEDSKO042 VERSIONS-NR unzulaessig"}});
}

std::string ncsz() {
  return make_block(63, {{0, "NCSZAGTBA12345671"}, {24, "76665732"}, {39, "20160210000001"}, {53, "00000001"},
                         {61, "01"}});
}

// A certificate of the length of its layout, its identifier in front.
std::string certificate(const char* kennung, std::size_t length) { return make_block(length, {{0, kennung}}); }

// A template with the SenderKind, processing date and RecordFlags it is
// valid with.
struct AlgTemplate {
  std::string record;
  const char* timestamp;
  int flags;
};

const AlgTemplate& alg_template(int which) {
  static const AlgTemplate kTemplates[] = {
      {vosz(), "20160215120000", 0},
      {dsko("04"), "20160215120000", 0},
      {dsko("02"), "20160115120000", 0},
      {returned_dsko(), "20160215120000", TVR_FLAG_LONG},
      {ncsz(), "20160215120000", 0},
      {certificate("DSAB02ALG  ", 177), "20160115120000", 0},
      {certificate("DSEU01", 171), "20141215120000", 0},
      {certificate("DSNE03ALG  ", 168), "20160215120000", 0},
      // A valid DSAB of the layout from 20150101 with its blocks (the record
      // kit's), which takes the patches down to its walk and entries.
      {tvr::testkit::alg_dsab().str(), tvr::testkit::kAlgDate, 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ, the DSKO of versions 04 and 02 and a returned one
// with a DBFE block, the NCSZ, the three certificates' fixed parts and a
// valid DSAB with its blocks. On every other
// input the call takes SenderKind 67 and the template's processing date and
// RecordFlags, with the employer's header summary.
void fuzz_alg_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const AlgTemplate& t = alg_template(variant);
  static const std::string kSummary = vosz().substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = tvr::alg::kAgtba;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kAlg, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

// ---- the certificates' blocks ----------------------------------------------------

using BlockCheck = int (*)(tvr::CheckState&, const char*, int, tvr::alg::CertificateContext&) noexcept;

// The person blocks take the context read-only.
template <int (*Check)(tvr::CheckState&, const char*, int, const tvr::alg::CertificateContext&) noexcept>
int person_block(tvr::CheckState& st, const char* block, int remaining, tvr::alg::CertificateContext& c) noexcept {
  return Check(st, block, remaining, c);
}

struct BlockTemplate {
  std::string block;
  BlockCheck check;
};

const BlockTemplate& block_template(int which) {
  using namespace tvr::alg;
  static const BlockTemplate kBlocks[] = {
      {make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}}), person_block<check_alg_dbna>},
      {make_block(133, {{0, "DBAND  10115"}, {17, "Berlin"}, {51, "Hauptstrasse"}, {84, "1"}}),
       person_block<check_alg_dban>},
      {make_block(533, {{0, "DBAGMuster GmbH"}, {94, "D  90402"}, {107, "Nuernberg"}, {141, "Marktplatz"},
                        {174, "7"}, {223, "Erika Beispiel"}, {343, "0911 123456"},
                        {393, "lohnbuero@muster-gmbh.de"}}),
       person_block<check_alg_dbag>},
      {make_block(51, {{0, "DBABD  90762"}, {17, "Fuerth"}}), person_block<check_alg_dbab>},
      {"DBSE10000000" "20150101", check_alg_dbse},
      {"DBSV11112014010110120140101", check_alg_dbsv},
      {"DBSA1111101N00000000011041111", check_alg_dbsa},
      {"DBSB201501011111101", check_alg_dbsb},
      {tvr::testkit::alg_dbaz().str(), check_alg_dbaz},
      {tvr::testkit::alg_dbez().str(), check_alg_dbez},
      {tvr::testkit::alg_dben().str(), check_alg_dben},
      {tvr::testkit::alg_dbee(false).str(), check_alg_dbee},
      {tvr::testkit::alg_dbfz().str(), check_alg_dbfz},
      {tvr::testkit::alg_dbha().str(), check_alg_dbha},
      {tvr::testkit::alg_dbne().str(), check_alg_dbne},
      {tvr::testkit::alg_dbnb().str(), check_alg_dbnb},
      {tvr::testkit::alg_dbhn(false).str(), check_alg_dbhn},
      {tvr::testkit::alg_dbke().str(), check_alg_dbke},
      {tvr::testkit::alg_dbku().str(), check_alg_dbku},
  };
  return kBlocks[static_cast<std::size_t>(which) % std::size(kBlocks)];
}

// A block check on a patched block, chosen by the variant, with a context of
// the input's SenderKind, record kind, begin of employment and DBNE answer,
// a processing date on either side of 20150101 (from then version 2 or 3)
// and a remaining count up to the bytes given.
void fuzz_alg_blocks(Input in, int variant) {
  const CallParams p = take_call_params(in);
  const BlockTemplate& t = block_template(variant);
  std::string block = t.block;
  const int patches = in.take() % 8;
  for (int i = 0; i < patches; ++i) {
    const std::size_t at = in.take() % block.size();
    block[at] = static_cast<char>(in.take());
  }
  tvr::alg::CertificateContext c{};
  c.sender_kind = p.sender_kind;
  c.date = in.take() % 2 == 0 ? 20141231 : 20160215;
  c.kind = static_cast<tvr::alg::RecordKind>(1 + in.take() % 3);
  c.avbeg = in.take() % 2 == 0 ? 20100101 : -1;
  c.dbne_answer = in.take() % 2;
  const int cut = in.take() % 64;
  c.version = c.date < 20150101 ? 1 : 2 + in.take() % 2;
  const int remaining = static_cast<int>(block.size()) - cut;
  auto bytes = tvr::fuzzkit::exact_copy(block.data(), static_cast<int>(block.size()));
  tvr::CheckState st{};
  st.charset = p.charset;
  st.flags = p.flags;
  t.check(st, bytes.get(), remaining, c);
}

constexpr Target kTargets[] = {
    {"ALG record checks", fuzz_alg_records},
    {"ALG records, patched", fuzz_alg_patched},
    {"ALG certificate blocks", fuzz_alg_blocks},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
