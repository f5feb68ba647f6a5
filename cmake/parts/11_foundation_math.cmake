# Engine foundation: wide and 8-bit strings, dates and times, text/number/data utilities,
# vector and geometry math, 4x4 matrices, the MT19937 generator and the linked list.
target_sources(eng_foundation PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngUnicode.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscDate.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscDateNow.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngUtilsStrings.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngUtilsFiles.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngUtilsNumbers.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngUtilsData.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMath.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMathAngles.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMathGeometry.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMathRange.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMatrix.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMatrixOrientation.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngRandom.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngRandomKit.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLinkedList.cpp
)

tarvo_test(foundation_unicode_tests SOURCES tests/Engine/ALL/EngUnicodeTest.cpp LIBS eng_foundation)
tarvo_test(foundation_date_tests SOURCES tests/Engine/ALL/EngMiscDateTest.cpp LIBS eng_foundation)
tarvo_test(foundation_utils_tests SOURCES tests/Engine/ALL/EngUtilsTest.cpp LIBS eng_foundation)
tarvo_test(foundation_math_tests
  SOURCES tests/Engine/ALL/EngMathTest.cpp tests/Engine/ALL/EngMatrixTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_random_tests SOURCES tests/Engine/ALL/EngRandomTest.cpp LIBS eng_foundation)
tarvo_test(foundation_linkedlist_tests SOURCES tests/Engine/ALL/EngLinkedListTest.cpp LIBS eng_foundation)
