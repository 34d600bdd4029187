# Every library comes from a system package; scripts/setup.sh lists and installs them.
find_package(PkgConfig REQUIRED)

find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

# Only linked: its compiler flags define macros that clash with the precompiled header.
pkg_check_modules(FluidSynth REQUIRED fluidsynth)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Pq REQUIRED IMPORTED_TARGET libpq)
pkg_check_modules(Deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Dw REQUIRED IMPORTED_TARGET libdw)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
# The server's allocator: its calls allocate and free from many threads at once, which jemalloc serves with less of a
# node's CPU than the C library's; and it keeps a cloud save's freed buffers for the next, where the C library's maps
# and unmaps each one, so that every save faults in and zeroes fresh pages.
pkg_check_modules(Jemalloc REQUIRED IMPORTED_TARGET jemalloc)
