// The five adapters of the Java binding and their two helpers.
//
// Every adapter runs the same steps: allocate the error buffer (nine entries
// of the export's width and one spare byte), copy the VoszSummary and the
// record, take the timestamp's characters, call the check, free the copies,
// then build the result object: its class, its no-argument constructor, the
// error count, the length written back, the DBFE texts, and the fields of its
// shape (SenderKind and VoszSummary of a header, total of a sum record).
#include "java/jni_adapters.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace tvr::jni {
namespace {

constexpr const char kRecordResult[] = "talverin/jni/DtVal$Return_tvr_dtval_ds_ncsz";
constexpr const char kSumResult[] = "talverin/jni/DtVal$Return_tvr_dtval_bnw";
constexpr const char kHeaderResult[] = "talverin/jni/DtVal$Return_tvr_dtval_vosz";

// The native arguments of one call.
struct CallArgs {
  char* errors = nullptr;   // 9 × width + 1 bytes
  char* summary = nullptr;  // copy of the VoszSummary array, at least 49 bytes, or null
  char* record = nullptr;   // copy of the record array, or null
  int length = 0;           // in: the record's length; out: the length the check wrote back
  jstring timestamp_string = nullptr;
  const char* timestamp = nullptr;  // modified UTF-8 of the timestamp String, or null
};

// Frees the copies and releases the timestamp's characters; the error buffer
// stays until the result is built.
void release_inputs(JNIEnv* env, CallArgs& args) noexcept {
  std::free(args.summary);
  std::free(args.record);
  args.summary = nullptr;
  args.record = nullptr;
  if (args.timestamp != nullptr) env->ReleaseStringUTFChars(args.timestamp_string, args.timestamp);
  args.timestamp = nullptr;
}

// Takes the error buffer and the copies of the Java arguments. False when the
// call must end with null: no error buffer, or a Java exception pending
// (everything taken is then freed again).
bool take_inputs(JNIEnv* env, int width, jbyteArray record, bool with_summary, jbyteArray summary,
                 jstring timestamp, CallArgs& args) noexcept {
  args.errors = static_cast<char*>(std::malloc(static_cast<std::size_t>(TVR_DBFE_ENTRIES * width + 1)));
  if (args.errors == nullptr) return false;
  if (with_summary) {
    int summary_length = 0;
    args.summary = copy_java_byte_array(env, summary, &summary_length, TVR_VOSZ_SUMMARY_LEN);
  }
  if (!env->ExceptionCheck()) args.record = copy_java_byte_array(env, record, &args.length);
  if (!env->ExceptionCheck() && timestamp != nullptr) {
    // Without the characters the check runs on the local clock.
    args.timestamp = env->GetStringUTFChars(timestamp, nullptr);
    args.timestamp_string = timestamp;
  }
  if (env->ExceptionCheck()) {
    release_inputs(env, args);
    std::free(args.errors);
    args.errors = nullptr;
    return false;
  }
  return true;
}

// Creates the result object and sets the error count, the length written back
// (and the SenderKind when sender_kind is given) and the DBFE texts. Frees the
// error buffer in every case; null when the object could not be completed.
jobject build_result(JNIEnv* env, const char* class_name, int check_result, CallArgs& args, int width,
                     const int* sender_kind, jclass* result_class) noexcept {
  jobject result = new_result(env, class_name, result_class);
  bool complete =
      result != nullptr && set_int_field(env, *result_class, result, "m_iErrorCount", check_result) &&
      set_int_field(env, *result_class, result, "m_iDataLength", args.length) &&
      (sender_kind == nullptr || set_int_field(env, *result_class, result, "m_iVFMM", *sender_kind)) &&
      build_dbfe_string_array(env, *result_class, result, check_result, args.errors, width);
  std::free(args.errors);
  args.errors = nullptr;
  return complete ? result : nullptr;
}

}  // namespace

char* copy_java_byte_array(JNIEnv* env, jbyteArray array, int* length, int min_size) noexcept {
  *length = 0;
  if (array == nullptr) return nullptr;
  const jsize array_length = env->GetArrayLength(array);
  if (array_length <= 0) return nullptr;
  const std::size_t size = static_cast<std::size_t>(array_length > min_size ? array_length : min_size);
  auto* copy = static_cast<char*>(std::malloc(size));
  if (copy == nullptr) return nullptr;
  jbyte* elements = env->GetByteArrayElements(array, nullptr);
  if (elements == nullptr) {
    std::free(copy);
    return nullptr;
  }
  const auto copied = static_cast<std::size_t>(array_length);
  std::memcpy(copy, elements, copied);
  std::memset(copy + copied, ' ', size - copied);
  env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
  *length = array_length;
  return copy;
}

bool build_dbfe_string_array(JNIEnv* env, jclass result_class, jobject result, int error_count, char* buffer,
                             int width) noexcept {
  const jfieldID field = env->GetFieldID(result_class, "m_strarrayDbfe", "[Ljava/lang/String;");
  if (field == nullptr || env->ExceptionCheck()) return false;
  jobjectArray texts = nullptr;
  if (error_count > 0) {
    // A check answers at most nine errors; the buffer holds no more entries.
    const int count = error_count < TVR_DBFE_ENTRIES ? error_count : TVR_DBFE_ENTRIES;
    // Without the array (and no exception pending) the field stays null.
    jclass string_class = env->FindClass("java/lang/String");
    if (env->ExceptionCheck()) return false;
    if (string_class != nullptr) {
      jstring empty = env->NewStringUTF("");
      if (env->ExceptionCheck()) return false;
      texts = env->NewObjectArray(count, string_class, empty);
      if (env->ExceptionCheck()) return false;
      if (empty != nullptr) env->DeleteLocalRef(empty);
      env->DeleteLocalRef(string_class);
    }
    // From the last entry back: the NUL that ends an entry's text overwrites
    // the "DBFE" of the entry after it, which has been read already.
    for (int i = count - 1; texts != nullptr && i >= 0; --i) {
      char* entry = buffer + static_cast<std::ptrdiff_t>(i) * width;
      entry[width] = '\0';
      jstring text = env->NewStringUTF(entry + 4);
      if (env->ExceptionCheck()) return false;
      env->SetObjectArrayElement(texts, i, text);  // null when the String could not be made
      if (env->ExceptionCheck()) return false;
      if (text != nullptr) env->DeleteLocalRef(text);
    }
  }
  env->SetObjectField(result, field, texts);
  if (texts != nullptr) env->DeleteLocalRef(texts);
  return true;
}

jobject call_record_check(JNIEnv* env, RecordCheck check, int width, jint charset, jint flags,
                          jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                          jstring timestamp) noexcept {
  CallArgs args;
  if (!take_inputs(env, width, record, true, vosz_summary, timestamp, args)) return nullptr;
  const int result = check(charset, flags, args.record, &args.length, args.errors, sender_kind, args.summary,
                           args.timestamp);
  release_inputs(env, args);
  jclass result_class = nullptr;
  return build_result(env, kRecordResult, result, args, width, nullptr, &result_class);
}

jobject call_trailer_check(JNIEnv* env, TrailerCheck check, int width, jint charset, jint flags,
                           jbyteArray record, jint sender_kind, jbyteArray vosz_summary, jstring timestamp,
                           jint record_count) noexcept {
  CallArgs args;
  if (!take_inputs(env, width, record, true, vosz_summary, timestamp, args)) return nullptr;
  const int result = check(charset, flags, args.record, &args.length, args.errors, sender_kind, args.summary,
                           args.timestamp, record_count);
  release_inputs(env, args);
  jclass result_class = nullptr;
  return build_result(env, kRecordResult, result, args, width, nullptr, &result_class);
}

jobject call_trailer_check_with_sum(JNIEnv* env, TrailerCheckWithSum check, int width, jint charset,
                                    jint flags, jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                                    jstring timestamp, jint record_count, jdouble control_sum) noexcept {
  CallArgs args;
  if (!take_inputs(env, width, record, true, vosz_summary, timestamp, args)) return nullptr;
  // 0.0 and -0.0 mean no control sum; NaN compares unequal and is passed on.
  const double sum = control_sum;
  const int result = check(charset, flags, args.record, &args.length, args.errors, sender_kind, args.summary,
                           args.timestamp, record_count, sum == 0.0 ? nullptr : &sum);
  release_inputs(env, args);
  jclass result_class = nullptr;
  return build_result(env, kRecordResult, result, args, width, nullptr, &result_class);
}

jobject call_sum_record_check(JNIEnv* env, SumRecordCheck check, int width, jint charset, jint flags,
                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                              jstring timestamp) noexcept {
  CallArgs args;
  if (!take_inputs(env, width, record, true, vosz_summary, timestamp, args)) return nullptr;
  double total = 0.0;
  const int result = check(charset, flags, args.record, &args.length, args.errors, sender_kind, args.summary,
                           args.timestamp, &total);
  release_inputs(env, args);
  jclass result_class = nullptr;
  jobject object = build_result(env, kSumResult, result, args, width, nullptr, &result_class);
  if (object == nullptr) return nullptr;
  const jfieldID field = env->GetFieldID(result_class, "m_dSum", "D");
  if (field == nullptr || env->ExceptionCheck()) return nullptr;
  env->SetDoubleField(object, field, total);
  return object;
}

jobject call_header_check(JNIEnv* env, HeaderCheck check, int width, jint charset, jint flags,
                          jbyteArray record, jstring timestamp) noexcept {
  CallArgs args;
  if (!take_inputs(env, width, record, false, nullptr, timestamp, args)) return nullptr;
  // A check that ends before writing them (a refused charset, a length error)
  // hands back SenderKind 0 and 49 zero bytes.
  int sender_kind = 0;
  char summary[TVR_VOSZ_SUMMARY_LEN] = {};
  const int result =
      check(charset, flags, args.record, &args.length, args.errors, &sender_kind, summary, args.timestamp);
  release_inputs(env, args);
  jclass result_class = nullptr;
  jobject object = build_result(env, kHeaderResult, result, args, width, &sender_kind, &result_class);
  if (object == nullptr) return nullptr;
  jbyteArray vosz_data = env->NewByteArray(TVR_VOSZ_SUMMARY_LEN);
  if (vosz_data == nullptr || env->ExceptionCheck()) return nullptr;
  env->SetByteArrayRegion(vosz_data, 0, TVR_VOSZ_SUMMARY_LEN, reinterpret_cast<const jbyte*>(summary));
  const jfieldID field = env->GetFieldID(result_class, "m_bytearrayVoszData", "[B");
  if (field == nullptr || env->ExceptionCheck()) return nullptr;
  env->SetObjectField(object, field, vosz_data);
  env->DeleteLocalRef(vosz_data);
  return object;
}

}  // namespace tvr::jni
