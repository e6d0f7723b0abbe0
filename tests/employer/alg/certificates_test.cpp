// The ALG certificates DSAB, DSEU and DSNE through their exports: valid
// records of both layouts, the fixed part's rules, the markers, the walk of
// the blocks with its missing and too-short codes, the DBFE blocks and the
// tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/alg/certificate_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The default SenderKind is 67, as in alg_options; expect_cases varies only the date and the
// flags.
Options at(const char* timestamp, int flags = 0, int sender_kind = 67) {
  return alg_options(timestamp, flags, sender_kind);
}

// The parts of the valid DSAB from 20150101, by name.
enum DsabPart { kFixed, kDbna, kDban, kDbag, kDbab, kDbse, kDbsa, kDbsb, kDbaz, kDben, kDbfz, kDbha, kDbke };
// The vector's order matches DsabPart, so an enum value indexes its part. Adding or moving a block
// needs both changed together.
std::vector<Rec> dsab_parts() {
  return {alg_dsab_fixed(), alg_dbna(), alg_dban(),  alg_dbag(), alg_dbab(), alg_dbse_zero_begin(), alg_dbsa(),
          alg_dbsb(),       alg_dbaz(), alg_dben(), alg_dbfz(), alg_dbha(), alg_dbke()};
}
// The valid DSAB without the part.
Rec dsab_without(DsabPart part) {
  std::vector<Rec> parts = dsab_parts();
  // The part is removed while the markers stay unchanged, so the fixed part still announces the
  // block that is now absent.
  parts.erase(parts.begin() + part);
  return alg_join(parts);
}

// The defaults (kAlgDate and flags 0) let most rows give only a label, a record and the expected
// codes.
struct RecordCase {
  const char* what;
  Rec rec;
  Codes codes;
  const char* timestamp = kAlgDate;
  int flags = 0;
};

// Each row is checked with SenderKind 67. SCOPED_TRACE names the row in any failure.
void expect_cases(RecordCheckFn fn, const std::vector<RecordCase>& cases) {
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_check(fn, c.rec, at(c.timestamp, c.flags)).codes, c.codes);
  }
}

// ---- valid records --------------------------------------------------------------------

// Every certificate of each layout passes at a processing date of its layout,
// and the length argument comes back as the fixed part plus every block.
TEST(AlgCertificates, ValidRecordsOfBothLayouts) {
  const struct {
    const char* what;
    RecordCheckFn fn;
    Rec rec;
    const char* timestamp;
  } cases[] = {
      {"DSAB", tvr_dtval_alg_dsab, alg_dsab(), kAlgDate},
      {"DSAB before 2015", tvr_dtval_alg_dsab, alg_dsab(false), kAlgDate2014},
      {"DSEU", tvr_dtval_alg_dseu, alg_dseu(), kAlgDate},
      {"DSEU before 2015", tvr_dtval_alg_dseu, alg_dseu(false), kAlgDate2014},
      {"DSNE", tvr_dtval_alg_dsne, alg_dsne(), kAlgDate},
      {"DSNE before 2015", tvr_dtval_alg_dsne, alg_dsne(false), kAlgDate2014},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_check(c.fn, c.rec, at(c.timestamp));
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    // The check writes back how many bytes it consumed, which for a valid record is all of them.
    EXPECT_EQ(r.length, c.rec.size());
  }
}

// The length of the layout is written back; fewer bytes end the check at once.
TEST(AlgCertificates, ShortRecordEndsAtOnce) {
  // 176 bytes is one short of the 177-byte fixed part. The length written back is still the
  // layout's 177, not the bytes given.
  const CheckResult r = run_check(tvr_dtval_alg_dsab, alg_dsab_fixed().resize(176), at("20150101120000"));
  EXPECT_EQ(r.codes, Codes({"DSAB910"}));
  EXPECT_EQ(r.length, 177);
}

// ---- the fixed part ---------------------------------------------------------------------

TEST(AlgCertificates, HeadFields) {
  // The rows change one field each, so each expects exactly one code. On the last two rows,
  // processing 20160215 makes February 1916 the earliest AVBEG month: 19160131 fails and 19160201
  // passes.
  const Rec dsab = alg_dsab();
  expect_cases(tvr_dtval_alg_dsab,
               {
                   {"KENNUNG", with(dsab, 0, "DSAX"), {"DSAB001"}},
                   {"VERFAHREN", with(dsab, 6, "ALG X"), {"DSAB007"}},
                   {"ABSENDERNUMMER", with(dsab, 11, "1234567X"), {"DSAB020"}},
                   {"ABSENDERNUMMER's blanks", with(dsab, 19, "X"), {"DSAB020"}},
                   {"DATUM-ERSTELLUNG letters", with(dsab, 26, "2016021X"), {"DSAB052"}},
                   {"DATUM-ERSTELLUNG no date", with(dsab, 26, "20160231"), {"DSAB052"}},
                   {"created after the processing date", with(dsab, 26, "20160216"), {"DSAB054"}},
                   {"time not valid", with(dsab, 34, "250000"), {"DSAB056"}},
                   {"later time the same day", with(dsab, 26, "20160215130000"), {"DSAB054"}},
                   {"FEHLER-KENNZ", with(dsab, 46, "1"), {"DSAB065"}},
                   {"FEHLER-ANZAHL", with(dsab, 47, "1"), {"DSAB073"}},
                   {"VSNR blank", with(dsab, 48, "            "), {"DSAB082"}},
                   {"BBNRVU", with(dsab, 60, "12345678"), {"DSAB142"}},
                   {"BBNRVU's blanks", with(dsab, 70, "X"), {"DSAB142"}},
                   {"BBNRAS given", with(dsab, 95, "12345671"), {}},
                   {"BBNRAS", with(dsab, 95, "1234567X"), {"DSAB190"}},
                   {"AVBEG no date", with(dsab, 150, "20100230"), {"DSAB012"}},
                   // The month 100 years before the processing date's is the earliest.
                   {"AVBEG 101 years ago", with(dsab, 150, "19160131"), {"DSAB014"}},
                   {"AVBEG 100 years ago", with(dsab, 150, "19160201"), {}},
               });
}

// VERSIONS-NR: "02" up to 20160131, "03" from 20160101, "01" before
// 20150101; an error ends the check.
TEST(AlgCertificates, VersionByProcessingDate) {
  const Rec dsab = alg_dsab();
  // The creation date 20141210 lies before every processing date below. Without it, the valid
  // record's 20160210 would add DSAB054 on 20151231 or 20160101.
  const Rec created_early = with(dsab, 26, "20141210");
  // The "letters" row also breaks VERFAHREN but expects only DSAB044, so the version's error ends
  // the check first. The older layout checks VERFAHREN first, giving DSAB007 before DSAB042.
  expect_cases(tvr_dtval_alg_dsab,
               {
                   {"03 on 20151231", with(created_early, 4, "03"), {"DSAB044"}, "20151231120000"},
                   {"02 on 20160201", with(dsab, 4, "02"), {"DSAB044"}, "20160201120000"},
                   {"02 on 20160131", with(created_early, 4, "02"), {}, "20160131120000"},
                   {"03 on 20160101", created_early, {}, "20160101120000"},
                   {"letters", with(dsab, 4, "0X").put(6, "ALG X"), {"DSAB044"}},
                   {"02 before 2015", with(alg_dsab(false), 24, "02").put(4, "ALG X"), {"DSAB007", "DSAB042"},
                    kAlgDate2014},
               });
}

// ---- markers and the walk ------------------------------------------------------------------

TEST(AlgCertificates, MarkersAnnounceTheBlocks) {
  const Rec dsab = alg_dsab();
  // The markers say two DBSB. The parts are kept through the first DBSB, and 19 blank bytes stand
  // in for the second, with every later block dropped.
  std::vector<Rec> two_dbsb = dsab_parts();
  two_dbsb[kFixed].put(167, "02");
  two_dbsb.resize(kDbsb + 1);
  two_dbsb.push_back(Rec(19));
  // Where a marker says no block, that block is also removed, so the walk does not meet a block it
  // was not told of.
  expect_cases(tvr_dtval_alg_dsab,
               {
                   // MMSE 00: refused, and no DBSE is expected.
                   {"MMSE 00", with(dsab_without(kDbse), 162, "00"), {"DSAB665"}},
                   {"MMNA N", with(dsab, 158, "N"), {"DSAB270", "DSAB933"}},
                   {"MMAB N", with(dsab_without(kDbab), 161, "N"), {}},
                   {"MMAB X", with(dsab_without(kDbab), 161, "X"), {"DSAB660"}},
                   {"MMSA N", with(dsab, 166, "N"), {"DSAB750", "DSAB761"}},
                   {"MMSB 02, one DBSB and 19 blanks", alg_join(two_dbsb), {"DSAB761"}},
                   {"MMSB 00", with(dsab_without(kDbsb), 167, "00"), {}},
                   {"MMAZ letters", with(dsab_without(kDbaz), 169, "0X"), {"DSAB667"}},
                   {"MMEN 00", with(dsab_without(kDben), 171, "00"), {"DSAB668"}},
                   {"MMFZ 00", with(dsab_without(kDbfz), 173, "00"), {}},
                   {"MMHA N", with(dsab_without(kDbha), 175, "N"), {}},
                   {"MMHA X", with(dsab_without(kDbha), 175, "X"), {"DSAB730"}},
                   {"MMKE N", with(dsab_without(kDbke), 176, "N"), {"DSAB740"}},
               });
}

// A missing announced block records the row's code and ends the check.
TEST(AlgCertificates, DsabMissingBlocks) {
  // Each record announces the block it lacks. DBSE, DBAZ, DBEN and the older DBSV rows expect
  // DSAB910 rather than a code of their own.
  expect_cases(tvr_dtval_alg_dsab,
               {
                   {"DBNA", dsab_without(kDbna), {"DSAB931"}},
                   {"DBAN", dsab_without(kDban), {"DSAB933"}},
                   {"DBAG", dsab_without(kDbag), {"DSAB652"}},
                   {"DBAB", dsab_without(kDbab), {"DSAB662"}},
                   {"DBSE", dsab_without(kDbse), {"DSAB910"}},
                   {"DBSA", dsab_without(kDbsa), {"DSAB751"}},
                   {"DBSB", dsab_without(kDbsb), {"DSAB761"}},
                   {"DBAZ", dsab_without(kDbaz), {"DSAB910"}},
                   {"DBEN", dsab_without(kDben), {"DSAB910"}},
                   {"DBFZ", dsab_without(kDbfz), {"DSAB672"}},
                   {"DBHA", dsab_without(kDbha), {"DSAB732"}},
                   {"DBKE", dsab_without(kDbke), {"DSAB742"}},
                   {"DBSV before 2015", alg_join({alg_dsab_fixed(false), alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(),
                                              alg_dbse_zero_begin(false), alg_dbaz()}),
                    {"DSAB910"}, kAlgDate2014},
               });
}

// The bytes left before an identifier: fewer than the row's length record
// its too-short code. Before a DBSE the DSAB asks for 19 bytes in both
// layouts: a 20-byte entry with 19 bytes left records its own length error,
// and the walk moves on by 20.
TEST(AlgCertificates, DsabTooShortBlocks) {
  std::vector<Rec> parts = dsab_parts();
  // Keeps the parts before `part`, cuts that part to `bytes` and drops everything after it. With
  // 19 bytes the DBSE is entered and checked on its own, which is where DBSE910 and DBSE040 come
  // from.
  const auto cut_at = [&](DsabPart part, int bytes) {
    std::vector<Rec> p(parts.begin(), parts.begin() + part);
    p.push_back(Rec(parts[part]).resize(bytes));
    return alg_join(p);
  };
  expect_cases(tvr_dtval_alg_dsab,
               {
                   {"DBSE with 19 bytes", cut_at(kDbse, 19), {"DBSE910", "DBSE040", "DSAB751"}},
                   {"DBSE with 18 bytes", cut_at(kDbse, 18), {"DSAB910"}},
                   {"DBSB with 18 bytes", cut_at(kDbsb, 18), {"DSAB910"}},
                   {"DBFZ with 21 bytes", cut_at(kDbfz, 21), {"DSAB910"}},
                   {"DBNA with 124 bytes", cut_at(kDbna, 124), {"DSAB931"}},
                   {"DBKE with 174 bytes", cut_at(kDbke, 174), {"DSAB742"}},
               });
  // With RecordFlags 1 a block with a shortened form needs its minimum only.
  EXPECT_EQ(run_check(tvr_dtval_alg_dsab, cut_at(kDbna, 36), at(kAlgDate, TVR_FLAG_SHORT)).codes,
            Codes({"DSAB933"}));
  // With TVR_FLAG_SHORT, 36 bytes of DBNA are enough and the walk goes on to find no DBAN
  // (DSAB933). At 35 bytes the DBNA is still too short (DSAB931).
  EXPECT_EQ(run_check(tvr_dtval_alg_dsab, cut_at(kDbna, 35), at(kAlgDate, TVR_FLAG_SHORT)).codes,
            Codes({"DSAB931"}));
  // This is the older DSAB with its DBKE cut from 172 to 170 bytes. The 170 bytes are accepted
  // only with TVR_FLAG_SHORT.
  const Rec dbke_170 = alg_join({alg_dsab_fixed(false), alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(),
                             alg_dbse_zero_begin(false), alg_dbsv_zero_dates(), alg_dbaz(), alg_dben(false),
                             alg_dbfz(false), alg_dbha(), alg_dbke(false).resize(170)});
  EXPECT_EQ(run_check(tvr_dtval_alg_dsab, dbke_170, at(kAlgDate2014, TVR_FLAG_SHORT)).codes, Codes());
  EXPECT_EQ(run_check(tvr_dtval_alg_dsab, dbke_170, at(kAlgDate2014)).codes, Codes({"DSAB742"}));
}

TEST(AlgCertificates, DseuAndDsneWalks) {
  const Rec dseu_fixed = alg_dseu_fixed();
  // The indices used below: 1 DBNA, 5 DBSE, 6 DBSA, 7 DBSB, 8 DBEZ, 9 DBEE, 10 DBFZ, 11 DBKU.
  const std::vector<Rec> dseu = {dseu_fixed, alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(), alg_dbse_zero_begin(),
                                 alg_dbsa().put(11, " "), alg_dbsb(), alg_dbez(), alg_dbee(), alg_dbfz(), alg_dbku()};
  const auto dseu_without = [&](std::size_t i) {
    std::vector<Rec> p = dseu;
    p.erase(p.begin() + static_cast<long>(i));
    return alg_join(p);
  };
  const auto dseu_until = [&](std::size_t i, int bytes) {
    // With `bytes` 0 the last part is empty, so the result is just the parts before index i.
    std::vector<Rec> p(dseu.begin(), dseu.begin() + static_cast<long>(i));
    p.push_back(Rec(dseu[i]).resize(bytes));
    return alg_join(p);
  };
  // The version-02 row drops DBKU, sets VERSIONS-NR 02 with a creation date of 20160110, and
  // checks on 20160131, the last day 02 is accepted. It then appends the 101-byte DBKU.
  expect_cases(tvr_dtval_alg_dseu,
               {
                   {"DBNA", dseu_without(1), {"DSEU931"}},
                   {"DBSE", dseu_without(5), {"DSEU911"}},
                   {"DBSE with 19 bytes", dseu_until(5, 19), {"DSEU911"}},
                   {"DBSA with 28 bytes", dseu_until(6, 28), {"DSEU911"}},
                   {"DBEZ", dseu_without(8), {"DSEU911"}},
                   {"DBEE", dseu_without(9), {"DSEU911"}},
                   {"DBFZ", dseu_without(10), {"DSEU672"}},
                   {"DBFZ with 21 bytes", dseu_until(10, 21), {"DSEU911"}},
                   {"DBKU", dseu_without(11), {"DSEU742"}},
                   // Version 02: DBKU of 101 bytes.
                   {"version 02 with 101 bytes of DBKU", Rec(dseu_until(11, 0)).put(4, "02").put(26, "20160110")
                                                             .append(alg_dbku(true, 2)),
                    {}, "20160131120000"},
                   {"DBKU before 2015", alg_join({alg_dseu_fixed(false), alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(),
                                              alg_dbsv_zero_dates(), alg_dbez(false), alg_dbee(false),
                                              alg_dbfz(false), alg_dbku(false).resize(61)}),
                    {"DSEU742"}, kAlgDate2014},
               });
  // The indices used below: 5 DBNE, 6 DBSA (person group 000, KNAPPRV blank), 7 DBNB, 8 DBHN.
  const std::vector<Rec> dsne = {alg_dsne_fixed(), alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(), alg_dbne(),
                                 alg_dbsa().put(8, "000").put(11, " "), alg_dbnb(), alg_dbhn()};
  const auto dsne_until = [&](std::size_t i, int bytes) {
    std::vector<Rec> p(dsne.begin(), dsne.begin() + static_cast<long>(i));
    p.push_back(Rec(dsne[i]).resize(bytes));
    return alg_join(p);
  };
  std::vector<Rec> dsne_other_id = dsne;
  // Only the identifier changes, so the DBSA's 29 bytes are still there but are not recognised as
  // a DBSA (DSNE912).
  dsne_other_id[6].put(0, "DBSX");
  expect_cases(tvr_dtval_alg_dsne,
               {
                   {"DBNE", dsne_until(5, 0), {"DSNE682"}},
                   {"DBNE with 99 bytes", dsne_until(5, 99), {"DSNE682"}},
                   {"DBSA with 20 bytes", dsne_until(6, 20), {"DSNE751"}},
                   {"DBSA another identifier", alg_join(dsne_other_id), {"DSNE912"}},
                   {"DBNB", dsne_until(7, 0), {"DSNE689"}},
                   {"DBHN", dsne_until(8, 0), {"DSNE686"}},
                   {"MMNE N", with(alg_join(dsne), 162, "N"), {"DSNE680", "DSNE912"}},
               });
  // With RecordFlags 1 DBNE needs 97 bytes, DBHN of before 2015 only 4.
  EXPECT_EQ(run_check(tvr_dtval_alg_dsne, dsne_until(5, 97), at(kAlgDate, TVR_FLAG_SHORT)).codes,
            Codes({"DBNE131", "DBNE141", "DBNE142", "DSNE751"}));
  // The older DSNE ends with a DBHN of its 4-byte identifier alone. It is accepted with
  // TVR_FLAG_SHORT and gives DSNE686 without it.
  const Rec dbhn_4 = alg_join({alg_dsne_fixed(false), alg_dbna(), alg_dban(), alg_dbag(), alg_dbab(), alg_dbne(false),
                           alg_dbsv_zero_dates().put(16, "000"), alg_dbnb(), Rec("DBHN")});
  EXPECT_EQ(run_check(tvr_dtval_alg_dsne, dbhn_4, at(kAlgDate2014, TVR_FLAG_SHORT)).codes, Codes());
  EXPECT_EQ(run_check(tvr_dtval_alg_dsne, dbhn_4, at(kAlgDate2014)).codes, Codes({"DSNE686"}));
}

// ---- DBFE blocks and the tail -----------------------------------------------------------------

TEST(AlgCertificates, DbfeBlocksAndTail) {
  const Rec dsab = alg_dsab();
  const Rec dbfe = Rec(76).put(0, "DBFE");
  // "12" sets FEHLER-KENNZ to 1 and FEHLER-ANZAHL to 2. This announces two DBFE blocks, and it
  // records DSAB065 and DSAB073, as in HeadFields.
  const Rec announced = with(dsab, 46, "12");
  const struct {
    const char* what;
    Rec rec;
    int flags;
    Codes codes;
    // The expected length counts only the announced DBFE blocks, 76 bytes each (two add 152).
    // Unannounced blocks and trailing blanks are not consumed.
    int length;
  } cases[] = {
      {"two DBFE blocks", Rec(announced).append(dbfe).append(dbfe), 0, {"DSAB065", "DSAB073"}, dsab.size() + 152},
      {"one of two", Rec(announced).append(dbfe), 0, {"DSAB065", "DSAB073", "DSAB910"}, dsab.size() + 76},
      {"a DBFE not announced", Rec(dsab).append(dbfe), 0, {"DSAB910"}, dsab.size()},
      // A blank FEHLER-KENNZ reads as the byte minus "0" (below 1): no DBFE walk.
      {"FEHLER-KENNZ blank", with(announced, 46, " ").append(dbfe), 0, {"DSAB065", "DSAB073", "DSAB910"},
       dsab.size()},
      {"blanks behind with RecordFlags 2", Rec(dsab).append(Rec(10)), TVR_FLAG_LONG, {}, dsab.size()},
      {"blanks behind", Rec(dsab).append(Rec(10)), 0, {"DSAB910"}, dsab.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_check(tvr_dtval_alg_dsab, c.rec, at(kAlgDate, c.flags));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

// The ninth error ends the check; X920 is never recorded.
TEST(AlgCertificates, NineErrors) {
  // The nine codes come in the order of the broken fields through the record, from the head to the
  // DBFZ.
  const CheckResult r = run_check(tvr_dtval_alg_dsab, alg_dsab_nine_errors(), at(kAlgDate));
  EXPECT_EQ(r.codes, Codes({"DSAB007", "DSAB052", "DSAB142", "DSAB190", "DBSE022", "DBAZ070", "DBEN045", "DBEN090",
                            "DBFZ074"}));
  // FEHLART's range of version 03: the code's second text.
  EXPECT_EQ(r.texts.back(), "DBFZ074 FEHLEN fehlerhaft");
  // The count equals the nine recorded codes, so no tenth error was counted after the check ended.
  EXPECT_EQ(r.count, 9);
}

}  // namespace
}  // namespace tvr::testkit
