// The data-record builders whose records are not built from XML yet. Each
// fails without a message, so a message holding such a data element is
// refused as not understood (the caller's general parse message) instead of
// being reported as checked.
#include "xml/data_records.h"

namespace tvr::xml {

bool build_dxrr_record(XmlReader*, XmlMessage*, XmlElement*, char*) noexcept { return false; }
bool build_dxeb_record(XmlReader*, XmlMessage*, XmlElement*, char*) noexcept { return false; }
bool build_dxar_record(XmlReader*, XmlMessage*, XmlElement*) noexcept { return false; }
bool build_dxvd_record(XmlReader*, XmlMessage*, XmlElement*) noexcept { return false; }
bool build_dxve_record(XmlReader*, XmlMessage*, XmlElement*) noexcept { return false; }

}  // namespace tvr::xml
