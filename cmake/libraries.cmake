find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Each of these is included by one folder of src/platform and by nothing else.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
                  bullet-float64 freetype2 glesv2 harfbuzz imgui libcrypto libcurl openal sdl2 stb zlib)
set(VANDREL_WRAPPED_LIBRARIES PkgConfig::WRAPPED nlohmann_json::nlohmann_json Threads::Threads)
