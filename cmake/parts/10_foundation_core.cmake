# Engine foundation core: debug log, memory and strings, files, per-user folders and directory
# listing, mutexes and worker threads, text files, popups/exit/sleep, and their Linux back ends.
pkg_check_modules(GLIB2 REQUIRED IMPORTED_TARGET glib-2.0)

target_sources(eng_foundation PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngDebug.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFrameLink.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMemory.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngString.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFile.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFileSave.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFileSaveLeftovers.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFileTarget.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFileUnreadable.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFileRefused.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFilePaths.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMutex.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngThread.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscSystem.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscSystemQueries.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscProgram.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/PrefFolder.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/PrefFolderMigration.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/DirList.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/TextFiles/EzTextFile.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/TextFiles/EzTextFileUtils.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngClock_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngExit_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngAlert_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngFolders_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngTrash_LNX.cpp
)
target_link_libraries(eng_foundation PUBLIC PkgConfig::GLIB2)
# The frame's side of the link lives with the frame, which installs it when its program is made.
target_sources(eng_platform PRIVATE ${CMAKE_SOURCE_DIR}/Engine/LNX/EngFrameLinkInstall_LNX.cpp)

tarvo_test(foundation_debug_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngDebugTest.cpp LIBS eng_foundation)
tarvo_test(foundation_memory_string_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngMemoryStringTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_file_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngFileTest.cpp LIBS eng_foundation)
tarvo_test(foundation_file_save_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngFileSaveTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_file_save_target_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngFileSaveTargetTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_thread_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngThreadTest.cpp LIBS eng_foundation)
tarvo_test(foundation_misc_system_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/EngMiscSystemTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_folder_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Misc/PrefFolderTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_textfile_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/ALL/TextFiles/EzTextFileTest.cpp
  LIBS eng_foundation)
# The link to the real frame, through the frame's GL test window (defined by the frame's fragment).
tarvo_test(foundation_frame_link_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/LNX/EngFrameLinkTest.cpp
  LIBS tarvo_gl_test_support LABELS gl)
