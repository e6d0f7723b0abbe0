// Throughput of the DEUEV record checks: records per second for a valid DSME
// (fixed part, DBME, DBNA, DBGB, DBAN), a faulty one, a valid and a faulty
// DSAE, DSBD, DSKK, DSQU and DSVV, and the frame records.
#include <benchmark/benchmark.h>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check, int sender_kind = 3) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, "20190615120000"));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_DsmeValid(benchmark::State& state) { run(state, tvr::testkit::dsme_v04(), tvr_dtval_dua_dsme); }

// Nine errors spread over the fixed part and the blocks: the copy-out of all
// nine entries is part of the cost.
void BM_DsmeFaulty(benchmark::State& state) { run(state, tvr::testkit::dsme_v04_nine_errors(), tvr_dtval_dua_dsme); }

// The accident insurance's annual report (GD 92) with nine DBUV entries.
void BM_DsmeNineUvEntries(benchmark::State& state) { run(state, tvr::testkit::dsme_gd92(9), tvr_dtval_dua_dsme); }

// The largest valid DSME: a health insurer's registration with DBME, DBNA,
// DBAN, DBKS and the former report's data (DBBM), 1795 bytes.
void BM_DsmeLargestValid(benchmark::State& state) { run(state, tvr::testkit::dsme_with_dbbm(), tvr_dtval_dua_dsme, 4); }

void BM_DskoValid(benchmark::State& state) {
  const Rec rec = Rec(415)
                      .put(0, "DSKODEUEV12345671").put(24, "66667777").put(39, "0420190601080000000000")
                      .put(61, "0012345671").put(93, "Musterfirma").put(183, "10115").put(193, "Berlin")
                      .put(269, "WErika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
  run(state, rec, tvr_dtval_dua_dsko);
}

// A health insurer's (SenderKind 7) period of benefits with its DBEZ.
Rec dsae_dbez() {
  return Rec(190)
      .put(0, "DSAEDEUEV12345671").put(24, "66667777").put(39, "0120190601080000000000")
      .put(61, "0065150785M5130A12345671").put(170, "NJ")
      .append("DBEZN0102" "20190101" "20190331" "E" "003000" "0000000" "W" "N");
}

void BM_DsaeValid(benchmark::State& state) { run(state, dsae_dbez(), tvr_dtval_dua_dsae, 7); }

// Nine errors over the fixed part and the block.
void BM_DsaeFaulty(benchmark::State& state) {
  Rec rec = dsae_dbez().put(35, "X").put(41, "20190616").put(63, "65150785M514").put(75, "BA").put(180, "9");
  rec.put(186, "1X").put(195, "08").put(216, "999999").put(229, "X");
  run(state, rec, tvr_dtval_dua_dsae, 7);
}

// A health insurer's (SenderKind 6) establishment report of version 02 with
// both its blocks: a differing address (DBKA) and the participation duties
// (DBTN).
Rec dsbd_dbka_dbtn() {
  Rec dbtn = Rec(108).put(0, "DBTN");
  for (int at : {4, 36, 68}) dbtn.put(at, "J201901012019020112345671");
  return Rec(541)
      .put(0, "DSBDBTRKV12345671").put(24, "66667777").put(39, "022019060108000000000000")
      .put(63, "12345671").put(104, "03").put(111, "Muster Bau GmbH").put(201, "10115").put(211, "Berlin")
      .put(245, "Hauptstrasse").put(278, "12a").put(307, "A").put(323, "M").put(394, "info@muster-bau.de")
      .put(534, "JJ")
      .append(Rec(208).put(0, "DBKAMuster Bau Lager").put(94, "20095").put(104, "Hamburg")
                  .put(138, "Jungfernstieg").put(171, "7"))
      .append(dbtn);
}

void BM_DsbdValid(benchmark::State& state) { run(state, dsbd_dbka_dbtn(), tvr_dtval_dua_dsbd, 6); }

// Nine errors over the fixed part and both blocks.
void BM_DsbdFaulty(benchmark::State& state) {
  Rec rec = dsbd_dbka_dbtn().put(41, "20190616").put(104, "19").put(211, "Ber#lin").put(245, "a           ");
  rec.put(307, "X").put(541 + 104, "H      ").put(541 + 138, "(Stieg)").put(749 + 5, "20190616").put(749 + 21, "0");
  run(state, rec, tvr_dtval_dua_dsbd, 6);
}

// A health insurer's (SenderKind 4) version 01 with all seven blocks.
Rec dskk_v01() {
  return Rec(190)
      .put(0, "DSKKDEUEV12345671").put(24, "66667777").put(39, "0120190601080000000000")
      .put(61, "0065150785M51310").put(112, "12345671").put(165, "01").put(170, "JJJJJJJ")
      .append("DBMMN1" "20190101" "00000000")
      .append("DBMSN1" "20190101" "00000000")
      .append(Rec(95).put(0, "DBGZN1" "000100" "000000" "15" "    " "20190101" "00000000"))
      .append(Rec(95).put(0, "DBBGN" "0000100" "0000200" "0000300" "0000400" "0000500" "0000600"
                             "20190101" "00000000" "W15"))
      .append(tvr::testkit::dbna()).append(tvr::testkit::dbgb()).append(tvr::testkit::dban());
}

void BM_DskkValid(benchmark::State& state) { run(state, dskk_v01(), tvr_dtval_dua_dskk, 4); }

// Nine errors over the fixed part and the blocks DBMM, DBGZ and DBBG.
void BM_DskkFaulty(benchmark::State& state) {
  Rec rec = dskk_v01().put(41, "20190616").put(63, "4A150785M513").put(165, "05");
  rec.put(190 + 20, "X").put(190 + 44 + 18, "31").put(190 + 139 + 5, "000010X").put(190 + 139 + 63, "X");
  run(state, rec, tvr_dtval_dua_dskk, 4);
}

// A health insurer's (SenderKind 7) acknowledgement with DBQD, DBQK and DBQV.
Rec dsqu() {
  Rec rec = Rec(190).put(0, "DSQU").put(9, "12345671").put(24, "66667777").put(39, "0120190601080000000000")
                .put(61, "0001").put(170, "JJJ");
  for (const char* head : {"DBQDDEUEV", "DBQKKVDR ", "DBQVKVNR "})
    rec.append(Rec(63).put(0, head).put(9, "20190601" "20190531" "000001" "00000005" "00000004" "00000001"
                                           "00000002"));
  return rec;
}

void BM_DsquValid(benchmark::State& state) { run(state, dsqu(), tvr_dtval_dua_dsqu, 7); }

// Nine errors over the fixed part and the three blocks.
void BM_DsquFaulty(benchmark::State& state) {
  Rec rec = dsqu().put(4, "X").put(41, "20190616").put(63, "  ").put(100, "X").put(180, "X");
  rec.put(190 + 9, "X").put(253 + 4, "KVNR").put(253 + 31, "X").put(316 + 55, "X");
  run(state, rec, tvr_dtval_dua_dsqu, 7);
}

// An employer's (SenderKind 15) DSVV with DBNA, DBGB and DBAN.
Rec dsvv() {
  return Rec(200)
      .put(0, "DSVVDEUEV12345671").put(24, "66667777").put(39, "012019060108000000000000").put(75, "0")
      .put(77, "12345671").put(92, "AZ-4711/2019").put(112, "DS.0815-A").put(171, "JJJ")
      .append(tvr::testkit::dbna()).append(tvr::testkit::dbgb()).append(tvr::testkit::dban());
}

void BM_DsvvValid(benchmark::State& state) { run(state, dsvv(), tvr_dtval_dua_dsvv, 15); }

// Nine errors over the fixed part and the person blocks.
void BM_DsvvFaulty(benchmark::State& state) {
  Rec rec = dsvv().put(41, "20190616").put(63, "65150785M012").put(75, "1X").put(92, "AZ*").put(146, "2");
  rec.put(200 + 4, "          ").put(325 + 74, "1985071X").put(442 + 7, "1011X");
  run(state, rec, tvr_dtval_dua_dsvv, 15);
}

BENCHMARK(BM_DsmeValid);
BENCHMARK(BM_DsmeFaulty);
BENCHMARK(BM_DsmeNineUvEntries);
BENCHMARK(BM_DsmeLargestValid);
BENCHMARK(BM_DsaeValid);
BENCHMARK(BM_DsaeFaulty);
BENCHMARK(BM_DsbdValid);
BENCHMARK(BM_DsbdFaulty);
BENCHMARK(BM_DskkValid);
BENCHMARK(BM_DskkFaulty);
BENCHMARK(BM_DsquValid);
BENCHMARK(BM_DsquFaulty);
BENCHMARK(BM_DsvvValid);
BENCHMARK(BM_DsvvFaulty);
BENCHMARK(BM_DskoValid);

}  // namespace
