set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The rules are written in single precision, step by step: no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

# Warnings are errors with the compiler that we develop on. What a newer one finds must not keep a player out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12\\.")
    # The four that are switched off misfire inside the standard library of this version.
    add_compile_options(-Werror -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these allowances let several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(RAILWAY_SANITIZE "Build the game and its tests with AddressSanitizer and UBSan" OFF)
add_library(sanitizers INTERFACE)
if(RAILWAY_SANITIZE)
    set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The baker keeps the usual flags, so that the compiler's cache has it from the usual build.
    target_compile_options(sanitizers INTERFACE ${flags} -O1 -fno-inline-functions-called-once -D_GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE ${flags})
    add_library(sanitizer_defaults OBJECT tools/sanitizers/Defaults.cpp)
    target_link_libraries(sanitizers INTERFACE $<TARGET_OBJECTS:sanitizer_defaults>)
endif()

# Every .cpp file below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp>
    <glm/gtc/quaternion.hpp> <nlohmann/json.hpp> <tsl/ordered_map.h>)
