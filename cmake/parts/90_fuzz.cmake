# Fuzz targets for every reader of outside data (tests/fuzz/). The fuzz build (scripts/fuzz.sh,
# clang with TARVO_FUZZ) links each with libFuzzer; the test build links each with a replay main
# and runs it over its corpus in tests/fuzz/corpus/<name>/ (seeds and every input that ever
# crashed), so that a regression shows without clang.
set(TARVO_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

if(TARVO_FUZZ)
  add_custom_target(tarvo_fuzz_targets)
endif()

# tarvo_fuzz_target(NAME SOURCES a.cpp ... LIBS lib1 ...)
function(tarvo_fuzz_target name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(TARVO_FUZZ)
    add_executable(fuzz_${name} ${T_SOURCES})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(exe fuzz_${name})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(tarvo_fuzz_targets ${exe})
  elseif(TARVO_TESTS)
    set(exe fuzz_replay_${name})
    add_executable(${exe} ${T_SOURCES} ${TARVO_FUZZ_DIR}/FuzzReplayMain.cpp)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME fuzz_replay_${name}
      COMMAND /bin/sh ${CMAKE_SOURCE_DIR}/tests/run-isolated.sh
              TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR} TARVO_RESOURCES_DIR=${TARVO_RESOURCES_DIR}
              LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
              $<TARGET_FILE:${exe}> ${TARVO_FUZZ_DIR}/corpus/${name}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS fuzz)
  else()
    return()
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} Threads::Threads)
endfunction()

# The engine's start-up hooks for targets that do not link the game.
set(TARVO_FUZZ_ENGINE_HOOKS ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp)
set(TARVO_FUZZ_ENGINE_LIBS eng_render eng_platform eng_foundation)

# Images, pictures and meshes.
tarvo_fuzz_target(tga SOURCES ${TARVO_FUZZ_DIR}/TgaFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS} LIBS ${TARVO_FUZZ_ENGINE_LIBS})
