# Engine foundation data services: language texts and their tools, random values and value
# animators, ciphers, compression, Base64/Base32, packing pipelines, JSON, and URL reads with
# their Linux HTTP back end (libcurl).
pkg_check_modules(TOMCRYPT REQUIRED IMPORTED_TARGET libtomcrypt)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(nlohmann_json 3 REQUIRED)

target_sources(eng_foundation PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngBlowFish.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngBlowFishTables.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngEncryptionBlowfish.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngEncryptionAes.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Compression/EngZlib.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Compression/EngZlibPack.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Encoding/Base64.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Encoding/Base32.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Json/EngJson.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Json/EngJsonText.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Json/EngJsonMembers.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngInternet.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngInternetText.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngInternetRecord.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLanguages.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLanguagesTexts.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLanguagesUtf8.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLanguagesTools.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscValues.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMiscAnimators.cpp
)
# The HTTP reader back end of the platform layer.
target_sources(eng_platform PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngHttpGet_LNX.cpp
  ${CMAKE_SOURCE_DIR}/Engine/LNX/EngInternet_LNX.cpp
)
target_link_libraries(eng_foundation PUBLIC PkgConfig::TOMCRYPT PkgConfig::ZLIB nlohmann_json::nlohmann_json)
target_link_libraries(eng_platform PUBLIC PkgConfig::CURL)

tarvo_test(foundation_cipher_tests
  SOURCES tests/Engine/ALL/EngEncryptionTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_compression_tests
  SOURCES tests/Engine/ALL/Compression/EngZlibTest.cpp tests/Engine/ALL/Compression/EngZlibPackTest.cpp
          tests/Engine/ALL/Encoding/Base64Test.cpp
  LIBS eng_foundation)
tarvo_test(foundation_json_tests
  SOURCES tests/Engine/ALL/Json/EngJsonTest.cpp
  LIBS eng_foundation)
tarvo_test(foundation_internet_tests
  SOURCES tests/Engine/ALL/EngInternetTest.cpp tests/Engine/LNX/EngInternet_LNXTest.cpp
  LIBS eng_foundation eng_platform)
tarvo_test(foundation_language_tests
  SOURCES tests/Engine/ALL/EngLanguagesTest.cpp
  LIBS eng_foundation)
# The animators read the frame's time step, so the program's start-up hooks are linked in.
tarvo_test(foundation_values_tests
  SOURCES tests/Engine/ALL/EngMiscValuesTest.cpp tests/support/TestMainHooks.cpp
  LIBS eng_foundation eng_platform)
