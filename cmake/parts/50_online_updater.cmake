# Online: the HTTP transfer wrapper over libcurl, the small native dialog (GTK 3) and the version
# check with the update download; their tests run against a stand-in server on 127.0.0.1.
if(NOT TARGET PkgConfig::CURL)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
endif()
if(NOT TARGET PkgConfig::GTK3)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
endif()

target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Misc/CurlInterface.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/SWin.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/SWin_LNX_Gtk/SWin_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Updater/Updater.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Updater/UpdaterDownload.cpp
)
target_link_libraries(tarvo_online PUBLIC PkgConfig::CURL PkgConfig::GTK3)

if(TARVO_TESTS)
  # Transfers and the version check without any window (the dialog's no-display path).
  tarvo_test(online_transfer_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Misc/CurlInterfaceTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Updater/UpdaterCheckTest.cpp
    LIBS tarvo_online tarvo_gl_test_support)
  # The dialog and the updater's windows, driven on an X server of the test program's own.
  tarvo_test(online_dialog_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/SWinTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Updater/UpdaterDialogTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
    LIBS tarvo_online tarvo_gl_test_support PkgConfig::GTK3
    LABELS gl)
endif()
