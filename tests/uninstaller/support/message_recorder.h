// A message output that records every message box, for tests.
#ifndef QOR_TESTS_MESSAGE_RECORDER_H
#define QOR_TESTS_MESSAGE_RECORDER_H

#include <ostream>
#include <string>
#include <vector>

#include "platform/message_output.h"

namespace qor::testkit {

struct Message {
  std::string text;  // UTF-8, as shown
  unsigned type = 0;
  bool operator==(const Message&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Message& m) {
    return os << "{\"" << m.text << "\", 0x" << std::hex << m.type << std::dec << "}";
  }
};

class MessageRecorder : public platform::MessageOutput {
 public:
  void show(std::string_view text, unsigned type) override { messages.push_back({std::string(text), type}); }
  std::vector<Message> messages;
};

}  // namespace qor::testkit

#endif
