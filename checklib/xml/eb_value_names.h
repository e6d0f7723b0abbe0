// The named values of the RV-BEA earnings certificates as XML writes them:
// a DXEB month carries each value as an element of its name (<Persgr>101</Persgr>),
// a DXAR names each value it requests as the text of an Eb_Wert element. The
// records carry the value's code in a field of 15 characters: the name in
// capitals, "_" written "-".
//
// Two spellings of the list exist: messages of version 010000 spell the
// pension insurance's one-off gross Rv_Brottoe (its code stays "RV-BRUTTOE"),
// every other version Rv_Bruttoe. A name is compared as an element name: a
// namespace prefix before the first ":" is passed over, case counts.
#ifndef TVR_XML_EB_VALUE_NAMES_H
#define TVR_XML_EB_VALUE_NAMES_H

#include <array>
#include <cstring>
#include <string_view>

namespace tvr::xml {

struct EbValueName {
  std::string_view name;  // the element name, as versions from 010100 spell it
  std::string_view code;  // what the record's code field receives, left-aligned
};

inline constexpr int kEbValueCodeWidth = 15;

// In the order of the list. The first two are dates (JJJJ-MM-TT in the XML,
// JJJJMMTT in the record).
inline constexpr std::array<EbValueName, 53> kEbValueNames = {{
    {"Eb_Bbegtag", "EB-BBEGTAG"},
    {"Eb_Bendtag", "EB-BENDTAG"},
    {"Persgr", "PERSGR"},
    {"Bygr", "BYGR"},
    {"Bbv_Kipv", "BBV-KIPV"},
    {"Kennzgle", "KENNZGLE"},
    {"Nbbnrkk", "NBBNRKK"},
    {"Kennzrk", "KENNZRK"},
    {"Kennzmf", "KENNZMF"},
    {"Stkl", "STKL"},
    {"Fkt", "FKT"},
    {"Kinfrb", "KINFRB"},
    {"Kzkist", "KZKIST"},
    {"Stfbja", "STFBJA"},
    {"Stfbmo", "STFBMO"},
    {"Sttg", "STTG"},
    {"Svtg", "SVTG"},
    {"Ebv_Brutto", "EBV-BRUTTO"},
    {"Ebv_Stbrlf", "EBV-STBRLF"},
    {"Ebv_Stbrso", "EBV-STBRSO"},
    {"Ebv_Svbrlf", "EBV-SVBRLF"},
    {"Ebv_Svbre", "EBV-SVBRE"},
    {"Lstlf", "LSTLF"},
    {"Lstso", "LSTSO"},
    {"Solilf", "SOLILF"},
    {"Soliso", "SOLISO"},
    {"Kistlf", "KISTLF"},
    {"Kistso", "KISTSO"},
    {"Kv_Bruttolf", "KV-BRUTTOLF"},
    {"Kv_Bruttoe", "KV-BRUTTOE"},
    {"Rv_Bruttolf", "RV-BRUTTOLF"},
    {"Rv_Bruttoe", "RV-BRUTTOE"},
    {"Av_Bruttolf", "AV-BRUTTOLF"},
    {"Av_Bruttoe", "AV-BRUTTOE"},
    {"Pv_Bruttolf", "PV-BRUTTOLF"},
    {"Pv_Bruttoe", "PV-BRUTTOE"},
    {"Kvlf", "KVLF"},
    {"Kve", "KVE"},
    {"Rvlf", "RVLF"},
    {"Rve", "RVE"},
    {"Avlf", "AVLF"},
    {"Ave", "AVE"},
    {"Pvlf", "PVLF"},
    {"Pve", "PVE"},
    {"Ebv_Netto", "EBV-NETTO"},
    {"Anbfkv", "ANBFKV"},
    {"Agzfkv", "AGZFKV"},
    {"Agzrv", "AGZRV"},
    {"Anbfpv", "ANBFPV"},
    {"Agzfpv", "AGZFPV"},
    {"Sonett", "SONETT"},
    {"Austrag", "AUSTRAG"},
    {"Meldbru", "MELDBRU"},
}};

// The entry spelled otherwise in messages of version 010000, and that spelling.
inline constexpr int kRvBruttoeEntry = 31;
inline constexpr std::string_view kRvBruttoeName010000 = "Rv_Brottoe";
// The entries whose value is a date.
inline constexpr int kEbBbegtagEntry = 0;
inline constexpr int kEbBendtagEntry = 1;
// The version number (six digits read as a number) of the other spelling.
inline constexpr int kEbValueNamesVersion010000 = 10000;

// Every code is its name in capitals with "-" for "_", and fits its field.
constexpr bool eb_value_codes_follow_names() noexcept {
  for (const EbValueName& entry : kEbValueNames) {
    if (entry.code.size() != entry.name.size() || entry.code.size() > kEbValueCodeWidth) return false;
    for (std::size_t i = 0; i < entry.name.size(); ++i) {
      const char c = entry.name[i];
      const char expected = c == '_' ? '-' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      if (entry.code[i] != expected) return false;
    }
  }
  return true;
}
static_assert(eb_value_codes_follow_names());
static_assert(kEbValueNames[kRvBruttoeEntry].name == "Rv_Bruttoe");
static_assert(kEbValueNames[kEbBbegtagEntry].name == "Eb_Bbegtag" &&
              kEbValueNames[kEbBendtagEntry].name == "Eb_Bendtag");

// The entry's name in the list of the record's version.
constexpr std::string_view eb_value_name(int entry, int version) noexcept {
  if (entry == kRvBruttoeEntry && version == kEbValueNamesVersion010000) return kRvBruttoeName010000;
  return kEbValueNames[static_cast<std::size_t>(entry)].name;
}

// Every value of a certificate month is looked up by its element name, so the
// lookup goes by a table of slots rather than through the list: each name (both
// spellings of Rv_Bruttoe) stands in the slot its hash gives, or in the next
// free one after it, and a lookup compares the names from that slot on until a
// free slot.
inline constexpr int kEbValueSlots = 128;

constexpr unsigned eb_value_hash(const char* name, int length) noexcept {
  unsigned hash = 2166136261u;
  for (int i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(name[i])) * 16777619u;
  return hash % kEbValueSlots;
}

constexpr std::array<signed char, kEbValueSlots> eb_value_slots() noexcept {
  std::array<signed char, kEbValueSlots> slots{};
  for (signed char& slot : slots) slot = -1;
  const auto place = [&slots](std::string_view name, int entry) {
    unsigned slot = eb_value_hash(name.data(), static_cast<int>(name.size()));
    while (slots[slot] >= 0) slot = (slot + 1) % kEbValueSlots;
    slots[slot] = static_cast<signed char>(entry);
  };
  for (int entry = 0; entry < static_cast<int>(kEbValueNames.size()); ++entry) {
    place(kEbValueNames[static_cast<std::size_t>(entry)].name, entry);
  }
  place(kRvBruttoeName010000, kRvBruttoeEntry);
  return slots;
}
inline constexpr std::array<signed char, kEbValueSlots> kEbValueNameSlots = eb_value_slots();
static_assert(kEbValueNames.size() + 1 < kEbValueSlots);  // a free slot ends every lookup

// The entry whose name the element name (length characters, a prefix allowed)
// carries in the list of the record's version; -1 for none and for an empty name.
inline int find_eb_value_name(const char* name, int length, int version) noexcept {
  if (name == nullptr || length <= 0) return -1;
  int local = 0;
  while (local < length && name[local] != ':') ++local;
  local = local < length ? local + 1 : 0;
  const std::string_view wanted(name + local, static_cast<std::size_t>(length - local));
  for (unsigned slot = eb_value_hash(wanted.data(), static_cast<int>(wanted.size()));
       kEbValueNameSlots[slot] >= 0; slot = (slot + 1) % kEbValueSlots) {
    if (eb_value_name(kEbValueNameSlots[slot], version) == wanted) return kEbValueNameSlots[slot];
  }
  return -1;
}

}  // namespace tvr::xml

#endif
