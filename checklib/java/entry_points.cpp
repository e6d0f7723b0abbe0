// The native methods of talverin.jni.DtVal: one per row of entry_points.def,
// each passing its Java arguments to the adapter of its shape together with the
// address of the export of its own name and the export's entry width.
#include "java/jni_adapters.h"
#include "talverin_jni_DtVal.h"

#define TVR_JNI_NAME_CHECK(java_name, check)                    \
  static_assert(::tvr::jni::is_jni_name_of(#java_name, #check), \
                "the Java method " #java_name " must call the export of its name")

#define RECORD_CHECK(java_name, check, width) \
  TVR_JNI_NAME_CHECK(java_name, check);       \
  TVR_JNI_RECORD_CHECK_ENTRY(Java_talverin_jni_DtVal_##java_name, check, width)
#define TRAILER_CHECK(java_name, check, width) \
  TVR_JNI_NAME_CHECK(java_name, check);        \
  TVR_JNI_TRAILER_CHECK_ENTRY(Java_talverin_jni_DtVal_##java_name, check, width)
#define TRAILER_CHECK_WITH_SUM(java_name, check, width) \
  TVR_JNI_NAME_CHECK(java_name, check);                 \
  TVR_JNI_TRAILER_CHECK_WITH_SUM_ENTRY(Java_talverin_jni_DtVal_##java_name, check, width)
#define SUM_RECORD_CHECK(java_name, check, width) \
  TVR_JNI_NAME_CHECK(java_name, check);           \
  TVR_JNI_SUM_RECORD_CHECK_ENTRY(Java_talverin_jni_DtVal_##java_name, check, width)
#define HEADER_CHECK(java_name, check, width) \
  TVR_JNI_NAME_CHECK(java_name, check);       \
  TVR_JNI_HEADER_CHECK_ENTRY(Java_talverin_jni_DtVal_##java_name, check, width)

#include "java/entry_points.def"
