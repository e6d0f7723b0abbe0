// Speed of the XML check: one tvr_dtval_xml_check of an A1 Rueckmeldungen
// message of about 1 MB (100 answers, approvals and refusals by turns, each
// followed by its certificate as a Bescheinigung_PDF) from a temporary file,
// reported as bytes per second and time per MB (the goal: under 20 ms
// per MB); and the message recognition alone over the same text in memory.
// The same for an employer's Antraege message of about 1 MB: 100
// applications, postings and exception agreements by turns, each with every
// group at its limit and followed by a comment that fills the message up.
//
// The rows of this program do not show what the XML check costs a calling
// program that checks message after message: building its test messages of a
// megabyte and more has moved this process's allocator thresholds (how large
// an allocation must be to be mapped on its own, how much of a freed heap top
// is kept) far beyond where a calling program has them, so a message that
// takes more memory than a calling program's allocator keeps costs nothing
// more here. The repeated rows (BM_XmlCheckRepeated_...) therefore run the
// checks in a process of their own, tvr_xml_check_repeat, each with a fresh
// handle, the allocator as it comes, and every check timed, the first one
// included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tvrdtval.h"
#include "xml/application_xml.h"
#include "xml/message_kit.h"
#include "xml/message_recognition.h"
#include "xml/rvbea_message_kit.h"

namespace {

using tvr::xml::testkit::approval_xml;
using tvr::xml::testkit::refusal_xml;

constexpr std::size_t kMessageSize = 1u << 20;
constexpr int kAnswers = 100;
constexpr const char* kDate = "20190615120000";

// The message, its certificates filled up so that the whole is kMessageSize bytes.
std::string one_megabyte_message() {
  tvr::xml::testkit::RueckmeldungenXml doc;
  doc.kommunikationsdaten = tvr::xml::testkit::kKommunikationsdaten;
  const auto with_pdfs = [&](std::size_t pdf_size) {
    std::string answers;
    const std::string pdf = "<Bescheinigung_PDF>" + std::string(pdf_size, 'Q') + "</Bescheinigung_PDF>";
    for (int i = 0; i < kAnswers; ++i) answers += (i % 2 == 0 ? approval_xml() : refusal_xml()) + pdf;
    doc.answers = answers;
    return doc.str();
  };
  const std::size_t frame = with_pdfs(0).size();
  return with_pdfs((kMessageSize - frame) / kAnswers);
}

// The message in a temporary file for the time of the benchmark.
class TempMessageFile {
 public:
  explicit TempMessageFile(const std::string& text) {
    char name[] = "/tmp/tvr_xml_benchXXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return;
    path_ = name;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written) path_.clear();
  }
  ~TempMessageFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void report_size(benchmark::State& state, std::size_t size) {
  const double megabytes = static_cast<double>(size) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
  // The inverted rate of MB: seconds per MB (shown as ms or us).
  state.counters["per_MB"] = benchmark::Counter(static_cast<double>(state.iterations()) * megabytes,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One tvr_dtval_xml_check of the message per iteration, from a temporary
// file; the message must check without errors.
void check_message_file(benchmark::State& state, const std::string& text) {
  const TempMessageFile file(text);
  XmlCheckHandle* handle = nullptr;
  char message[TVR_XML_MESSAGE_LEN] = {};
  if (file.path().empty() || tvr_dtval_xml_init(&handle, 1000, 0, message) != 0) {
    state.SkipWithError("no temporary file or handle");
    return;
  }
  int errors = 0;
  int hints = 0;
  int status = 0;
  for (auto _ : state) {
    status = tvr_dtval_xml_check(handle, file.path().c_str(), 0, kDate, &errors, &hints, message);
    benchmark::DoNotOptimize(status);
  }
  if (status != 0 || errors != 0) state.SkipWithError("the message is not valid");
  tvr_dtval_xml_cleanup(handle);
  report_size(state, text.size());
}

void BM_XmlCheck_Answers1MB(benchmark::State& state) { check_message_file(state, one_megabyte_message()); }

void BM_XmlParse_Answers1MB(benchmark::State& state) {
  const std::string text = one_megabyte_message();
  char message[TVR_XML_MESSAGE_LEN] = {};
  for (auto _ : state) {
    tvr::xml::XmlMessage* records = tvr::xml::parse_xml_message(text.c_str(), message);
    benchmark::DoNotOptimize(records);
    tvr::xml::free_xml_message(records);
  }
  report_size(state, text.size());
}

// The Antraege message: 100 applications, each followed by a comment, the
// comments filled up so that the whole is kMessageSize bytes.
std::string one_megabyte_applications() {
  using tvr::xml::testkit::dxa1_xml;
  using tvr::xml::testkit::dxav_xml;
  const std::string posting = dxa1_xml("010200", tvr::testkit::kDxa1AllGroups);
  const std::string agreement = dxav_xml("010100", tvr::testkit::kDxavAllGroups);
  const auto with_comments = [&](std::size_t fill) {
    std::string applications;
    const std::string comment = "<!--" + std::string(fill, 'c') + "-->";
    for (int i = 0; i < kAnswers; ++i) applications += (i % 2 == 0 ? posting : agreement) + comment;
    return tvr::xml::testkit::antraege_message(applications);
  };
  const std::size_t frame = with_comments(0).size();
  return with_comments(frame < kMessageSize ? (kMessageSize - frame) / kAnswers : 0);
}

void BM_XmlCheck_Applications1MB(benchmark::State& state) {
  check_message_file(state, one_megabyte_applications());
}

// An employer's RV-BEA message of about 1 MB: 100 earnings certificates of
// twelve months each, every month with as many named values as bring the
// whole to kMessageSize bytes; checked from a temporary file, reported as
// time per MB.
std::string one_megabyte_certificates() {
  const auto with_values = [](int values) {
    std::string certificates;
    using tvr::xml::testkit::dxeb_months;
    const std::string certificate = tvr::xml::testkit::dxeb_xml("1.1.0", dxeb_months(12, values));
    for (int i = 0; i < kAnswers; ++i) certificates += certificate;
    return tvr::xml::testkit::employer_message(certificates).str();
  };
  int values = 1;
  while (with_values(values + 1).size() <= kMessageSize) ++values;
  return with_values(values);
}

void BM_XmlCheck_RvbeaCertificates1MB(benchmark::State& state) {
  check_message_file(state, one_megabyte_certificates());
}

// tvr_xml_check_repeat checking one file on request: one byte asks for a
// check, one line answers with its nanoseconds, status and error count. The
// process ends when the requests end.
class CheckProcess {
 public:
  explicit CheckProcess(const std::string& file) {
    int requests[2];
    int answers[2];
    if (::pipe(requests) != 0) return;
    if (::pipe(answers) != 0) {
      ::close(requests[0]);
      ::close(requests[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requests[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    for (int fd : {requests[0], requests[1], answers[0], answers[1]})
      posix_spawn_file_actions_addclose(&actions, fd);
    std::string program = TVR_XML_CHECK_REPEAT;
    std::string argument = file;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const bool spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(requests[0]);
    ::close(answers[1]);
    if (!spawned) {
      pid_ = -1;
      ::close(requests[1]);
      ::close(answers[0]);
      return;
    }
    requests_ = requests[1];
    answers_ = ::fdopen(answers[0], "r");
  }
  CheckProcess(const CheckProcess&) = delete;
  CheckProcess& operator=(const CheckProcess&) = delete;
  ~CheckProcess() {
    if (requests_ >= 0) ::close(requests_);
    if (answers_ != nullptr) std::fclose(answers_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }

  explicit operator bool() const { return requests_ >= 0 && answers_ != nullptr; }

  struct Answer {
    double seconds;  // negative when the process is gone or the message did not check without errors
    long page_faults;
  };
  Answer check() {
    long long nanoseconds = 0;
    int status = -1;
    int errors = -1;
    long faults = 0;
    if (::write(requests_, "c", 1) != 1 ||
        std::fscanf(answers_, "%lld %d %d %ld", &nanoseconds, &status, &errors, &faults) != 4 ||
        status != 0 || errors != 0) {
      return {-1, 0};
    }
    return {static_cast<double>(nanoseconds) / 1e9, faults};
  }

 private:
  pid_t pid_ = -1;
  int requests_ = -1;
  FILE* answers_ = nullptr;
};

// The message checked again and again in tvr_xml_check_repeat, each check
// with a fresh handle and timed there; reported as time per MB, with the
// pages faulted in per check (memory the allocator had handed back to the
// system and took again).
void check_message_repeatedly(benchmark::State& state, const std::string& text) {
  const TempMessageFile file(text);
  CheckProcess process(file.path());
  if (file.path().empty() || !process) {
    state.SkipWithError("no temporary file or checking process");
    return;
  }
  long faults = 0;
  for (auto _ : state) {
    const CheckProcess::Answer answer = process.check();
    if (answer.seconds < 0) {
      state.SkipWithError("the checking process failed, or the message is not valid");
      break;
    }
    state.SetIterationTime(answer.seconds);
    faults += answer.page_faults;
  }
  report_size(state, text.size());
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void BM_XmlCheckRepeated_Applications1MB(benchmark::State& state) {
  check_message_repeatedly(state, one_megabyte_applications());
}

void BM_XmlCheckRepeated_RvbeaCertificates1MB(benchmark::State& state) {
  check_message_repeatedly(state, one_megabyte_certificates());
}

}  // namespace

BENCHMARK(BM_XmlCheck_Answers1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlParse_Answers1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCheck_Applications1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCheck_RvbeaCertificates1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCheckRepeated_Applications1MB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCheckRepeated_RvbeaCertificates1MB)->UseManualTime()->Unit(benchmark::kMillisecond);
