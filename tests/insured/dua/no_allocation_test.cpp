// The record checks allocate nothing: a batch of checks (DEUEV, EEL, DGUV, ZAV, SOKA-BAU, ELENA, KSK,
// BNA and BNZ in both statement forms, A1, AAG, ALG, BEA, euBP and RV-BEA) of valid, faulty, shortened and refused records
// runs without a single call of operator new.
//
// This file replaces the global operator new and delete of the test program
// by counting forms that hand on to malloc and free; every other suite runs
// through them unchanged.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>

#include "audit/dguv/dguv_records.h"
#include "audit/eubp/eubp_records.h"
#include "audit/sokabau/sokabau_records.h"
#include "certificates/a1/a1_records.h"
#include "certificates/rvbea/rvbea_records.h"
#include "employer/alg/alg_records.h"
#include "employer/bea/dsbe_records.h"
#include "employer/alg/certificate_records.h"
#include "employer/bna/bw02_records.h"
#include "employer/bnz/bw03_records.h"
#include "insured/dua/dsme_records.h"
#include "insured/eel/dslw_records.h"
#include "insured/elena/mvds_records.h"
#include "insured/ksk/ksk_records.h"
#include "insured/zav/zav_records.h"
#include "employer/aag/dser_records.h"
#include "employer/aag/dsra_records.h"
#include "tvrdtval.h"

namespace {
std::atomic<long> g_allocations{0};

void* counted_allocation(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using tvr::testkit::Rec;

TEST(NoAllocation, ABatchOfRecordChecksAllocatesNothing) {
  const Rec valid = tvr::testkit::dsme_v04();
  const Rec faulty = tvr::testkit::dsme_v04_nine_errors();
  const Rec shortened = Rec(valid.str().substr(0, 700));  // a block cut off: read with blanks
  const Rec dsko = Rec(415)
                       .put(0, "DSKODEUEV12345671").put(24, "66667777").put(39, "0420190601080000000000")
                       .put(61, "0012345671").put(93, "Musterfirma").put(183, "10115").put(193, "Berlin")
                       .put(269, "WErika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
  // The EEL frame records and DSLW: an employer's file (SenderKind 1).
  const Rec eel_vosz = Rec(105).put(0, "VOSZAGEEL12345671").put(24, "66667777").put(39, "20190601000001")
                           .put(103, "01");
  const Rec eel_dsko = tvr::testkit::eel_dsko();
  const Rec dslw = tvr::testkit::dslw_v09();
  const Rec dslw_faulty = tvr::testkit::dslw_v09_nine_errors();
  const Rec eel_ncsz = Rec(63).put(0, "NCSZAGEEL12345671").put(24, "66667777").put(39, "20190601000001")
                           .put(53, "0000000301");
  // The DGUV frame records of an employer's wage-statement file (SenderKind 77), and the data
  // records DSLN and DSAS (with groups and blocks) and DSSD.
  const Rec dguv_vosz = tvr::testkit::dguv_vosz();
  const Rec dguv_dsko = tvr::testkit::dguv_dsko();
  const Rec dguv_dsko_faulty = tvr::testkit::dguv_dsko_nine_errors();
  const Rec dguv_ncsz = tvr::testkit::dguv_ncsz();
  const Rec dsln = tvr::testkit::dguv_dsln_with_blocks();
  const Rec dsln_faulty = tvr::testkit::dguv_dsln_nine_errors();
  const Rec dsas = tvr::testkit::dguv_dsas_with_blocks();
  const Rec dsas_faulty = tvr::testkit::dguv_dsas_nine_errors();
  const Rec dssd = tvr::testkit::dguv_dssd();
  // The ZAV frame records and DSVZ: a paying agent's file (SenderKind 32).
  const Rec zav_vosz = tvr::testkit::zav_vosz();
  const Rec zav_dsko = tvr::testkit::zav_dsko();
  const Rec zav_dsko_faulty = tvr::testkit::zav_dsko_nine_errors();
  const Rec dsvz = tvr::testkit::zav_dsvz_v01();
  const Rec dsvz_v02 = tvr::testkit::zav_dsvz_v02();
  const Rec dsvz_faulty = tvr::testkit::zav_dsvz_nine_errors();
  const Rec dsvz_insurer = tvr::testkit::zav_dsvz_v02_insurer();
  const Rec zav_ncsz = tvr::testkit::zav_ncsz();
  // The ELENA records: an employer's file (SenderKind 50).
  const Rec mvds = tvr::testkit::mvds_v02();
  const Rec mvds_faulty = tvr::testkit::mvds_v02_nine_errors();
  const Rec mvds_v01 = tvr::testkit::mvds_v01();
  const Rec mvds_cut = Rec(mvds.str().substr(0, 1000));  // DBAG cut off: its own length error
  const Rec elena_dsko = tvr::testkit::elena_dsko();
  const Rec mvds_further = tvr::testkit::mvds_v02_further_blocks();
  const Rec elena_dsvv = tvr::testkit::elena_dsvv();
  const Rec elena_dsvv_faulty = tvr::testkit::elena_dsvv_nine_errors();
  // The KSK records: the fund's file (SenderKind 65).
  const Rec ksk_dsks = tvr::testkit::ksk_dsks();
  const Rec ksk_dsks_faulty = tvr::testkit::ksk_dsks_nine_errors();
  const Rec ksk_dsmk = tvr::testkit::ksk_dsmk();
  const Rec ksk_dsmk_faulty = tvr::testkit::ksk_dsmk_nine_errors();
  const Rec ksk_vosz = tvr::testkit::ksk_vosz();
  const Rec ksk_ncsz = tvr::testkit::ksk_ncsz();
  // The A1 frame records and answers of an employer's file.
  const Rec a1_vosx = tvr::testkit::a1_vosx();
  const Rec a1_dxko = tvr::testkit::a1_dxko();
  const Rec a1_dxab = tvr::testkit::a1_dxab();
  const Rec a1_dxab_faulty = tvr::testkit::a1_dxab_nine_errors();
  const Rec a1_dxaa = tvr::testkit::a1_dxaa();
  const Rec a1_ncsx = tvr::testkit::a1_ncsx();
  const Rec a1_dxa1 = tvr::testkit::a1_dxa1("010200", tvr::testkit::kDxa1AllGroups);
  const Rec a1_dxa1_faulty = tvr::testkit::a1_dxa1_nine_errors();
  const Rec a1_dxav = tvr::testkit::a1_dxav("010100", tvr::testkit::kDxavAllGroups);
  const Rec a1_dxav_faulty = tvr::testkit::a1_dxav_nine_errors();
  // The ALG frame records of an employer's file (SenderKind 67).
  const Rec alg_vosz = tvr::testkit::alg_vosz();
  const Rec alg_dsko = tvr::testkit::alg_dsko();
  const Rec alg_dsko_faulty = tvr::testkit::alg_dsko_nine_errors();
  const Rec alg_ncsz = tvr::testkit::alg_ncsz();
  // The BEA records of an employer's file (SenderKind 54).
  const Rec bea_vosz = tvr::testkit::bea_vosz();
  const Rec bea_dsko = tvr::testkit::bea_dsko();
  const Rec bea_dsbe = tvr::testkit::bea_dsbe();
  const Rec bea_dsbe_faulty = tvr::testkit::bea_dsbe_nine_errors();
  const Rec bea_ncsz = tvr::testkit::bea_ncsz();
  // The euBP frame records of a file from the employer's payroll program
  // (SenderKind 61), and the head of a data record.
  const Rec eubp_vosz = tvr::testkit::eubp_vosz();
  const Rec eubp_dsko = tvr::testkit::eubp_dsko();
  const Rec eubp_dsko_faulty = tvr::testkit::eubp_dsko_nine_errors();
  const Rec eubp_ncsz = tvr::testkit::eubp_ncsz();
  const Rec eubp_dsag = tvr::testkit::eubp_data_head("DSAG", 86, tvr::testkit::EubpSide::employer, "04");
  // The euBP records without data blocks, valid and faulty.
  const Rec eubp_dsek = tvr::testkit::eubp_dsek();
  const Rec eubp_dskb_faulty = tvr::testkit::eubp_dskb_nine_errors();
  const Rec eubp_dsgm = tvr::testkit::eubp_dsgm(false, 2);
  const Rec eubp_dssm = tvr::testkit::eubp_dssm();
  const Rec eubp_dsum_faulty = tvr::testkit::eubp_dsum_nine_errors();
  // The euBP payroll record DSLA of each version, with its groups, blocks and DBVT, and with nine errors.
  const Rec eubp_dsla = tvr::testkit::eubp_dsla();
  const Rec eubp_dsla_03 = tvr::testkit::eubp_dsla(false);
  const Rec eubp_dsla_faulty = tvr::testkit::eubp_dsla_nine_errors();
  // The ALG certificates with their blocks, of both layouts.
  const Rec alg_dsab = tvr::testkit::alg_dsab();
  const Rec alg_dsab_faulty = tvr::testkit::alg_dsab_nine_errors();
  const Rec alg_dseu_2014 = tvr::testkit::alg_dseu(false);
  const Rec alg_dsne = tvr::testkit::alg_dsne();
  // The RV-BEA frame records and data records, valid and with nine errors.
  const Rec rvbea_vosx = tvr::testkit::rvbea_vosx();
  const Rec rvbea_dxko = tvr::testkit::rvbea_dxko();
  const Rec rvbea_dxrr = tvr::testkit::rvbea_dxrr();
  const Rec rvbea_dxrr_faulty = tvr::testkit::rvbea_dxrr_nine_errors();
  const Rec rvbea_dxar = tvr::testkit::rvbea_dxar();
  const Rec rvbea_dxar_faulty = tvr::testkit::rvbea_dxar_nine_errors();
  const Rec rvbea_dxeb = tvr::testkit::rvbea_dxeb();
  const Rec rvbea_dxeb_faulty = tvr::testkit::rvbea_dxeb_nine_errors();
  const Rec rvbea_dxeb_cut = Rec(tvr::testkit::rvbea_dxeb()).resize(tvr::testkit::kDxebValues + 5);
  const Rec rvbea_ncsx = tvr::testkit::rvbea_ncsx();
  char summary[49];
  char errors[9 * TVR_DBFE_WIDTH];

  struct Call {
    const Rec* rec;
    RecordCheckFn check;
    int charset;
    int flags;
    const char* timestamp;
    int sender_kind;
  };
  const Call calls[] = {
      {&valid, tvr_dtval_dua_dsme, 1, 0, "20190615120000", 3},
      {&valid, tvr_dtval_dua_dsme, 2, 0, nullptr, 3},  // the local clock
      {&faulty, tvr_dtval_dua_dsme, 1, 0, "20190615120000", 3},
      {&shortened, tvr_dtval_dua_dsme, 1, 1, "20190615120000", 3},
      {&shortened, tvr_dtval_dua_dsme, 1, 0, "20190615120000", 3},
      {&valid, tvr_dtval_dua_dsme, 7, 0, "20190615120000", 3},  // CharsetId refused
      {&dsko, tvr_dtval_dua_dsko, 1, 0, "20190615120000", 3},
      {&eel_dsko, tvr_dtval_eel_dsko, 1, 0, "20190615120000", 1},
      {&dslw, tvr_dtval_eel_dslw, 1, 0, "20190615120000", 1},
      {&dslw_faulty, tvr_dtval_eel_dslw, 1, 0, "20190615120000", 1},
      {&dguv_dsko, tvr_dtval_dguv_dsko, 1, 0, "20190615120000", 77},
      {&dguv_dsko_faulty, tvr_dtval_dguv_dsko, 1, 0, "20190615120000", 77},
      {&dguv_dsko, tvr_dtval_dguv_dsko, 1, TVR_FLAG_SHORT, "20190615120000", 77},
      {&dsln, tvr_dtval_dguv_dsln, 1, 0, "20190615120000", 77},
      {&dsln_faulty, tvr_dtval_dguv_dsln, 1, 0, "20190615120000", 77},
      {&dsas, tvr_dtval_dguv_dsas, 1, 0, "20190615120000", 75},
      {&dsas_faulty, tvr_dtval_dguv_dsas, 1, 0, "20190615120000", 75},
      {&dssd, tvr_dtval_dguv_dssd, 1, 0, "20190615120000", 76},
      {&zav_dsko, tvr_dtval_zav_dsko, 1, 0, tvr::testkit::kZavDate, 32},
      {&zav_dsko_faulty, tvr_dtval_zav_dsko, 3, 0, tvr::testkit::kZavDate, 32},
      {&dsvz, tvr_dtval_zav_dsvz, 1, 0, tvr::testkit::kZavDate, 32},
      {&mvds, tvr_dtval_elena_mvds, 1, 0, tvr::testkit::kElenaDate, 50},
      {&mvds_faulty, tvr_dtval_elena_mvds, 1, 0, tvr::testkit::kElenaDate, 50},
      {&mvds_v01, tvr_dtval_elena_mvds, 1, 0, tvr::testkit::kElenaDate, 50},
      {&mvds_cut, tvr_dtval_elena_mvds, 1, 0, tvr::testkit::kElenaDate, 50},
      {&mvds_cut, tvr_dtval_elena_mvds, 1, 1, tvr::testkit::kElenaDate, 50},  // read with blanks: AGAP, AGTEL
      {&mvds, tvr_dtval_elena_mvds, 2, 0, tvr::testkit::kElenaDate, 50},  // CharsetId 2 refused
      {&elena_dsko, tvr_dtval_elena_dsko, 1, 0, tvr::testkit::kElenaDate, 50},
      {&a1_dxko, tvr_dtval_a1_dxko, 1, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxab, tvr_dtval_a1_dxab, 2, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxab_faulty, tvr_dtval_a1_dxab, 1, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxaa, tvr_dtval_a1_dxaa, 1, 0, tvr::testkit::kA1Date, 0},
      {&dsvz_v02, tvr_dtval_zav_dsvz, 1, 0, tvr::testkit::kZavDate, 32},
      {&dsvz_faulty, tvr_dtval_zav_dsvz, 1, 0, tvr::testkit::kZavDate, 32},
      {&dsvz_insurer, tvr_dtval_zav_dsvz, 1, 0, tvr::testkit::kZavDate, 33},
      {&mvds_further, tvr_dtval_elena_mvds, 1, 0, tvr::testkit::kElenaDate, 50},
      {&elena_dsvv, tvr_dtval_elena_dsvv, 1, 0, tvr::testkit::kElenaDate, 51},
      {&elena_dsvv_faulty, tvr_dtval_elena_dsvv, 1, 0, tvr::testkit::kElenaDate, 51},
      {&a1_dxa1, tvr_dtval_a1_dxa1, 1, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxa1_faulty, tvr_dtval_a1_dxa1, 1, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxav, tvr_dtval_a1_dxav, 1, 0, tvr::testkit::kA1Date, 0},
      {&a1_dxav_faulty, tvr_dtval_a1_dxav, 1, 0, tvr::testkit::kA1Date, 0},
      {&alg_dsko, tvr_dtval_alg_dsko, 1, 0, tvr::testkit::kAlgDate, 67},
      {&alg_dsko_faulty, tvr_dtval_alg_dsko, 2, 0, tvr::testkit::kAlgDate, 67},
      {&ksk_dsks, tvr_dtval_ksk_dsks, 1, 0, tvr::testkit::kKskDate, 65},
      {&ksk_dsks_faulty, tvr_dtval_ksk_dsks, 1, 0, tvr::testkit::kKskDate, 65},
      {&ksk_dsmk, tvr_dtval_ksk_dsmk, 2, 0, tvr::testkit::kKskDate, 65},
      {&ksk_dsmk_faulty, tvr_dtval_ksk_dsmk, 1, 0, tvr::testkit::kKskDate, 65},
      {&bea_dsko, tvr_dtval_bea_dsko, 7, 0, tvr::testkit::kBeaDate, 54},  // CharsetId 7 not refused
      {&bea_dsbe, tvr_dtval_bea_dsbe, 1, 0, tvr::testkit::kBeaDate, 54},
      {&bea_dsbe_faulty, tvr_dtval_bea_dsbe, 2, 0, tvr::testkit::kBeaDate, 54},
      {&eubp_dsko, tvr_dtval_eubp_dsko, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dsko_faulty, tvr_dtval_eubp_dsko, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dsko, tvr_dtval_eubp_dsko, 2, 0, tvr::testkit::kEubpNewDate, 61},  // CharsetId 2 refused
      {&eubp_dsag, tvr_dtval_eubp_dsag, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dsag, tvr_dtval_eubp_dskk, 7, 0, tvr::testkit::kEubpNewDate, 61},
      {&alg_dsab, tvr_dtval_alg_dsab, 1, 0, tvr::testkit::kAlgDate, 67},
      {&alg_dsab_faulty, tvr_dtval_alg_dsab, 1, 0, tvr::testkit::kAlgDate, 67},
      {&alg_dseu_2014, tvr_dtval_alg_dseu, 1, 0, tvr::testkit::kAlgDate2014, 67},
      {&alg_dsne, tvr_dtval_alg_dsne, 1, 0, tvr::testkit::kAlgDate, 67},
      {&eubp_dsek, tvr_dtval_eubp_dsek, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dskb_faulty, tvr_dtval_eubp_dskb, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dsgm, tvr_dtval_eubp_dsgm, 1, 0, tvr::testkit::kEubpOldDate, 63},
      {&eubp_dssm, tvr_dtval_eubp_dssm, 1, 0, tvr::testkit::kEubpNewDate, 63},
      {&eubp_dsum_faulty, tvr_dtval_eubp_dsum, 1, 0, tvr::testkit::kEubpNewDate, 63},
      {&eubp_dsla, tvr_dtval_eubp_dsla, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&eubp_dsla_03, tvr_dtval_eubp_dsla, 1, 0, tvr::testkit::kEubpOldDate, 61},
      {&eubp_dsla_faulty, tvr_dtval_eubp_dsla, 1, 0, tvr::testkit::kEubpNewDate, 61},
      {&rvbea_dxko, tvr_dtval_rvbea_dxko, 1, 0, tvr::testkit::kRvbeaDate, 78},
      {&rvbea_dxrr, tvr_dtval_rvbea_dxrr, 1, 0, tvr::testkit::kRvbeaDate, 78},
      {&rvbea_dxrr_faulty, tvr_dtval_rvbea_dxrr, 1, 0, tvr::testkit::kRvbeaDate, 78},
      {&rvbea_dxar, tvr_dtval_rvbea_dxar, 1, 0, tvr::testkit::kRvbeaDate, 79},
      {&rvbea_dxar_faulty, tvr_dtval_rvbea_dxar, 1, 0, tvr::testkit::kRvbeaDate, 79},
      {&rvbea_dxeb, tvr_dtval_rvbea_dxeb, 1, 0, tvr::testkit::kRvbeaDate, 78},
      {&rvbea_dxeb_faulty, tvr_dtval_rvbea_dxeb, 1, 0, tvr::testkit::kRvbeaDate, 78},
      {&rvbea_dxeb_cut, tvr_dtval_rvbea_dxeb, 1, TVR_FLAG_SHORT, tvr::testkit::kRvbeaDate, 78},
  };
  // The headers and trailers of the EEL, the DGUV, the ZAV, the A1, the ALG, the BEA, the euBP and the RV-BEA file.
  const auto header_and_trailer = [&]() {
    int length = eel_vosz.size();
    int kind = 0;
    int count = tvr_dtval_eel_vosz(1, 0, eel_vosz.data(), &length, errors, &kind, summary, "20190615120000");
    length = eel_ncsz.size();
    count += tvr_dtval_eel_ncsz(1, 0, eel_ncsz.data(), &length, errors, 0, summary, nullptr, 3);
    length = dguv_vosz.size();
    count += tvr_dtval_dguv_vosz(1, 0, dguv_vosz.data(), &length, errors, &kind, summary, "20190615120000");
    length = dguv_ncsz.size();
    count += tvr_dtval_dguv_ncsz(1, 0, dguv_ncsz.data(), &length, errors, 0, summary, nullptr, 1);
    length = zav_vosz.size();
    count += tvr_dtval_zav_vosz(1, 0, zav_vosz.data(), &length, errors, &kind, summary, tvr::testkit::kZavDate);
    length = zav_ncsz.size();
    count += tvr_dtval_zav_ncsz(1, 0, zav_ncsz.data(), &length, errors, 0, summary, nullptr, 3);
    length = ksk_vosz.size();
    count += tvr_dtval_ksk_vosz(1, 0, ksk_vosz.data(), &length, errors, &kind, summary, tvr::testkit::kKskDate);
    length = ksk_ncsz.size();
    count += tvr_dtval_ksk_ncsz(1, 0, ksk_ncsz.data(), &length, errors, 0, summary, nullptr, 2);
    length = a1_vosx.size();
    count += tvr_dtval_a1_vosx(1, 0, a1_vosx.data(), &length, errors, &kind, summary, tvr::testkit::kA1Date);
    length = a1_ncsx.size();
    count += tvr_dtval_a1_ncsx(1, 0, a1_ncsx.data(), &length, errors, 0, summary, nullptr, 3);
    length = alg_vosz.size();
    count += tvr_dtval_alg_vosz(1, 0, alg_vosz.data(), &length, errors, &kind, summary, tvr::testkit::kAlgDate);
    length = alg_ncsz.size();
    count += tvr_dtval_alg_ncsz(1, 0, alg_ncsz.data(), &length, errors, 0, summary, nullptr, 1);
    length = bea_vosz.size();
    count += tvr_dtval_bea_vosz(1, 0, bea_vosz.data(), &length, errors, &kind, summary, tvr::testkit::kBeaDate);
    length = bea_ncsz.size();
    count += tvr_dtval_bea_ncsz(1, 0, bea_ncsz.data(), &length, errors, 0, summary, nullptr, 2);
    length = eubp_vosz.size();
    count += tvr_dtval_eubp_vosz(1, 0, eubp_vosz.data(), &length, errors, &kind, summary, tvr::testkit::kEubpNewDate);
    length = eubp_ncsz.size();
    count += tvr_dtval_eubp_ncsz(1, 0, eubp_ncsz.data(), &length, errors, 0, summary, nullptr, 1);
    length = rvbea_vosx.size();
    count += tvr_dtval_rvbea_vosx(1, 0, rvbea_vosx.data(), &length, errors, &kind, summary, tvr::testkit::kRvbeaDate);
    length = rvbea_ncsx.size();
    count += tvr_dtval_rvbea_ncsx(1, 0, rvbea_ncsx.data(), &length, errors, 0, summary, nullptr, 3);
    return count;
  };
  // An old-form BNA file: header, communication record, a statement handing
  // back its total, and the trailer comparing it with its control sum.
  const Rec bna_vosz = tvr::testkit::bna_old_vosz();
  const Rec bna_dsko = tvr::testkit::bna_dsko();
  const Rec bna_bw02 = tvr::testkit::bna_bw02();
  const Rec bna_ncsz = tvr::testkit::bna_old_ncsz("00000002", "+0000000012345");
  const auto bna_file = [&]() {
    const char* date = tvr::testkit::kBnaDate;
    int kind = 0;
    int length = bna_vosz.size();
    int count = tvr_dtval_bna_vosz(1, 0, bna_vosz.data(), &length, errors, &kind, summary, date);
    length = bna_dsko.size();
    count += tvr_dtval_bna_dsko(1, 0, bna_dsko.data(), &length, errors, kind, summary, date);
    double total = 0.0;
    length = bna_bw02.size();
    count += tvr_dtval_bna_bw02(1, 0, bna_bw02.data(), &length, errors, kind, summary, date, &total);
    length = bna_ncsz.size();
    count += tvr_dtval_bna_ncsz(1, 0, bna_ncsz.data(), &length, errors, kind, summary, date, 2, &total);
    return count;
  };
  // An old-form BNZ file: the same four records of a pay office.
  const Rec bnz_records[] = {tvr::testkit::bnz_old_vosz(), tvr::testkit::bnz_dsko(), tvr::testkit::bnz_bw03(),
                             tvr::testkit::bnz_old_ncsz("00000002", "+0000000010000")};
  const auto bnz_file = [&]() {
    const char* date = tvr::testkit::kBnzDate;
    int kind = 0;
    double total = 0.0;
    int lengths[] = {550, 415, 582, 550};
    return tvr_dtval_bnz_vosz(1, 0, bnz_records[0].data(), &lengths[0], errors, &kind, summary, date) +
           tvr_dtval_bnz_dsko(1, 0, bnz_records[1].data(), &lengths[1], errors, kind, summary, date) +
           tvr_dtval_bnz_bw03(1, 0, bnz_records[2].data(), &lengths[2], errors, kind, summary, date, &total) +
           tvr_dtval_bnz_ncsz(1, 0, bnz_records[3].data(), &lengths[3], errors, kind, summary, date, 2, &total);
  };
  // SOKA-BAU reports on one handle, made before counting (a handle is the
  // caller's, allocated once per run): a SIMEL group, its GEMEL, a short
  // RAMEL, the SUMEL, a SIMEL, a BEMEL and a BGMEL without a handle (dated
  // today: without a handle the local clock gives the processing date), an
  // ANMEL and a URMEL, and faulty reports.
  const tvr::testkit::HandlePtr handle = tvr::testkit::make_handle(1, TVR_FLAG_SHORT, "20190615120000");
  const Rec simel = tvr::testkit::simel(100, 10);
  char today[9];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(today, sizeof today, "%Y%m%d", &local);
  const Rec simel_today = tvr::testkit::simel(100, 10).put(38, today);
  const Rec gemel = tvr::testkit::gemel(3, 200, 20);
  const Rec ramel = Rec(tvr::testkit::ramel(500).str().substr(0, 150));
  const Rec sumel = tvr::testkit::sumel(5, 500);
  const Rec simel_faulty = tvr::testkit::simel_nine_errors();
  const Rec sumel_faulty = tvr::testkit::sumel_nine_errors();
  const Rec anmel = tvr::testkit::anmel();
  const Rec urmel = tvr::testkit::urmel();
  const Rec bemel_today = tvr::testkit::bemel().put(38, today);
  const Rec bgmel_today = tvr::testkit::bgmel().put(38, today);
  const Rec urmel_faulty = tvr::testkit::urmel_nine_errors();
  const auto sokabau_file = [&]() {
    tvr_dtval_clear(handle.get(), 1, TVR_FLAG_SHORT, "20190615120000");
    const struct {
      const Rec* rec;
      HandleRecordCheckFn check;
      CheckHandle* handle;
    } reports[] = {
        {&simel, tvr_dtval_sokabau_simel, handle.get()}, {&simel, tvr_dtval_sokabau_simel, handle.get()},
        {&gemel, tvr_dtval_sokabau_gemel, handle.get()}, {&ramel, tvr_dtval_sokabau_ramel, handle.get()},
        {&sumel, tvr_dtval_sokabau_sumel, handle.get()}, {&simel_today, tvr_dtval_sokabau_simel, nullptr},
        {&anmel, tvr_dtval_sokabau_anmel, handle.get()}, {&urmel, tvr_dtval_sokabau_urmel, handle.get()},
        {&bemel_today, tvr_dtval_sokabau_bemel, nullptr}, {&bgmel_today, tvr_dtval_sokabau_bgmel, nullptr},
    };
    int count = 0;
    for (const auto& r : reports) {
      int length = r.rec->size();
      count += r.check(r.handle, r.rec->data(), &length, errors);
    }
    int length = simel_faulty.size();
    const int nine = tvr_dtval_sokabau_simel(handle.get(), simel_faulty.data(), &length, errors);
    length = sumel_faulty.size();
    const int nine_more = tvr_dtval_sokabau_sumel(handle.get(), sumel_faulty.data(), &length, errors);
    length = urmel_faulty.size();
    return count * 100 + nine + nine_more + tvr_dtval_sokabau_urmel(handle.get(), urmel_faulty.data(), &length, errors);
  };
  // The A1 handle variants on a handle of two entries: a DXA1 with an error
  // and a DXAV without one, then a DXA1 whose error no longer fits.
  const tvr::testkit::HandlePtr a1_handle = tvr::testkit::make_handle(1, 0, tvr::testkit::kA1Date, 2);
  const Rec dxa1_faulty = Rec(1423).put(0, "DXAX");
  const Rec dxav = Rec(2459).put(0, "DXAV");
  const auto a1_handle_file = [&]() {
    tvr_dtval_clear(a1_handle.get(), 1, 0, tvr::testkit::kA1Date);
    int used = 0;
    int length = dxa1_faulty.size();
    int status = tvr_dtval_a1_dxa1_v2(a1_handle.get(), dxa1_faulty.data(), &length, &used, nullptr);
    length = dxav.size();
    status += tvr_dtval_a1_dxav_v2(a1_handle.get(), dxav.data(), &length, &used, nullptr);
    length = dxa1_faulty.size();
    status += tvr_dtval_a1_dxa1_v2(a1_handle.get(), dxa1_faulty.data(), &length, nullptr, nullptr);
    length = dxa1_faulty.size();
    status += tvr_dtval_a1_dxa1_v2(a1_handle.get(), dxa1_faulty.data(), &length, &used, nullptr);
    return status * 100 + used;
  };
  // An AAG answer file with its 354-byte DbfeBlocks: header, communication
  // record, a valid answer and one with nine errors, the trailer.
  char aag_errors[9 * TVR_DBFE_WIDTH_AAG];
  const Rec aag_records[] = {tvr::testkit::aag_vosz(), tvr::testkit::aag_dsko(), tvr::testkit::aag_dsra(),
                             tvr::testkit::aag_dsra_nine_errors(), tvr::testkit::aag_ncsz()};
  const auto aag_file = [&]() {
    const char* date = tvr::testkit::kAagDate;
    int kind = 0;
    int lengths[5];
    for (std::size_t i = 0; i < std::size(lengths); ++i) lengths[i] = aag_records[i].size();
    return tvr_dtval_aag_vosz(1, 0, aag_records[0].data(), &lengths[0], aag_errors, &kind, summary, date) +
           tvr_dtval_aag_dsko(1, 0, aag_records[1].data(), &lengths[1], aag_errors, kind, summary, date) +
           tvr_dtval_aag_dsra(1, 0, aag_records[2].data(), &lengths[2], aag_errors, kind, summary, date) +
           tvr_dtval_aag_dsra(2, 0, aag_records[3].data(), &lengths[3], aag_errors, kind, summary, date) +
           tvr_dtval_aag_ncsz(1, 0, aag_records[4].data(), &lengths[4], aag_errors, kind, summary, date, 2);
  };
  // An employer's AAG claims of version 05 with their blocks: a valid DSER and
  // one with nine errors.
  const Rec aag_claims[] = {tvr::testkit::aag_dser(tvr::testkit::kDserV05), tvr::testkit::aag_dser_nine_errors()};
  const auto aag_claim_file = [&]() {
    int count = 0;
    for (const Rec& claim : aag_claims) {
      int length = claim.size();
      count = count * 10 + tvr_dtval_aag_dser(1, 0, claim.data(), &length, aag_errors, 57, nullptr,
                                              tvr::testkit::kDserV05.timestamp);
    }
    return count;
  };
  // The 2012-form statements of version 12 (BNA BW02, BNZ BW03), valid and
  // with nine errors, with their subtotal and total recomputed (RecordFlags 0x40).
  const Rec statements_2012[] = {tvr::testkit::bna_bw02_2012(), tvr::testkit::bna_bw02_2012_nine_errors(),
                                 tvr::testkit::bnz_bw03_2012(), tvr::testkit::bnz_bw03_2012_nine_errors()};
  const auto statements_2012_file = [&]() {
    const char* date = "20190615120000";
    const SumRecordCheckFn checks[] = {tvr_dtval_bna_bw02, tvr_dtval_bna_bw02, tvr_dtval_bnz_bw03,
                                       tvr_dtval_bnz_bw03};
    const int kinds[] = {48, 48, 49, 49};
    int count = 0;
    for (std::size_t i = 0; i < std::size(statements_2012); ++i) {
      double total = 1.0;
      int length = statements_2012[i].size();
      count = count * 10 + checks[i](1, TVR_FLAG_BNW_SUMS, statements_2012[i].data(), &length, errors,
                                     kinds[i], nullptr, date, &total);
      if (total != 0.0) return -1;  // the 2012 form hands back no total
    }
    return count;
  };
  // Every call once before counting, so that nothing done once per program
  // (the C library's time-zone set-up) is counted against the checks.
  int results[std::size(calls)] = {};
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    int length = calls[i].rec->size();
    results[i] = calls[i].check(calls[i].charset, calls[i].flags, calls[i].rec->data(), &length, errors,
                                calls[i].sender_kind, nullptr, calls[i].timestamp);
  }
  ASSERT_EQ(header_and_trailer(), 0);
  ASSERT_EQ(bna_file(), 0);
  ASSERT_EQ(bnz_file(), 0);
  const int sokabau_results = sokabau_file();
  ASSERT_EQ(a1_handle_file(), 2);  // every call answers 0; the list holds its two entries
  ASSERT_EQ(aag_file(), 9);  // the file passes but for the answer with nine errors
  ASSERT_EQ(aag_claim_file(), 9);  // valid 0, faulty 9
  ASSERT_EQ(statements_2012_file(), 909);  // valid 0, faulty 9, for each procedure

  long before = g_allocations.load();
  int* volatile probe = new int(1);  // the counter sees an allocation
  delete probe;
  ASSERT_EQ(g_allocations.load() - before, 1);

  before = g_allocations.load();
  for (int round = 0; round < 200; ++round) {
    for (std::size_t i = 0; i < std::size(calls); ++i) {
      int length = calls[i].rec->size();
      const int count = calls[i].check(calls[i].charset, calls[i].flags, calls[i].rec->data(), &length,
                                       errors, calls[i].sender_kind, nullptr, calls[i].timestamp);
      if (count != results[i]) ADD_FAILURE() << "call " << i << " answered " << count;
    }
    if (header_and_trailer() != 0) ADD_FAILURE() << "the EEL, DGUV, ZAV, KSK, A1, ALG, BEA, euBP and RV-BEA headers and trailers";
    if (bna_file() != 0) ADD_FAILURE() << "the BNA file";
    if (bnz_file() != 0) ADD_FAILURE() << "the BNZ file";
    if (sokabau_file() != sokabau_results) ADD_FAILURE() << "the SOKA-BAU file";
    if (a1_handle_file() != 2) ADD_FAILURE() << "the A1 handle variants";
    if (aag_file() != 9) ADD_FAILURE() << "the AAG file";
    if (aag_claim_file() != 9) ADD_FAILURE() << "the AAG claims";
    if (statements_2012_file() != 909) ADD_FAILURE() << "the 2012-form BW02 and BW03";
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[2], 9);
  EXPECT_GT(results[4], 0);  // the cut-off block without the padding flag is an error
  EXPECT_EQ(results[5], 1);
  EXPECT_EQ(results[7], 0);
  EXPECT_EQ(results[8], 0);
  EXPECT_EQ(results[9], 9);
  EXPECT_EQ(results[10], 0);
  EXPECT_EQ(results[11], 9);
  EXPECT_EQ(results[12], 0);
  EXPECT_EQ(results[13], 0);
  EXPECT_EQ(results[14], 9);
  EXPECT_EQ(results[15], 0);
  EXPECT_EQ(results[16], 9);
  EXPECT_EQ(results[17], 0);
  EXPECT_EQ(results[18], 0);
  EXPECT_EQ(results[19], 9);
  EXPECT_EQ(results[20], 0);
  EXPECT_EQ(results[21], 0);
  EXPECT_EQ(results[22], 9);
  EXPECT_EQ(results[23], 0);
  EXPECT_EQ(results[24], 1);
  EXPECT_EQ(results[25], 2);
  EXPECT_EQ(results[26], 1);
  EXPECT_EQ(results[27], 0);
  EXPECT_EQ(results[28], 0);
  EXPECT_EQ(results[29], 0);
  EXPECT_EQ(results[30], 9);
  EXPECT_EQ(results[31], 0);
  EXPECT_EQ(results[32], 0);  // the ZAV DSVZ of version 02, its nine errors, the insurer's answer
  EXPECT_EQ(results[33], 9);
  EXPECT_EQ(results[34], 0);
  EXPECT_EQ(results[35], 0);  // ELENA's MVDS with its further blocks, the DSVV, its nine errors
  EXPECT_EQ(results[36], 0);
  EXPECT_EQ(results[37], 9);
  EXPECT_EQ(results[38], 0);  // the A1 DXA1 with every group, its nine errors
  EXPECT_EQ(results[39], 9);
  EXPECT_EQ(results[40], 0);  // the A1 DXAV with every group, its nine errors
  EXPECT_EQ(results[41], 9);
  EXPECT_EQ(results[44], 0);  // KSK's DSKS and DSMK, each valid and with nine errors
  EXPECT_EQ(results[45], 9);
  EXPECT_EQ(results[46], 0);
  EXPECT_EQ(results[47], 9);
  EXPECT_EQ(results[48], 0);  // BEA's DSKO in CharsetId 7, its DSBE valid and with nine errors
  EXPECT_EQ(results[49], 0);
  EXPECT_EQ(results[50], 9);
  EXPECT_EQ(results[51], 0);  // euBP's DSKO valid, with nine errors, in CharsetId 2; a DSAG head; DSKK
  EXPECT_EQ(results[52], 9);
  EXPECT_EQ(results[53], 1);
  EXPECT_EQ(results[54], 0);
  EXPECT_EQ(results[55], 1);
  EXPECT_EQ(results[56], 0);  // ALG's DSAB with its blocks, its nine errors, a DSEU of 2014, a DSNE
  EXPECT_EQ(results[57], 9);
  EXPECT_EQ(results[58], 0);
  EXPECT_EQ(results[59], 0);
  EXPECT_EQ(results[60], 0);  // euBP's DSEK, a DSKB with nine errors, DSGM of 2015, DSSM, a DSUM with nine errors
  EXPECT_EQ(results[61], 9);
  EXPECT_EQ(results[62], 0);
  EXPECT_EQ(results[63], 0);
  EXPECT_EQ(results[64], 9);
  EXPECT_EQ(results[65], 0);  // euBP's DSLA of VERNR 04 and 03 with every block, and with nine errors
  EXPECT_EQ(results[66], 0);
  EXPECT_EQ(results[67], 9);
  EXPECT_EQ(results[68], 0);  // RV-BEA's DXKO; DXRR, DXAR and DXEB valid and with nine errors; a cut DXEB
  EXPECT_EQ(results[69], 0);
  EXPECT_EQ(results[70], 9);
  EXPECT_EQ(results[71], 0);
  EXPECT_EQ(results[72], 9);
  EXPECT_EQ(results[73], 0);
  EXPECT_EQ(results[74], 9);
  EXPECT_EQ(results[75], 4);
  EXPECT_EQ(sokabau_results, 27);  // the file's reports pass; each faulty one has nine errors
}

}  // namespace
