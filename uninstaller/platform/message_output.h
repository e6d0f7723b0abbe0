// The message box of the uninstaller: a modal message with the type bits of a
// Windows message box. Implementations show it in a terminal, write it for a
// script, or record it in a test.
#ifndef QOR_PLATFORM_MESSAGE_OUTPUT_H
#define QOR_PLATFORM_MESSAGE_OUTPUT_H

#include <string_view>

namespace qor::platform {

// The type bits the uninstaller uses.
inline constexpr unsigned kIconStop = 0x10;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kSystemModal = 0x1000;

class MessageOutput {
 public:
  virtual ~MessageOutput() = default;
  // Shows text (UTF-8, ready for display) with the given type bits and returns
  // when the user has confirmed it.
  virtual void show(std::string_view text, unsigned type) = 0;
};

}  // namespace qor::platform

#endif
