// The layouts of the records built from RV-BEA messages: the employer's
// registration DXRR and earnings certificate DXEB, the pension insurer's
// request DXAR, and the processing results DXVD and DXVE. Each is the record
// the RV-BEA record checks read (DXVD and DXVE are counted, never checked);
// the counted parts (registrations, months, values, error codes) repeat
// behind their heads as many times as the message holds them.
#ifndef TVR_XML_RVBEA_LAYOUTS_H
#define TVR_XML_RVBEA_LAYOUTS_H

#include "core/record_view.h"

namespace tvr::xml {

// ---- DXRR: the employer's registrations ----------------------------------------------
struct XmlDxrrHeadLayout {
  Field identifier{0, 4};
  Field version{4, 6};
  Field ds_id{10, 32};
  Field bbnras{42, 15};
  Field bbnrvu{57, 15};
  Field registrations{72, 2};  // the count, "0" on the left
};
inline constexpr XmlDxrrHeadLayout kXmlDxrrHead{};
inline constexpr int kXmlDxrrHeadLength = 74;
static_assert(fields_chain(kXmlDxrrHead, kXmlDxrrHeadLength));

struct XmlRegistrationLayout {
  Field hauptverfahren{0, 15};
  Field teilverfahren{15, 15};
  Field teilnahme{30, 1};
  Field reserve{31, 100};
};
inline constexpr XmlRegistrationLayout kXmlRegistration{};
inline constexpr int kXmlRegistrationLength = 131;
static_assert(fields_chain(kXmlRegistration, kXmlRegistrationLength));

// ---- DXAR and DXEB: the head of a request and of a certificate ------------------------
struct XmlRequestHeadLayout {
  Field identifier{0, 4};
  Field version{4, 6};
  Field ds_id{10, 32};
  Field bbnras{42, 15};
  Field bbnrvu{57, 15};
  Field bezugs_id{72, 32};
  Field vsnr{104, 12};
  Field azvu{116, 20};
  Field anfgr{136, 15};
  Field anfgr_vers{151, 6};  // the dotted version of the request, as six digits
};
inline constexpr XmlRequestHeadLayout kXmlRequestHead{};
inline constexpr int kXmlRequestHeadLength = 157;
static_assert(fields_chain(kXmlRequestHead, kXmlRequestHeadLength));

// ---- DXEB: behind the head, the months, each with its values --------------------------
struct XmlDxebBodyLayout {
  Field hinderungsgrund{0, 2};  // "00" when the certificate is not hindered
  Field months{2, 2};
};
inline constexpr XmlDxebBodyLayout kXmlDxebBody{};
inline constexpr int kXmlDxebBodyLength = 4;
static_assert(fields_chain(kXmlDxebBody, kXmlDxebBodyLength));

struct XmlDxebMonthHeadLayout {
  Field eb_jahr{0, 4};
  Field eb_monat{4, 2};
  Field hinderungsgrund{6, 2};  // "00" when the month carries values
  Field values{8, 3};
};
inline constexpr XmlDxebMonthHeadLayout kXmlDxebMonthHead{};
inline constexpr int kXmlDxebMonthHeadLength = 11;
inline constexpr int kXmlDxebMonthReserve = 500;  // behind the month's values
static_assert(fields_chain(kXmlDxebMonthHead, kXmlDxebMonthHeadLength));

struct XmlDxebValueLayout {
  Field code{0, 15};
  Field value{15, 15};
};
inline constexpr XmlDxebValueLayout kXmlDxebValue{};
inline constexpr int kXmlDxebValueLength = 30;
static_assert(fields_chain(kXmlDxebValue, kXmlDxebValueLength));

// ---- DXAR: behind the head, the requested values, the months and the web access -------
inline constexpr int kXmlDxarValueCountWidth = 3;
inline constexpr int kXmlDxarValueCodeWidth = 15;
inline constexpr int kXmlDxarMonthCountWidth = 2;

struct XmlDxarMonthLayout {
  Field eb_jahr{0, 4};
  Field eb_monat{4, 2};
  Field reserve{6, 100};
};
inline constexpr XmlDxarMonthLayout kXmlDxarMonth{};
inline constexpr int kXmlDxarMonthLength = 106;
static_assert(fields_chain(kXmlDxarMonth, kXmlDxarMonthLength));

struct XmlRvwebLayout {
  Field url{0, 200};
  Field pin{200, 8};
};
inline constexpr XmlRvwebLayout kXmlRvweb{};
inline constexpr int kXmlRvwebLength = 208;
static_assert(fields_chain(kXmlRvweb, kXmlRvwebLength));

// ---- DXVD: one record per rejected record of an earlier delivery ----------------------
struct XmlDxvdHeadLayout {
  Field identifier{0, 4};
  Field version{4, 6};
  Field response_id{10, 32};
  Field dateifolgenummer_original{42, 6};
  Field datensatz_id{48, 32};
  Field error_codes{80, 1};
};
inline constexpr XmlDxvdHeadLayout kXmlDxvdHead{};
inline constexpr int kXmlDxvdHeadLength = 81;
// The bytes every later DXVD of a message repeats from the first.
inline constexpr int kXmlDxvdSharedLength = 48;
static_assert(fields_chain(kXmlDxvdHead, kXmlDxvdHeadLength));
static_assert(kXmlDxvdHead.datensatz_id.offset == kXmlDxvdSharedLength);

struct XmlErrorCodeLayout {
  Field fehlernummer{0, 7};
  Field fehlertext{7, 64};
  Field reserve{71, 100};
};
inline constexpr XmlErrorCodeLayout kXmlErrorCode{};
inline constexpr int kXmlErrorCodeLength = 171;
static_assert(fields_chain(kXmlErrorCode, kXmlErrorCodeLength));

// ---- DXVE: a forwarding confirmation, a parser error or a file error -----------------
// The confirmation (kind "0") and the file error (kind "2").
struct XmlDxveLayout {
  Field identifier{0, 4};
  Field version{4, 6};
  Field response_id{10, 32};
  Field kind{42, 1};
  Field dateifolgenummer_original{43, 6};  // blank in a parser error
  Field fehlernummer{49, 7};               // blank in a confirmation
  Field fehlertext{56, 2000};              // blank in a confirmation
  Field reserve{2056, 100};
};
inline constexpr XmlDxveLayout kXmlDxve{};
inline constexpr int kXmlDxveLength = 2156;
static_assert(fields_chain(kXmlDxve, kXmlDxveLength));

// The parser error (kind "1"): its text from byte 50.
struct XmlDxveParserLayout {
  Field identifier{0, 4};
  Field version{4, 6};
  Field response_id{10, 32};
  Field kind{42, 1};
  Field blank{43, 7};
  Field fehlertext_parser{50, 2000};
  Field reserve{2050, 100};
};
inline constexpr XmlDxveParserLayout kXmlDxveParser{};
inline constexpr int kXmlDxveParserLength = 2150;
static_assert(fields_chain(kXmlDxveParser, kXmlDxveParserLength));

}  // namespace tvr::xml

#endif
