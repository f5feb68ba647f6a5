# Fuzz targets for every reader of outside data (tests/fuzz/). The fuzz build (scripts/fuzz.sh,
# clang with TARVO_FUZZ) links each with libFuzzer; the test build links each with a replay main
# and runs it over its corpus in tests/fuzz/corpus/<name>/ (seeds and every input that ever
# crashed), so that a regression shows without clang.
set(TARVO_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

if(TARVO_FUZZ)
  add_custom_target(tarvo_fuzz_targets)
  # The program frame looks for "Resources" beside the executable, as for the tests.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  # The image decoders are Debian's stb_image library, which is not instrumented: the fuzz build
  # compiles the same source from Debian's header into the engine, so the fuzzer sees inside it.
  target_sources(eng_render PRIVATE ${TARVO_FUZZ_DIR}/StbImageInstrumented.c)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/fuzz/Resources)
    file(CREATE_LINK ${TARVO_RESOURCES_DIR} ${CMAKE_BINARY_DIR}/fuzz/Resources SYMBOLIC)
  endif()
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
tarvo_fuzz_target(jpeg SOURCES ${TARVO_FUZZ_DIR}/JpegFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS} LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(image_loader SOURCES ${TARVO_FUZZ_DIR}/ImageLoaderFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(picture SOURCES ${TARVO_FUZZ_DIR}/PictureFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(mesh SOURCES ${TARVO_FUZZ_DIR}/MeshFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS} LIBS ${TARVO_FUZZ_ENGINE_LIBS})

# Texts and data encodings.
tarvo_fuzz_target(language SOURCES ${TARVO_FUZZ_DIR}/LanguageFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(text_file SOURCES ${TARVO_FUZZ_DIR}/TextFileFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(json SOURCES ${TARVO_FUZZ_DIR}/JsonFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS} LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(inflate SOURCES ${TARVO_FUZZ_DIR}/InflateFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(unpack SOURCES ${TARVO_FUZZ_DIR}/UnpackFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(base_encoding SOURCES ${TARVO_FUZZ_DIR}/BaseEncodingFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(url_decode SOURCES ${TARVO_FUZZ_DIR}/UrlDecodeFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})

# The per-user files and the track grid.
tarvo_fuzz_target(resolution_file SOURCES ${TARVO_FUZZ_DIR}/ResolutionFileFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(settings_file SOURCES ${TARVO_FUZZ_DIR}/SettingsFileFuzz.cpp LIBS tarvo_game)
tarvo_fuzz_target(driver_file SOURCES ${TARVO_FUZZ_DIR}/DriverFileFuzz.cpp LIBS tarvo_game)
tarvo_fuzz_target(controller_file SOURCES ${TARVO_FUZZ_DIR}/ControllerFileFuzz.cpp LIBS tarvo_game)
tarvo_fuzz_target(ghost_file SOURCES ${TARVO_FUZZ_DIR}/GhostFileFuzz.cpp LIBS tarvo_race_headless)
tarvo_fuzz_target(champ_record SOURCES ${TARVO_FUZZ_DIR}/ChampRecordFuzz.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampSlotFile.cpp
  LIBS tarvo_game_levels tarvo_game_track eng_foundation)
tarvo_fuzz_target(track_grid SOURCES ${TARVO_FUZZ_DIR}/TrackGridFuzz.cpp LIBS tarvo_game_track eng_foundation)

# Replies of the web server and the cached lists.
tarvo_fuzz_target(scores_reply SOURCES ${TARVO_FUZZ_DIR}/ScoresReplyFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS tarvo_online ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(scores_cache SOURCES ${TARVO_FUZZ_DIR}/ScoresCacheFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS tarvo_online ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(game_ads_list SOURCES ${TARVO_FUZZ_DIR}/GameAdsListFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS tarvo_online ${TARVO_FUZZ_ENGINE_LIBS})
tarvo_fuzz_target(version_reply SOURCES ${TARVO_FUZZ_DIR}/VersionReplyFuzz.cpp ${TARVO_FUZZ_ENGINE_HOOKS}
  LIBS tarvo_online ${TARVO_FUZZ_ENGINE_LIBS})
