# Program frame, main loop, main window, SDL shell and event pump, platform queries, layouts;
# the render device with its OpenGL back end; the game executable; their tests and benchmark.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

target_sources(eng_platform PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMain.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngProgram.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngProgramLoops.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngWindow.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLayouts.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngWhichDevice.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngWhichDeviceModes.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMenuFiller.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngWindow_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngEvents_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngKeys_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngDisplayModes_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngMiscPlatform_LNX.cpp
)
target_link_libraries(eng_platform PUBLIC PkgConfig::SDL2 PkgConfig::X11)

target_sources(eng_render PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngDevice.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDeviceGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDeviceGLState.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDeviceGLViewports.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDeviceGLTransforms.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngUtilsGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngScreenCacheGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDrawSignatureGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngStillFrame.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngCopyProgramGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/LNX/EngDeviceGL_LNX.cpp
)
target_link_libraries(eng_render PUBLIC PkgConfig::GLEW PkgConfig::GLU OpenGL::GL PkgConfig::SDL2)

# The native alerts are GTK message dialogs.
target_link_libraries(eng_foundation PUBLIC PkgConfig::GTK3)

if(TARVO_TESTS)
  # Test executables live in build/tests; the program frame looks for "Resources" beside them.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/tests/Resources)
    file(CREATE_LINK ${TARVO_RESOURCES_DIR} ${CMAKE_BINARY_DIR}/tests/Resources SYMBOLIC)
  endif()

  # A real window with the device ready, and the game's start-up hooks for test programs (objects,
  # so that the hooks the engine calls are on every link line).
  add_library(tarvo_gl_test_support OBJECT
    ${CMAKE_SOURCE_DIR}/tests/support/GLTestWindow.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp)
  target_include_directories(tarvo_gl_test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tarvo_gl_test_support PUBLIC eng_render eng_platform eng_foundation)
  # The same window without the hooks, for tests that link the game (which supplies them).
  add_library(tarvo_gl_test_window OBJECT ${CMAKE_SOURCE_DIR}/tests/support/GLTestWindow.cpp)
  target_include_directories(tarvo_gl_test_window PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tarvo_gl_test_window PUBLIC eng_render eng_platform eng_foundation)

  # Tests that move the pointer, type, take the focus or cover the screen: each test process
  # runs on an X server of its own, so that no other test's window gets their input.
  function(frame_screen_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    tarvo_test(${name}
      SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
      LIBS ${T_LIBS}
      LABELS gl)
  endfunction()

  tarvo_test(render_device_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngDeviceTest.cpp
    LIBS tarvo_gl_test_support LABELS gl)
  tarvo_test(render_device_state_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngDeviceGLStateTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngDeviceGLTransformsTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngDeviceGLDepthBufferTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngScreenCacheTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngCopyProgramGLTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/GL/EngOffscreenBufferTest.cpp
    LIBS tarvo_gl_test_support PkgConfig::GLU LABELS gl)
  tarvo_test(platform_frame_unit_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngWindowVarsTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngLayoutsTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngKeysTest.cpp
    LIBS tarvo_gl_test_support)
  frame_screen_test(platform_program_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngProgramTest.cpp
    LIBS tarvo_gl_test_support)
  frame_screen_test(platform_events_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngEventsTest.cpp
    LIBS tarvo_gl_test_support)
  frame_screen_test(platform_alert_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngAlertTest.cpp
    LIBS tarvo_gl_test_support PkgConfig::GTK3)
endif()

# Pacing of the main loop, measured (never asserted): frame_loop_bench [seconds] [frame rate].
add_executable(frame_loop_bench ${CMAKE_SOURCE_DIR}/tools/frame_bench/FrameLoopBench.cpp)
target_link_libraries(frame_loop_bench PRIVATE eng_platform eng_render eng_foundation)
