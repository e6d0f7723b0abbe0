// The ALG certificate builders of the suites and benchmarks (declared and
// described in certificate_records.h), compiled once into the record kit.
#include "employer/alg/certificate_records.h"

namespace tvr::testkit {

// Sets only the three fields it is given; every other field of Options keeps whatever default the
// type gives it.
Options alg_options(const char* timestamp, int flags, int sender_kind) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  return o;
}

// Appends the parts in vector order with no separators, so the byte offset of each block is the
// sum of the lengths before it; an empty vector gives an empty Rec.
Rec alg_join(const std::vector<Rec>& parts) {
  Rec r;
  for (const Rec& p : parts) r.append(p);
  return r;
}

// Starts from a `length`-byte Rec, whose untouched bytes stay blank, and writes the head over it,
// so the marker bytes from 162 on are left for the callers to fill.
Rec alg_certificate_head(const char* kennung, bool from_2015, int length) {
  Rec r(length);
  r.put(0, kennung);
  // The two layouts place their fields differently: from 20150101 VERSIONS-NR "03" is at 4,
  // VERFAHREN at 6 and the sender at 11; before it VERFAHREN is at 4, the sender at 9 and
  // VERSIONS-NR "01" at 24. Both put the creation stamp at 26.
  if (from_2015)
    r.put(4, "03").put(6, "ALG  ").put(11, "12345671").put(26, "20160210080000000000");
  else
    r.put(4, "ALG  ").put(9, "12345671").put(24, "01").put(26, "20141210080000000000");
  // From offset 46 on, the head is the same in both layouts: FEHLER-KENNZ and FEHLER-ANZAHL "0" (a
  // valid record announces no DBFE blocks), VSNR, BBNRVU, AVBEG and the four "J" markers.
  return r.put(46, "00").put(48, "60150785M017").put(60, "12345671").put(150, "20100101").put(158, "JJJJ");
}

// In the 177-byte layout the counts MMSE (162), MMSB (167), MMAZ (169), MMEN (171) and MMFZ (173)
// are each "01", and the flags MMSA (166), MMHA (175) and MMKE (176) are "J". Bytes 164 and 165
// stay blank.
Rec alg_dsab_fixed(bool from_2015) {
  if (from_2015)
    return alg_certificate_head("DSAB", true, 177).put(162, "01").put(166, "J01").put(169, "010101JJ");
  return alg_certificate_head("DSAB", false, 174).put(162, "0101010101JJ");
}

Rec alg_dseu_fixed(bool from_2015) {
  if (from_2015) return alg_certificate_head("DSEU", true, 176).put(162, "01").put(166, "J01010101J");
  return alg_certificate_head("DSEU", false, 171).put(162, "01010101J");
}

Rec alg_dsne_fixed(bool from_2015) {
  if (from_2015) return alg_certificate_head("DSNE", true, 168).put(162, "J").put(165, "JJJ");
  return alg_certificate_head("DSNE", false, 167).put(162, "J01JJ");
}

// The order of the blocks is the order the walk expects, with exactly one block per "01" count. A
// change to a marker in alg_dsab_fixed needs the same change in the blocks appended here.
Rec alg_dsab(bool from_2015) {
  Rec r = alg_dsab_fixed(from_2015);
  r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab()).append(alg_dbse_zero_begin(from_2015));
  if (from_2015)
    r.append(alg_dbsa()).append(alg_dbsb());
  else
    r.append(alg_dbsv_zero_dates());
  return r.append(alg_dbaz()).append(alg_dben(from_2015)).append(alg_dbfz(from_2015)).append(alg_dbha())
      .append(alg_dbke(from_2015));
}

// The DSEU's DBSA gets a blank KNAPPRV at offset 11; an "N" there records DBSA027.
Rec alg_dseu(bool from_2015) {
  Rec r = alg_dseu_fixed(from_2015);
  r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab());
  if (from_2015)
    r.append(alg_dbse_zero_begin()).append(alg_dbsa().put(11, " ")).append(alg_dbsb());
  else
    r.append(alg_dbsv_zero_dates());
  return r.append(alg_dbez(from_2015)).append(alg_dbee(from_2015)).append(alg_dbfz(from_2015))
      .append(alg_dbku(from_2015));
}

// The person group "000" goes to DBSA offset 8 in the newer layout and to DBSV offset 16 in the
// older one.
Rec alg_dsne(bool from_2015) {
  Rec r = alg_dsne_fixed(from_2015);
  r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab()).append(alg_dbne(from_2015));
  if (from_2015)
    r.append(alg_dbsa().put(8, "000").put(11, " "));
  else
    r.append(alg_dbsv_zero_dates().put(16, "000"));
  return r.append(alg_dbnb()).append(alg_dbhn(from_2015));
}

// The offsets add up the block lengths before each block. For example, dbse = 177 + 125 + 133 +
// 533 + 51 = 1019, dbaz = 1019 + 20 + 29 + 19 = 1087, dben = 1109 and dbfz = 1232. A change to any
// builder's length shifts every one of these.
Rec alg_dsab_nine_errors() {
  const int dbse = 177 + 125 + 133 + 533 + 51;
  const int dbaz = dbse + 20 + 29 + 19;
  const int dben = dbaz + 22;
  const int dbfz = dben + 123;
  return alg_dsab()
      .put(6, "ALGX ").put(26, "2016021X").put(60, "12345678").put(95, "99999999")
      .put(dbse + 4, "7").put(dbaz + 4, "0000").put(dben + 29, "X").put(dben + 50, "00000X0000")
      .put(dbfz + 12, "99");
}

// AESTEDATBEG sits at offset 12 in the newer DBSE and at offset 11 in the older one.
Rec alg_dbse_zero_begin(bool from_2015) {
  return from_2015 ? alg_dbse().put(12, "00000000") : alg_dbse(false).put(11, "00000000");
}

Rec alg_dbsv_zero_dates() { return alg_dbsv().put(8, "00000000").put(19, "00000000"); }

// The counted tests rely on these offsets: hours at 4, AZAEGR "00" at 12 and a zero date at 14.
// The "changed" entry overwrites exactly these three.
Rec alg_dbaz() { return Rec(22).put(0, "DBAZ0040000000").put(14, "00000000"); }

Rec alg_dbez(bool from_2015) {
  if (from_2015) return Rec(25).put(0, "DBEZ004000").put(10, "00000000").put(18, "0040500");
  return Rec(23).put(0, "DBEZ004000").put(10, "00000000").put(18, "00405");
}

namespace {

// A month's pay entry's amounts and flags after the activity key.
Rec pay_month(const char* kennung, int length, bool from_2015) {
  // Both pay blocks share the identifier, the month's begin and end dates (offsets 4–19) and the
  // field at 20. The callers fill the bytes behind it.
  return Rec(length).put(0, kennung).put(4, from_2015 ? "2016010120160131" : "2014110120141130").put(20, "011041111");
}

}  // namespace

// The entry tests set holiday days at 92 and holiday pay at 95 and 105. These are zero and "0N"
// here, so the default entry counts toward neither limit.
Rec alg_dben(bool from_2015) {
  return pay_month("DBEN", 123, from_2015)
      .put(29, "W").put(30, "00002500000000000000000025000000000000000000000000")
      .put(80, "000000000000").put(92, "0000000000000").put(105, "0N").put(107, "0000000000000000");
}

Rec alg_dbee(bool from_2015) {
  return pay_month("DBEE", 71, from_2015).put(29, "00002500000000000000").put(49, "00").put(51, "00000000000000000000");
}

// The fields are the begin date at 4, FEHLART "01" at 12 and the end date at 14, the same offsets
// the entry tests' absence() overwrites.
Rec alg_dbfz(bool from_2015) {
  return Rec(22).put(0, "DBFZ").put(4, from_2015 ? "2015010501" : "2014010501").put(14, from_2015 ? "20150110" : "20140110");
}

Rec alg_dbha() { return Rec(7).put(0, "DBHA010"); }

Rec alg_dbne(bool from_2015) {
  if (from_2015)
    return Rec(100).put(0, "DBNE00000000").put(12, "2016010120160131011041111").put(37, "0000045000")
        .put(47, "0000000000").put(57, "0000000000000000").put(73, "0000040000").put(83, "0000000000")
        .put(93, "00100NN");
  return Rec(88).put(0, "DBNE00000000").put(12, "2014110120141130011041111").put(37, "0000045000")
      .put(47, "0000000000").put(57, "0000000000000000").put(73, "0000040000").put(83, "0010N");
}

Rec alg_dbnb() { return Rec(28).put(0, "DBNB001000100010001000100010"); }

// The older DBHN is 84 bytes with two text fields; the newer one is 20 bytes holding only two
// dates.
Rec alg_dbhn(bool from_2015) {
  if (from_2015) return Rec(20).put(0, "DBHN2016010520160110");
  return Rec(84).put(0, "DBHN").put(4, "Naeharbeiten").put(44, "Lieferung an Muster GmbH");
}

// The layouts agree up to offset 160; only the tail differs, and it is what makes the lengths 175
// and 172.
Rec alg_dbke(bool from_2015) {
  Rec r(from_2015 ? 175 : 172);
  r.put(0, "DBKE").put(4, from_2015 ? "2016013120160131" : "2014113020141130").put(20, "N 0000000000000000 00000000 ")
      .put(48, from_2015 ? "20151215" : "20141015").put(56, "N00000000").put(65, from_2015 ? "201601" : "201411")
      .put(71, "2   1N 00000000NN   0000000000000000")
      .put(107, "03011N  N N00N000000000000N00000000N00000000N00000000");
  if (from_2015) return r.put(160, "00000  00000000");
  return r.put(160, "0000000000  ");
}

// Any version other than 3 gets the 101-byte layout. Version 3 inserts "00" at 64, so every later
// field moves by shift = 2.
Rec alg_dbku(bool from_2015, int version) {
  if (!from_2015)
    return Rec(62).put(0, "DBKU2014113020141130NN000000002   N00N0000000000N00000000N0000");
  Rec r(version == 3 ? 103 : 101);
  r.put(0, "DBKU2016013120160131N00000000N0000000020151215").put(46, "2   N00N0000000000");
  const int shift = version == 3 ? 2 : 0;
  if (version == 3) r.put(64, "00");
  return r.put(64 + shift, "N00000000N000").put(77 + shift, "000000000000000000")
      .put(95 + shift, "003011");
}

}  // namespace tvr::testkit
