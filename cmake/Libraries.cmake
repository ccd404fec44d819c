find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 harfbuzz libunibreak openal sndfile sqlite3 libcrypto imgui stb)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::ENGINE_PACKAGES DetourTileCache Detour Recast tinygltf meshoptimizer Threads::Threads)

pkg_check_modules(BAKER_PACKAGES REQUIRED IMPORTED_TARGET fluidsynth sndfile libcrypto stb)
add_library(baker_libraries INTERFACE)
target_link_libraries(baker_libraries INTERFACE PkgConfig::BAKER_PACKAGES tinygltf meshoptimizer fmt::fmt Threads::Threads)
