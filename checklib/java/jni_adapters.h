// The Java binding of the record checks: five adapters, one per argument
// shape, that copy the Java arguments into native buffers, call a record check
// directly and hand its outcome back as a new result object of talverin.jni.DtVal.
//
// An entry point is one row of entry_points.def; the TVR_JNI_*_ENTRY macros
// below expand a row into the native method, so that every entry point of the
// library (and of the binding's test library) is written the same way.
//
// No C++ exception leaves an adapter: they allocate with malloc and are
// noexcept. Whenever a JNI function leaves a Java exception pending (an
// OutOfMemoryError, a NoSuchFieldError), the adapter frees what it took and
// returns null at once, so that the exception reaches the Java caller.
#ifndef TVR_JAVA_JNI_ADAPTERS_H
#define TVR_JAVA_JNI_ADAPTERS_H

#include <jni.h>

#include "tvrdtval.h"

namespace tvr::jni {

// The shapes of the exported record checks, as the public header names them.
using RecordCheck = ::RecordCheckFn;
using TrailerCheck = ::TrailerCheckFn;
using TrailerCheckWithSum = ::TrailerCheckWithSumFn;
using SumRecordCheck = ::SumRecordCheckFn;
using HeaderCheck = ::HeaderCheckFn;

// A malloc'ed copy of the array's bytes (no terminator), its length through
// length; null with length 0 for a null or empty array or when memory runs out
// (then a Java exception may be pending). With min_size above the array's
// length the copy is min_size bytes, the rest blanks: a VoszSummary array
// shorter than 49 bytes still gives the check 49 bytes to read.
char* copy_java_byte_array(JNIEnv* env, jbyteArray array, int* length, int min_size = 0) noexcept;

// Sets m_strarrayDbfe of result: null for no errors, else one String per
// error, the entry's text after "DBFE" (width - 4 characters). The buffer
// holds nine entries of width bytes and one spare byte; it is overwritten.
// Answers false when a Java exception is pending (nothing set).
bool build_dbfe_string_array(JNIEnv* env, jclass result_class, jobject result, int error_count, char* buffer,
                             int width) noexcept;

// The result object of class_name made through its constructor "()V", or
// null with a Java exception pending. Shared by the adapters and the entry
// points of the version query and the XML check.
inline jobject new_result(JNIEnv* env, const char* class_name, jclass* result_class) noexcept {
  *result_class = env->FindClass(class_name);
  if (*result_class == nullptr || env->ExceptionCheck()) return nullptr;
  const jmethodID constructor = env->GetMethodID(*result_class, "<init>", "()V");
  if (constructor == nullptr || env->ExceptionCheck()) return nullptr;
  jobject result = env->NewObject(*result_class, constructor);
  if (env->ExceptionCheck()) return nullptr;
  return result;
}

// Sets the int field name of result; false with a Java exception pending when
// the class has no such field.
inline bool set_int_field(JNIEnv* env, jclass result_class, jobject result, const char* name, int value) noexcept {
  const jfieldID field = env->GetFieldID(result_class, name, "I");
  if (field == nullptr || env->ExceptionCheck()) return false;
  env->SetIntField(result, field, value);
  return true;
}

// DtVal$Return_tvr_dtval_ds_ncsz
jobject call_record_check(JNIEnv* env, RecordCheck check, int width, jint charset, jint flags,
                          jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                          jstring timestamp) noexcept;

// DtVal$Return_tvr_dtval_ds_ncsz
jobject call_trailer_check(JNIEnv* env, TrailerCheck check, int width, jint charset, jint flags,
                           jbyteArray record, jint sender_kind, jbyteArray vosz_summary, jstring timestamp,
                           jint record_count) noexcept;

// DtVal$Return_tvr_dtval_ds_ncsz; a control sum of 0.0 (or -0.0) is passed as
// none, any other value (NaN too) by pointer.
jobject call_trailer_check_with_sum(JNIEnv* env, TrailerCheckWithSum check, int width, jint charset,
                                    jint flags, jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                                    jstring timestamp, jint record_count, jdouble control_sum) noexcept;

// DtVal$Return_tvr_dtval_bnw, with the record's total in m_dSum.
jobject call_sum_record_check(JNIEnv* env, SumRecordCheck check, int width, jint charset, jint flags,
                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary,
                              jstring timestamp) noexcept;

// DtVal$Return_tvr_dtval_vosz, with the SenderKind and the 49-byte VoszSummary.
jobject call_header_check(JNIEnv* env, HeaderCheck check, int width, jint charset, jint flags,
                          jbyteArray record, jstring timestamp) noexcept;

// True when java_name is export_name in the Java native interface's mangling
// of a method name (each "_" written "_1"), so that a row cannot bind a Java
// method to another export than the one of its own name.
constexpr bool is_jni_name_of(const char* java_name, const char* export_name) noexcept {
  for (; *export_name != '\0'; ++export_name) {
    if (*export_name == '_') {
      if (java_name[0] != '_' || java_name[1] != '1') return false;
      java_name += 2;
    } else {
      if (*java_name != *export_name) return false;
      ++java_name;
    }
  }
  return *java_name == '\0';
}

}  // namespace tvr::jni

// The native methods, one per shape. symbol is the full JNI name of the
// method; the generated header of the Java class declares it, so the compiler
// checks the name and the signature against the Java declaration.
#define TVR_JNI_RECORD_CHECK_ENTRY(symbol, check, width)                                                    \
  extern "C" JNIEXPORT jobject JNICALL symbol(JNIEnv* env, jclass, jint charset, jint flags,                \
                                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary, \
                                              jstring timestamp) {                                          \
    return ::tvr::jni::call_record_check(env, check, width, charset, flags, record, sender_kind,            \
                                         vosz_summary, timestamp);                                          \
  }

#define TVR_JNI_TRAILER_CHECK_ENTRY(symbol, check, width)                                                   \
  extern "C" JNIEXPORT jobject JNICALL symbol(JNIEnv* env, jclass, jint charset, jint flags,                \
                                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary, \
                                              jstring timestamp, jint record_count) {                       \
    return ::tvr::jni::call_trailer_check(env, check, width, charset, flags, record, sender_kind,           \
                                          vosz_summary, timestamp, record_count);                           \
  }

#define TVR_JNI_TRAILER_CHECK_WITH_SUM_ENTRY(symbol, check, width)                                          \
  extern "C" JNIEXPORT jobject JNICALL symbol(JNIEnv* env, jclass, jint charset, jint flags,                \
                                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary, \
                                              jstring timestamp, jint record_count, jdouble control_sum) {  \
    return ::tvr::jni::call_trailer_check_with_sum(env, check, width, charset, flags, record, sender_kind,  \
                                                   vosz_summary, timestamp, record_count, control_sum);     \
  }

#define TVR_JNI_SUM_RECORD_CHECK_ENTRY(symbol, check, width)                                                \
  extern "C" JNIEXPORT jobject JNICALL symbol(JNIEnv* env, jclass, jint charset, jint flags,                \
                                              jbyteArray record, jint sender_kind, jbyteArray vosz_summary, \
                                              jstring timestamp) {                                          \
    return ::tvr::jni::call_sum_record_check(env, check, width, charset, flags, record, sender_kind,        \
                                             vosz_summary, timestamp);                                      \
  }

#define TVR_JNI_HEADER_CHECK_ENTRY(symbol, check, width)                                        \
  extern "C" JNIEXPORT jobject JNICALL symbol(JNIEnv* env, jclass, jint charset, jint flags,    \
                                              jbyteArray record, jstring timestamp) {           \
    return ::tvr::jni::call_header_check(env, check, width, charset, flags, record, timestamp); \
  }

#endif
