// DBME reads its five digit fields (ZEITRAUM-BEGINN, ZEITRAUM-ENDE, ZAHL-TAGE,
// ENTGELT, BEITRAGSGRUPPE) with one test of four words in the common case; it
// must read every field as its byte-wise reading does: each byte from 6 to 34
// (the currency mark among them) changed to a digit's neighbour or a blank.
#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "insured/dua/dbme.h"
#include "insured/dua/dsme_records.h"

namespace tvr::dua {
namespace {

void expect_bytewise(const std::string& block) {
  ASSERT_EQ(block.size(), static_cast<std::size_t>(kDbmeLongLength));
  const DbmeDigits d = read_dbme_digits(block.data());
  const auto bytewise = [&block](Field f) { return digits_to_int(block.data() + f.offset, f.width); };
  EXPECT_EQ(d.zrbg, bytewise(kDbme.zrbg)) << block.substr(0, 40);
  EXPECT_EQ(d.zren, bytewise(kDbme.zren)) << block.substr(0, 40);
  EXPECT_EQ(d.zahl_tage, bytewise(kDbme.zahl_tage)) << block.substr(0, 40);
  EXPECT_EQ(d.entgelt, bytewise(kDbme.entgelt)) << block.substr(0, 40);
  EXPECT_EQ(d.bygr, bytewise(kDbme.bygr)) << block.substr(0, 40);
}

TEST(DbmeDigits, EveryByteOfTheDigitFieldsAgreesWithTheBytewiseReading) {
  const std::string valid = testkit::dbme_v04().str();
  for (const char* fields : {"20190601000000000000000011114310", "99991231999912319999999999999999",
                             "00000000000000000000000000000000", "20190601201906300500123456789999"}) {
    std::string base = valid;
    base.replace(6, 29, std::string(fields).substr(0, 29));
    base[24] = 'E';
    for (int at = 5; at <= 35; ++at) {
      for (char odd : {'/', ':', ' ', 'A', '\0', '\xB5', '0', '9'}) {
        std::string block = base;
        block[static_cast<std::size_t>(at)] = odd;
        expect_bytewise(block);
        block[24] = odd;  // the currency mark never counts
        expect_bytewise(block);
      }
    }
  }
}

}  // namespace
}  // namespace tvr::dua
