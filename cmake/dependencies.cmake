# System libraries. ./dev installs their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Base REQUIRED IMPORTED_TARGET fmt icu-uc icu-i18n libcrypto)
# ALSA is the sound library's own on Linux: the engine only tells it where to report.
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer alsa glesv2 freetype2 harfbuzz fontconfig)
# One of these asks for an older X/Open level than the precompiled header was made with.
set_property(TARGET PkgConfig::Media PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(GMock REQUIRED IMPORTED_TARGET gmock)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
# The engine's tests read what a window shows.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
