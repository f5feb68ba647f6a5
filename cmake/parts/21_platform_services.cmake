# Platform services: display modes and the display-settings module with its start-up dialog, web
# links, clipboard, sleep and wake, input devices, sound effects and background music.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0 gio-unix-2.0)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ALUT REQUIRED IMPORTED_TARGET freealut)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
if(NOT TARGET PkgConfig::GTK3)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
endif()

target_sources(eng_platform PRIVATE
  # display modes, settings and the start-up dialog
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngResModes.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngResModes_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/Resolution.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/UpdaterLink.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngGui_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/ResolutionDialog_LNX.cpp
  # web links, clipboard, sleep and wake
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/Various.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngVarious_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngPowerEvents_LNX.cpp
  # input devices
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngInput.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngInputNavigation.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngInput_LNX.cpp
  # sound effects and music
  ${CMAKE_SOURCE_DIR}/Engine/ALL/AL/EngALContext.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/AL/EngSound.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/AL/EngSoundAL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngBgMusic.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngBgMusic_LNX.cpp
)
target_link_libraries(eng_platform PUBLIC PkgConfig::GIO PkgConfig::GTK3 PkgConfig::OPENAL PkgConfig::ALUT
  PkgConfig::MPG123)

if(TARVO_TESTS)
  # Tests add display modes to the X server through RandR.
  pkg_check_modules(XRANDR REQUIRED IMPORTED_TARGET xrandr)

  tarvo_test(platform_resmodes_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngResModesTest.cpp
    LIBS tarvo_gl_test_support PkgConfig::X11 PkgConfig::XRANDR LABELS gl)
  tarvo_test(platform_resolution_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Modules/ResolutionTest.cpp
    LIBS tarvo_gl_test_support LABELS gl)
  tarvo_test(platform_dialog_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/ResolutionDialogTest.cpp
    LIBS tarvo_gl_test_support PkgConfig::X11 PkgConfig::XRANDR LABELS gl)
  tarvo_test(platform_various_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Misc/VariousTest.cpp
    LIBS tarvo_gl_test_support LABELS gl)
  tarvo_test(platform_power_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngPowerEventsTest.cpp
    LIBS tarvo_gl_test_support PkgConfig::GIO LABELS gl)
  tarvo_test(platform_input_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngInputTest.cpp
    LIBS tarvo_gl_test_support LABELS gl)
  # OpenAL Soft's null and wave-file outputs; no display needed.
  tarvo_test(platform_sound_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/AL/EngSoundTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngBgMusicTest.cpp
    LIBS eng_platform eng_foundation)
endif()
