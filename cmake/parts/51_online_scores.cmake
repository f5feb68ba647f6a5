# Online world times: the platform codes and icons, and the score-list client with its cache.
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Platform/Platform.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Platform/PlatformIcons.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMain.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMainDownload.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMainParse.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMainCache.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMainDates.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Scores/ScoresMainOnline.cpp
)

tarvo_test(online_platform_tests
  SOURCES tests/Multi_Engine/Platform/PlatformTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)
tarvo_test(online_scores_tests
  SOURCES tests/Multi_Engine/Scores/ScoresRecordTest.cpp
          tests/Multi_Engine/Scores/ScoresReplyTest.cpp
          tests/Multi_Engine/Scores/ScoresCacheTest.cpp
          tests/Multi_Engine/Scores/ScoresDownloadTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)
tarvo_test(online_platform_icon_tests
  SOURCES tests/Multi_Engine/Platform/PlatformIconsTest.cpp
  LIBS tarvo_online tarvo_gl_test_support LABELS gl data)
if(TARGET online_platform_icon_tests)
  add_dependencies(online_platform_icon_tests gamedata)
endif()
