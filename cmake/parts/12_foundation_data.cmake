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
)
target_link_libraries(eng_foundation PUBLIC PkgConfig::TOMCRYPT PkgConfig::ZLIB PkgConfig::CURL
  nlohmann_json::nlohmann_json)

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
