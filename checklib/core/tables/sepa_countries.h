// The country codes of IBANs that count as SEPA countries, as the list stands
// (duplicates kept; only membership counts).
#ifndef TVR_CORE_TABLES_SEPA_COUNTRIES_H
#define TVR_CORE_TABLES_SEPA_COUNTRIES_H

namespace tvr::tables {

inline constexpr char kSepaCountryCodes[][3] = {
    "FI", "AT", "PT", "BE", "BG", "ES", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
    "DE", "GI", "GR", "FR", "HU", "IS", "IE", "IT", "LV", "LI", "LT", "LU", "PT",
    "MT", "MC", "NL", "NO", "PL", "RO", "SK", "SI", "SE", "CH", "GB",
};

}  // namespace tvr::tables

#endif
