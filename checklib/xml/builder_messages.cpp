/*
 * Writes the builder messages into the caller's buffer of kXmlMessageBufferSize bytes, cut short
 * and NUL-ended when too long; a null buffer gets nothing.
 */
#include "xml/builder_messages.h"

namespace tvr::xml {

void write_not_evaluable(char* message, std::string_view name) noexcept {
  MessageText out(message, kXmlMessageBufferSize);
  compose_not_evaluable(out, name);
}

void write_not_found(char* message, std::initializer_list<std::string_view> names) noexcept {
  MessageText out(message, kXmlMessageBufferSize);
  // The lambda indexes through begin(), as initializer_list has no subscript operator.
  compose_not_found(out, static_cast<int>(names.size()), [&](int i) { return names.begin()[i]; });
}

}  // namespace tvr::xml
