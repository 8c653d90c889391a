include(GoogleTest)

# quillo_time_limit(out seconds) gives a test's time limit in this build. The limits are those of the development build;
# a sanitized one runs three or four times slower, and a long journey of it on a busy machine is no hang.
function(quillo_time_limit out seconds)
    set(factor 1)
    if(QUILLO_FLAGS MATCHES "-fsanitize=address")
        set(factor 3)
    endif()
    math(EXPR limit "${seconds} * ${factor}")
    set(${out} ${limit} PARENT_SCOPE)
endfunction()

# The .cpp files of the given folders and files.
function(quillo_sources out_sources)
    set(sources "")
    foreach(path IN LISTS ARGN)
        if(NOT path MATCHES "\\.cpp$")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS "${path}/*.cpp")
        else()
            file(GLOB found CONFIGURE_DEPENDS "${path}")
        endif()
        list(APPEND sources ${found})
    endforeach()
    set(${out_sources} ${sources} PARENT_SCOPE)
endfunction()

function(quillo_configure target pch)
    if(NOT pch)
        set(pch standard)
    endif()
    quillo_precompiled_header(${pch} flags)
    target_compile_options(${target} PRIVATE ${flags})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
endfunction()

# quillo_library(name SOURCES folder... [LINKS library...] [WRAPS system library...] [PCH name])
# Programs link all of a library's objects, so classes that register themselves are never dropped.
function(quillo_library name)
    cmake_parse_arguments(ARG "" PCH "SOURCES;LINKS;WRAPS" ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    foreach(wrapped IN LISTS ARG_WRAPS)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${wrapped}>)
    endforeach()

    quillo_sources(sources ${ARG_SOURCES})
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        quillo_configure(${name}_objects "${ARG_PCH}")
        target_link_libraries(${name}_objects PRIVATE ${ARG_WRAPS})
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()

# quillo_program(name SOURCES folder... LINKS library... [PCH name])
function(quillo_program name)
    cmake_parse_arguments(ARG "" PCH "SOURCES;LINKS" ${ARGN})
    quillo_sources(sources ${ARG_SOURCES})
    if(sources)
        add_executable(${name} ${sources})
        quillo_configure(${name} "${ARG_PCH}")
        target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    endif()
endfunction()

# quillo_tests(name SOURCES folder... LINKS library...) makes the program <name>_tests, with the ctest label <name>.
# Their main is apart from the fixtures, so that a program of another kind, such as a fuzzer, may use those too.
function(quillo_tests name)
    quillo_program(${name}_tests ${ARGN} PCH testing)
    if(TARGET ${name}_tests)
        target_sources(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/main.cpp")
        quillo_time_limit(discovery 60)
        quillo_time_limit(each 300)
        quillo_time_limit(whole 600)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${discovery} TEST_PREFIX ${name}.
                             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES LABELS ${name} TIMEOUT ${each})
        # Each test above runs in a process of its own; this runs them all in one, so that a test that leaves
        # something behind for the next one fails too. It is among the longest, so a run with no timings of its own
        # yet (a fresh clone) starts it first, beside the rest instead of after them.
        add_test(NAME ${name}.whole COMMAND ${name}_tests WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
        set_tests_properties(${name}.whole PROPERTIES LABELS ${name} TIMEOUT ${whole} COST 1000)
    endif()
endfunction()
