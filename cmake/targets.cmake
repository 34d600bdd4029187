# The one precompiled header. It has to be compiled as its users are, so there is a second copy for the layers that
# debug builds optimise too: they do most of the work and change least.
set(BRACKWOLD_OPTIMISED_TARGETS base engine baker)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(target precompiled precompiled_optimised)
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    # Named as a header and not a path, so that the generated file is the same in every checkout.
    target_precompile_headers(${target} PRIVATE <base/precompiled.h>)
endforeach()
target_compile_options(precompiled_optimised PRIVATE -O2)

# ccache reads a sum beside each precompiled header in place of the header, so that worktrees share what they compile.
set(pch_sums)
foreach(target precompiled precompiled_optimised)
    set(pch ${CMAKE_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch)
    add_custom_command(
        OUTPUT ${pch}.sum
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -x c++-header -E -P -I${CMAKE_SOURCE_DIR}/src
                ${CMAKE_SOURCE_DIR}/src/base/precompiled.h -o ${pch}.i
        COMMAND ${CMAKE_COMMAND} -DPREPROCESSED=${pch}.i -DOUTPUT=${pch}.sum "-DFLAVOUR=${target} ${CMAKE_BUILD_TYPE}"
                -P ${CMAKE_SOURCE_DIR}/cmake/pch_checksum.cmake
        DEPENDS ${pch} ${CMAKE_SOURCE_DIR}/cmake/pch_checksum.cmake
        VERBATIM)
    list(APPEND pch_sums ${pch}.sum)
endforeach()
add_custom_target(precompiled_sums DEPENDS ${pch_sums})

# Gives a target every source file below a folder, except main.cpp. Nobody lists sources by hand.
function(brackwold_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    if(target IN_LIST BRACKWOLD_OPTIMISED_TARGETS)
        target_compile_options(${target} PRIVATE -O2)
        target_precompile_headers(${target} REUSE_FROM precompiled_optimised)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
    add_dependencies(${target} precompiled_sums)
    target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# A layer is a static library that is always linked whole, because components register themselves.
function(brackwold_layer name folder)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
    brackwold_sources(${name} ${folder})
endfunction()

function(brackwold_link_layers target)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${ARGN}>")
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
endfunction()

# Thin archives hold paths and not copies, which keeps the edit-and-run loop short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
