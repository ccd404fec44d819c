# The JNI bridge is a library of its own, so that the desktop game neither links nor needs Java. Its tests run it on a
# real Java machine, against a small class that stands in for the activity.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/default-java)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(Java COMPONENTS Development)
find_package(JNI COMPONENTS JVM)
if(NOT Java_FOUND OR NOT JNI_FOUND)
    message(WARNING "No JDK: the Android bridge and its tests are left out")
    return()
endif()

add_library(android-bridge STATIC ${android_sources})
target_link_libraries(android-bridge PUBLIC engine JNI::JNI)

include(UseJava)
file(GLOB_RECURSE activity_sources CONFIGURE_DEPENDS tests/android/java/*.java)
add_jar(test-activity ${activity_sources})

# Only these tests get Java's headers and paths. They join railway-tests.
sources_in(android_test_sources tests/android)
add_library(android-tests OBJECT ${android_test_sources})
target_include_directories(android-tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(android-tests PRIVATE android-bridge GTest::gmock ${CMAKE_DL_LIBS})
target_compile_definitions(android-tests PRIVATE JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
add_dependencies(android-tests test-activity)
