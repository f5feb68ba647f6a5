# Interface toolkit: the control class MWinButton and its kinds (text field, checkbox and choice,
# drop-down list, panel, picture and pie), one source per area.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButton.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonArea.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonCallback.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonText.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonTextEdit.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonCheckbox.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonChoice.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonList.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonPanel.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonPicture.cpp
)

# The controls without a graphics device.
tarvo_test(mwin_controls_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonTextEditTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonChoiceTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonListTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonPanelTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonPictureTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp
  LIBS mwin)

# The controls drawn and driven in a real window, on an X server of the program's own (the
# clipboard is the whole server's).
tarvo_test(mwin_controls_gl_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonGLTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
  LIBS mwin tarvo_gl_test_support LABELS gl)
if(TARGET mwin_controls_gl_tests AND TARGET gamedata)
  add_dependencies(mwin_controls_gl_tests gamedata)
endif()
