// The native methods of talverin.jni.DtVal for the version query and the XML
// message check. They call the library functions directly (these are no
// record checks, so no adapter of entry_points.def) and answer new result
// objects; the XML cleanup answers nothing.
//
// The XML methods make their result object first and answer null, without
// calling the library, when it cannot be made. Their outputs start as the
// empty message, a null handle, zero counts and zero bytes, so that a refused
// call (status 6 or 10) hands back zeros. The handle travels as its full
// pointer value in a long (xml_handle.h). When a field cannot be set, a String
// or a byte array cannot be made, the method answers null at once with the
// Java exception pending, as the adapters do; a handle that init created by
// then is freed first, so that none is lost.
#include <jni.h>

#include <cstring>

#include "java/jni_adapters.h"
#include "java/xml_handle.h"
#include "talverin_jni_DtVal.h"

namespace {

using tvr::jni::handle_to_long;
using tvr::jni::long_to_handle;
using tvr::jni::low_32_bits;
using tvr::jni::new_result;
using tvr::jni::set_int_field;

constexpr const char kVersionResult[] = "talverin/jni/DtVal$Return_tvr_dtval_get_version";
constexpr const char kInitResult[] = "talverin/jni/DtVal$Return_tvr_dtval_xml_init";
constexpr const char kCheckResult[] = "talverin/jni/DtVal$Return_tvr_dtval_xml_check";
constexpr const char kErrorResult[] = "talverin/jni/DtVal$Return_tvr_dtval_xml_get_error";
constexpr const char kHintResult[] = "talverin/jni/DtVal$Return_tvr_dtval_xml_get_hint";

// The message buffer the binding passes: room beyond the library's longest
// message.
constexpr int kJavaMessageSize = 256;
static_assert(kJavaMessageSize >= TVR_XML_MESSAGE_LEN);
// The version's special-build buffer and the size passed with it.
constexpr short kSpecialBuildSize = 21;

bool set_short_field(JNIEnv* env, jclass result_class, jobject result, const char* name, short value) noexcept {
  const jfieldID field = env->GetFieldID(result_class, name, "S");
  if (field == nullptr || env->ExceptionCheck()) return false;
  env->SetShortField(result, field, value);
  return true;
}

bool set_long_field(JNIEnv* env, jclass result_class, jobject result, const char* name, jlong value) noexcept {
  const jfieldID field = env->GetFieldID(result_class, name, "J");
  if (field == nullptr || env->ExceptionCheck()) return false;
  env->SetLongField(result, field, value);
  return true;
}

// A new String of the NUL-terminated text (read as modified UTF-8).
bool set_string_field(JNIEnv* env, jclass result_class, jobject result, const char* name,
                      const char* text) noexcept {
  const jfieldID field = env->GetFieldID(result_class, name, "Ljava/lang/String;");
  if (field == nullptr || env->ExceptionCheck()) return false;
  jstring string = env->NewStringUTF(text);
  if (string == nullptr || env->ExceptionCheck()) return false;
  env->SetObjectField(result, field, string);
  env->DeleteLocalRef(string);
  return true;
}

// A new byte array of the first length bytes.
bool set_byte_array_field(JNIEnv* env, jclass result_class, jobject result, const char* name, const char* bytes,
                          jsize length) noexcept {
  const jfieldID field = env->GetFieldID(result_class, name, "[B");
  if (field == nullptr || env->ExceptionCheck()) return false;
  jbyteArray array = env->NewByteArray(length);
  if (array == nullptr || env->ExceptionCheck()) return false;
  env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes));
  if (env->ExceptionCheck()) return false;
  env->SetObjectField(result, field, array);
  env->DeleteLocalRef(array);
  return true;
}

// The modified-UTF-8 characters of a String, released when the object ends;
// none for a null String. On Linux these are the UTF-8 bytes of every
// character of the Basic Multilingual Plane.
class StringChars {
 public:
  StringChars(JNIEnv* env, jstring string) noexcept
      : env_(env), string_(string), chars_(string != nullptr ? env->GetStringUTFChars(string, nullptr) : nullptr) {}
  StringChars(const StringChars&) = delete;
  StringChars& operator=(const StringChars&) = delete;
  ~StringChars() {
    if (chars_ != nullptr) env_->ReleaseStringUTFChars(string_, chars_);
  }
  const char* get() const noexcept { return chars_; }

 private:
  JNIEnv* env_;
  jstring string_;
  const char* chars_;
};

// get_error and get_hint: the entry's text_length bytes and its 32-byte
// identification, zeros when the library refused the index or a buffer.
template <int TextSize>
jobject read_entry(JNIEnv* env, const char* class_name, const char* text_field, jlong handle, jlong index,
                   int (*read)(XmlCheckHandle*, unsigned, char*, char*) noexcept) noexcept {
  jclass result_class = nullptr;
  jobject result = new_result(env, class_name, &result_class);
  if (result == nullptr) return nullptr;
  char text[TextSize] = {};
  char record_id[TVR_XML_RECORD_ID_LEN] = {};
  const int status = read(long_to_handle(handle), static_cast<unsigned>(low_32_bits(index)), text, record_id);
  const bool complete = set_int_field(env, result_class, result, "m_iReturn", status) &&
                        set_byte_array_field(env, result_class, result, text_field, text, TextSize - 1) &&
                        set_byte_array_field(env, result_class, result, "m_bytearrayDsid", record_id,
                                             TVR_XML_RECORD_ID_LEN - 1);
  return complete ? result : nullptr;
}

}  // namespace

extern "C" JNIEXPORT jobject JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1get_1version(JNIEnv* env, jclass) {
  // The library first, then the object (the version query cannot fail).
  short major = 0, minor = 0, build = 0;
  char special_build[kSpecialBuildSize] = {};
  tvr_dtval_get_version(&major, &minor, &build, special_build, kSpecialBuildSize);
  jclass result_class = nullptr;
  jobject result = new_result(env, kVersionResult, &result_class);
  if (result == nullptr) return nullptr;
  const bool complete = set_short_field(env, result_class, result, "m_nMajor", major) &&
                        set_short_field(env, result_class, result, "m_nMinor", minor) &&
                        set_short_field(env, result_class, result, "m_nBuild", build) &&
                        set_string_field(env, result_class, result, "m_strSpecialBuildBuffer", special_build);
  return complete ? result : nullptr;
}

extern "C" JNIEXPORT jobject JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1xml_1init(JNIEnv* env, jclass,
                                                                                   jlong error_capacity,
                                                                                   jlong hint_capacity) {
  jclass result_class = nullptr;
  jobject result = new_result(env, kInitResult, &result_class);
  if (result == nullptr) return nullptr;
  XmlCheckHandle* handle = nullptr;
  char message[kJavaMessageSize] = {};
  const int status = tvr_dtval_xml_init(&handle, low_32_bits(error_capacity), low_32_bits(hint_capacity), message);
  const bool complete = set_int_field(env, result_class, result, "m_iReturn", status) &&
                        set_long_field(env, result_class, result, "m_lpDtvalXml", handle_to_long(handle)) &&
                        set_string_field(env, result_class, result, "m_strErrorMessage", message);
  if (!complete) {
    tvr_dtval_xml_cleanup(handle);
    return nullptr;
  }
  return result;
}

extern "C" JNIEXPORT jobject JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1xml_1check(JNIEnv* env, jclass,
                                                                                    jlong handle,
                                                                                    jstring file_name,
                                                                                    jint flags,
                                                                                    jstring timestamp) {
  jclass result_class = nullptr;
  jobject result = new_result(env, kCheckResult, &result_class);
  if (result == nullptr) return nullptr;
  int status = 0;
  int error_count = 0;
  int hint_count = 0;
  char message[kJavaMessageSize] = {};
  {
    const StringChars name(env, file_name);
    if (env->ExceptionCheck()) return nullptr;
    const StringChars stamp(env, timestamp);
    if (env->ExceptionCheck()) return nullptr;
    status = tvr_dtval_xml_check(long_to_handle(handle), name.get(), flags, stamp.get(), &error_count,
                                 &hint_count, message);
  }
  const bool complete = set_int_field(env, result_class, result, "m_iReturn", status) &&
                        set_long_field(env, result_class, result, "m_lErrorCount", error_count) &&
                        set_long_field(env, result_class, result, "m_lHintCount", hint_count) &&
                        set_string_field(env, result_class, result, "m_strErrorMessage", message);
  return complete ? result : nullptr;
}

extern "C" JNIEXPORT jobject JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1xml_1get_1error(JNIEnv* env, jclass,
                                                                                        jlong handle,
                                                                                        jlong index) {
  return read_entry<TVR_HANDLE_BLOCK_LEN>(env, kErrorResult, "m_bytearrayDbfe", handle, index,
                                          tvr_dtval_xml_get_error);
}

extern "C" JNIEXPORT jobject JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1xml_1get_1hint(JNIEnv* env, jclass,
                                                                                       jlong handle,
                                                                                       jlong index) {
  return read_entry<TVR_HANDLE_HINT_LEN>(env, kHintResult, "m_bytearrayHint", handle, index,
                                         tvr_dtval_xml_get_hint);
}

extern "C" JNIEXPORT void JNICALL Java_talverin_jni_DtVal_tvr_1dtval_1xml_1cleanup(JNIEnv*, jclass,
                                                                                  jlong handle) {
  tvr_dtval_xml_cleanup(long_to_handle(handle));
}
