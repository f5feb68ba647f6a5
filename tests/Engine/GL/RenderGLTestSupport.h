// A window with the render device for the texture, font and drawing tests, opened once per
// test suite, and helpers to fill textures and read pixels back.
#ifndef RENDER_GL_TEST_SUPPORT_H
#define RENDER_GL_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string.h>

#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngWindow.h"
#include "tests/Engine/ALL/RenderTestSupport.h"
#include "tests/support/GLTestWindow.h"

class RenderGLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
    static void TearDownTestSuite() { GLTestWindow::Close(); }

    void SetUp() override
    {
        ASSERT_NE(eng_main_device, nullptr);
        render_test::ClearLog();
        eng_main_device->TurnOffCrop();
        eng_main_device->DisableBlending();
        glEnable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        Clear(0, 0, 0);
    }

    void TearDown() override
    {
        eng_main_device->RestoreAfter2DIfNeeded();
        eng_main_device->TurnOffCrop();
    }

    static void Clear(float r, float g, float b)
    {
        eng_main_device->SetClearColour(r, g, b);
        eng_main_device->ClearScreenBuffer();
    }

    static std::vector<unsigned char> Pixel(int x, int y)
    {
        unsigned char rgba[4];
        GLTestWindow::ReadPixel(x, y, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }

    static std::vector<unsigned char> Rgb(int r, int g, int b)
    {
        return {(unsigned char)r, (unsigned char)g, (unsigned char)b};
    }

    // The texture's pixels as read back from OpenGL (empty when they cannot be read).
    static std::vector<unsigned char> TexturePixels(EngTexture* t)
    {
        _EngTextureGetPixelDataInfo info;
        memset(&info, 0, sizeof(info));
        std::vector<unsigned char> out;
        if (!t->PrepareToGetPixelData(&info, 0, 0))
            return out;
        out.assign(info.data, info.data + (size_t)info.pitch * t->GetHeight());
        t->RestoreAfterGettingPixelData(&info);
        return out;
    }

    // A texture of the given power-of-two size filled from RGBA (or RGB) bytes.
    static bool MakeTexture(EngTexture* t, int width, int height, char rgba, const std::vector<unsigned char>& pixels)
    {
        int w = width, h = height;
        if (!t->CreateEmptyTexture(&w, &h, rgba) || w != width || h != height)
            return false;
        std::vector<unsigned char> copy = pixels;
        return t->SetTextureFromExternalPixelDataBuffer(copy.data(), rgba);
    }

    // A texture of one colour.
    static bool MakeSolid(EngTexture* t, int size, int r, int g, int b, int a = 255)
    {
        std::vector<unsigned char> p((size_t)size * size * 4);
        for (size_t i = 0; i < p.size(); i += 4) {
            p[i] = (unsigned char)r;
            p[i + 1] = (unsigned char)g;
            p[i + 2] = (unsigned char)b;
            p[i + 3] = (unsigned char)a;
        }
        return MakeTexture(t, size, size, 1, p);
    }

    // A texture whose four quadrants are red, green, blue and white (top-left, top-right,
    // bottom-left, bottom-right).
    static bool MakeQuadrants(EngTexture* t, int size)
    {
        std::vector<unsigned char> p((size_t)size * size * 4);
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                unsigned char* q = &p[((size_t)y * size + x) * 4];
                int quadrant = (y >= size / 2) * 2 + (x >= size / 2);
                static const unsigned char colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
                q[0] = colours[quadrant][0];
                q[1] = colours[quadrant][1];
                q[2] = colours[quadrant][2];
                q[3] = 255;
            }
        return MakeTexture(t, size, size, 1, p);
    }
};

#endif
