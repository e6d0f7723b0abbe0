// Test kit of the employer's A1 applications in XML: A1_Antrag_Entsendung and
// A1_Ausnahmevereinbarung elements carrying the values of the A1 suites'
// records (certificates/a1/a1_records.h), so that the record built from one
// can be compared with a1_dxa1() or a1_dxav() of the same version and groups
// byte for byte, and Antraege messages holding them.
#ifndef TVR_TESTS_XML_APPLICATION_XML_H
#define TVR_TESTS_XML_APPLICATION_XML_H

#include <string>
#include <string_view>

#include "certificates/a1/a1_records.h"

namespace tvr::xml::testkit {

// An element with its text.
std::string element(std::string_view name, std::string_view text);

// The application of a1_dxa1(version, groups): the version (six digits) as
// the dotted attribute Versionsnummer, Geburtsland from 010300.
std::string dxa1_xml(std::string_view version = "010200", const tvr::testkit::Dxa1Groups& groups = {});
// The application of a1_dxav(version, groups); Geburtsland from 010200.
std::string dxav_xml(std::string_view version = "010100", const tvr::testkit::DxavGroups& groups = {});

// An employer's message (AGTOSV, procedure A1A, with Kommunikationsdaten)
// whose Antraege hold the applications.
std::string antraege_message(std::string_view applications);

}  // namespace tvr::xml::testkit

#endif
