# Rendering extras: lights and the material filler, particle systems, animated pictures with
# their JSON files, and DirectX text meshes.
target_sources(eng_render PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngLights.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngLightsGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngMaterials.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/Particles/EngParticles.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngParticlesGL.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngPicture.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngPictureTick.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngPictureDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngPictureFile.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngXfileParse.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngXfileParseFill.cpp
  ${CMAKE_SOURCE_DIR}/Engine/ALL/EngXfile.cpp
  ${CMAKE_SOURCE_DIR}/Engine/GL/EngXfileGL.cpp
)

tarvo_test(render_extras_gl_tests
  SOURCES
    tests/Engine/GL/EngLightsGLTest.cpp
    tests/Engine/GL/EngParticlesGLTest.cpp
    tests/Engine/GL/EngPictureGLTest.cpp
    tests/Engine/GL/EngXfileGLTest.cpp
  LIBS tarvo_gl_test_support LABELS gl)

tarvo_test(render_extras_tests
  SOURCES
    tests/Engine/ALL/Particles/EngParticlesTest.cpp
    tests/Engine/ALL/EngPictureTest.cpp
    tests/Engine/ALL/EngPictureFileTest.cpp
    tests/Engine/ALL/EngRenderExtrasNoDeviceTest.cpp
  LIBS tarvo_gl_test_support LABELS render)
