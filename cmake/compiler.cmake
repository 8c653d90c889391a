# Flags, the compiler cache and the precompiled headers, all arranged so that checkouts share their work.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(QUILLO_CACHE "$ENV{XDG_CACHE_HOME}/quillo-build")
else()
    set(QUILLO_CACHE "$ENV{HOME}/.cache/quillo-build")
endif()
file(MAKE_DIRECTORY "${QUILLO_CACHE}")

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_CXX_COMPILER_LAUNCHER env
    "CCACHE_DIR=${QUILLO_CACHE}/ccache" "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=15G
    CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    "CCACHE_PREFIX=${CMAKE_SOURCE_DIR}/cmake/in-build-slot" ccache)
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/in-build-slot")

set(QUILLO_CODE_FLAGS -std=c++20 -pthread -fdebug-compilation-dir=. -DFMT_SHARED -DGLM_FORCE_CTOR_INIT ${QUILLO_FLAGS})
add_compile_options(${QUILLO_CODE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
# The compiler cache hands one checkout's objects to another, so nothing built may hold the checkout's own path: file
# names in __FILE__, std::source_location, lambdas' names and the debug information are relative to the checkout
# (src/base/logging.cpp), and a debugger started there finds them. The cache hashes this flag by its name alone, not by
# the path, so checkouts still share every object.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
# Clang 19 blames us for a deprecated function that libstdc++ 12 uses inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=mold ${QUILLO_FLAGS})

execute_process(COMMAND dpkg-query -W clang-19 libc6-dev libstdc++-*-dev libfmt-dev libglm-dev libgtest-dev
                        nlohmann-json3-dev
                OUTPUT_VARIABLE QUILLO_PACKAGE_VERSIONS ERROR_QUIET)

# Gives the flags that use cmake/pch/<name>.h, precompiled outside the checkout. CMake's own precompiled headers lie in
# the build folder, and their path would keep two checkouts from sharing a single cache entry.
function(quillo_precompiled_header name out_flags)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/pch/standard.h" "${PROJECT_SOURCE_DIR}/cmake/pch/${name}.h")
    list(REMOVE_DUPLICATES sources)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(text "")
    foreach(source IN LISTS sources)
        file(READ "${source}" piece)
        string(APPEND text "${piece}")
    endforeach()

    string(SHA1 key "${text};${CMAKE_CXX_COMPILER};${QUILLO_CODE_FLAGS};${QUILLO_PACKAGE_VERSIONS}")
    set(header "${QUILLO_CACHE}/pch/${key}/${name}.h")
    file(LOCK "${header}.lock" GUARD FUNCTION)
    if(NOT EXISTS "${header}.pch.sum")
        message(STATUS "Precompiling ${name}.h")
        file(WRITE "${header}" "${text}")
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" ${QUILLO_CODE_FLAGS} -fpch-instantiate-templates
                                -Xclang -fno-pch-timestamp -x c++-header "${header}" -o "${header}.pch"
                        COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE "${header}.pch.sum" "${key}")
    endif()
    set(${out_flags} -include-pch "${header}.pch" PARENT_SCOPE)
endfunction()
