# Rendering: textures and image files (JPEG, TGA and stb_image's decoders), the resampler, fonts
# rasterised into glyph sheets, triangle lists and screen dimming.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(FREETYPE2 REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(GL REQUIRED IMPORTED_TARGET gl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

target_sources(eng_render PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngTga.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngTgaFill.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngTexture.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngTextureUtils.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngImageLoader.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Jpeg/EngJpeg.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngTextureGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngTextureGLDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngTextureGLEdit.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngTgaGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFont.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngFontText.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngFontGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngTriangleList.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngTriangleListGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngDim.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngDimGL.cpp
)
target_link_libraries(eng_render PUBLIC PkgConfig::JPEG PkgConfig::FREETYPE2 PkgConfig::GLEW PkgConfig::GL
  PkgConfig::STB)

tarvo_test(render_image_tests
  SOURCES
    tests/Engine/ALL/C2PassScaleTest.cpp
    tests/Engine/ALL/EngTgaTest.cpp
    tests/Engine/ALL/EngTgaFillTest.cpp
    tests/Engine/ALL/EngJpegTest.cpp
    tests/Engine/ALL/EngTextureUtilsTest.cpp
    tests/Engine/ALL/EngImageLoaderTest.cpp
  LIBS tarvo_gl_test_support LABELS images)

tarvo_test(render_texture_gl_tests
  SOURCES
    tests/Engine/GL/EngTextureGLLoadTest.cpp
    tests/Engine/GL/EngTextureGLDrawTest.cpp
    tests/Engine/GL/EngTextureGLEditTest.cpp
    tests/Engine/GL/EngFontGLTest.cpp
    tests/Engine/GL/EngTriangleListDimGLTest.cpp
    tests/Engine/GL/EngDrawSignatureTest.cpp
    tests/Engine/GL/EngStillFrameTest.cpp
  LIBS tarvo_gl_test_support LABELS gl)
