# Online modules: the clock-drift check and the score submission.
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/TimeCheck.cpp
)

tarvo_test(online_time_check_tests
  SOURCES tests/Multi_Engine/Misc/TimeCheckTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)

target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresSubmit.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresSubmitSend.cpp
)
tarvo_test(online_scores_submit_tests
  SOURCES tests/Multi_Engine/Scores/ScoresSubmitTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)
# The submission's popups in a real toolkit, on an X server of the test program's own.
tarvo_test(online_scores_submit_popup_tests
  SOURCES tests/Multi_Engine/Scores/ScoresSubmitPopupTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
  LIBS tarvo_online mwin tarvo_gl_test_support LABELS gl)
