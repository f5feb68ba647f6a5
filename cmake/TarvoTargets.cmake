# Helpers shared by the fragments in cmake/parts/.

# A subsystem library. Its sources come from the fragments; the anchor keeps the library
# valid while a subsystem has none yet.
function(tarvo_library name)
  set(anchor ${CMAKE_BINARY_DIR}/anchors/${name}_anchor.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Keeps the library non-empty.\nnamespace { [[maybe_unused]] int anchor = 0; }\n")
  endif()
  add_library(${name} STATIC ${anchor})
  # Sources include each other by their path from the repository's top ("Engine/ALL/EngDebug.h").
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A GoogleTest program: tarvo_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS gl] [SERIAL])
# Tests labelled "gl" need an X display (the test script starts Xvfb when there is none).
# SERIAL runs each of the program's tests alone, never beside another test.
function(tarvo_test name)
  if(NOT TARVO_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Each test process runs through the isolating launcher, which gives it its own temporary and
  # data folders and the tests' environment (discovered tests flatten their property lists,
  # which would split a multi-variable ENVIRONMENT apart). LeakSanitizer is told not to track
  # the thread-local blocks of libraries loaded later (Mesa's): this toolchain's record of them
  # can hold a stale range that its exit-time scan reads, and the scan then dies ("Tracer caught
  # signal 11"), most often while other window tests run beside it.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/bin/sh;${CMAKE_SOURCE_DIR}/tests/run-isolated.sh;TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};TARVO_RESOURCES_DIR=${TARVO_RESOURCES_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0")
  # An empty label would shift the property list, so only pass labels that exist.
  set(props "")
  if(T_LABELS)
    set(props PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_SERIAL)
    if(NOT props)
      set(props PROPERTIES)
    endif()
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    ${props})
endfunction()
