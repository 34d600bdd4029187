if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Brackwold needs clang 19 or later: GCC 12 destroys temporaries inside a co_await expression twice. "
        "Configure with one of the presets, or run ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(BRACKWOLD_DEBUG "Make a debug build of the game: cheats, plain savegames, verbose log" OFF)
option(BRACKWOLD_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(
    -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
    # A seed must give the same run whatever the optimiser would like to fuse.
    -ffp-contract=off
    # Some libraries ask for this, and the precompiled header has to agree with them.
    -pthread
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    # Lets ccache reuse what was compiled against an identical precompiled header.
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(BRACKWOLD_DEBUG=$<BOOL:${BRACKWOLD_DEBUG}>)
add_link_options(-fuse-ld=mold)

if(BRACKWOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The base folder makes the checkout's paths relative, and the external checksum is the sum that targets.cmake
    # writes beside each precompiled header, hashed in place of the header: together they let every worktree of the
    # project share one cache. The header is named as a plain -include, which ccache makes relative too; clang finds
    # the precompiled form beside it. The header times stay checked: a header that changes while it is being
    # compiled (a rebase in the middle of a build) would otherwise be recorded with its new text beside an object
    # made from its old one, and every later build of that text would get the stale object.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=true
        CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()
