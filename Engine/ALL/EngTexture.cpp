// EngTexture front: forwards to the OpenGL half on the OpenGL device, does nothing otherwise.
#include "Engine/ALL/EngTexture.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/GL/EngTextureGL.h"

// Runs the statement only when Ready() holds. On a non-OpenGL device, or before the OpenGL half
// exists, every forwarded call is skipped without a message. The do-while(0) wrapper makes the
// macro one statement, so it can sit inside an unbraced if/else, as in SetCornerColour(int, const
// _ColourRGBA*).
#define ENG_TEX_CALL(expr) \
    do {                   \
        if (Ready())       \
            expr;          \
    } while (0)
// Yields the forwarded result when Ready() holds and the given fallback otherwise. For example,
// GetWidth() gives 0 and GetTCs() gives nullptr for a texture that has no OpenGL half.
#define ENG_TEX_RETURN(expr, fail) return Ready() ? (expr) : (fail)

// m_gl starts null so that Ready() and the destructor work even when nothing is built. With
// dontConstruct set, no OpenGL half is made here, and a name passed at the same time is only
// reported as an error; it is never stored either way.
EngTexture::EngTexture(const char* name, char dontConstruct) : m_gl(nullptr)
{
    if (!dontConstruct)
        Construct(name);
    else if (name)
        DebugErrorAlt(__PRETTY_FUNCTION__, "Cannot set name if not contstructing.");
}

// The OpenGL half is told to Destroy before it is deleted, and the pointer is then nulled. A
// texture that never made its half has nothing to release.
EngTexture::~EngTexture()
{
    if (m_gl) {
        m_gl->Destroy();
        delete m_gl;
        m_gl = nullptr;
    }
}

// Both tests are needed: the device type picks the OpenGL path, and m_gl stays null until MakeHalf
// has run on that device.
char EngTexture::Ready() const { return eng_main_device_type == ENG_DEVICE_TYPE_GL && m_gl != nullptr; }

// Creates the OpenGL half lazily, at most once per texture. It returns 0 on any other device type,
// which is why every loader returns 0 there. Repeated calls keep the existing half and return 1.
char EngTexture::MakeHalf()
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    if (!m_gl)
        m_gl = new EngTextureGL(this);
    return 1;
}

// The name is ignored. Once the OpenGL half reports it is created, this refuses and returns 0, so
// it has to run before any load; before that point it only makes sure the half exists.
char EngTexture::Construct(const char*)
{
    if (m_gl && m_gl->IsCreated()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Must be called before loading textures.");
        return 0;
    }
    return MakeHalf();
}

// Names are not kept on any device.
void EngTexture::SetName(const char*) {}

// Reports 1 whether or not MakeHalf could build the OpenGL half, so the result says nothing about
// the device; IsOk() reflects the half's created state.
char EngTexture::Create()
{
    MakeHalf();
    return 1;
}

void EngTexture::Destroy() { ENG_TEX_CALL(m_gl->Destroy()); }
// 0 on other devices and before the OpenGL half exists; otherwise the half's own created flag.
char EngTexture::IsOk() { ENG_TEX_RETURN(m_gl->IsCreated(), 0); }

// Loaders call MakeHalf rather than Ready(), so the first load is what creates the OpenGL half on
// a texture built with dontConstruct. The trailing char is not passed on.
char EngTexture::LoadFromFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char)
{
    if (!MakeHalf())
        return 0;
    return m_gl->LoadFromFile(file, withAlpha, alphaType);
}
// Every format-specific loader, and LoadFromFileUsingExt below, ends in the same LoadFromFile
// call. The format in the method name and the extension kind argument are not passed on.
char EngTexture::LoadFromBmpFile(const char* f, char a, _EngTgaAlphaType t, char u) { return LoadFromFile(f, a, t, u); }
char EngTexture::LoadFromJpegFile(const char* f, char a, _EngTgaAlphaType t, char u) { return LoadFromFile(f, a, t, u); }
char EngTexture::LoadFromTgaFile(const char* f, char a, _EngTgaAlphaType t, char u) { return LoadFromFile(f, a, t, u); }
char EngTexture::LoadFromPngFile(const char* f, char a, _EngTgaAlphaType t, char u) { return LoadFromFile(f, a, t, u); }
char EngTexture::LoadFromFileUsingExt(const char* f, char a, _EngTgaAlphaType t, _EngTextureFileExt, char u)
{
    return LoadFromFile(f, a, t, u);
}

// tga is handed to the OpenGL half as given; LoadFromFileToMemoryUsingExt passes nullptr for it.
char EngTexture::LoadFromFileToMemory(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char resampleNow,
                                      EngTga* tga)
{
    if (!MakeHalf())
        return 0;
    return m_gl->LoadFromFileToMemory(file, withAlpha, alphaType, resampleNow, tga);
}

char EngTexture::LoadFromFileToMemoryUsingExt(const char* file, char withAlpha, _EngTgaAlphaType alphaType,
                                              _EngTextureFileExt)
{
    // Always asks for resampling now (resampleNow 1) and passes no EngTga record; the extension
    // kind is dropped.
    return LoadFromFileToMemory(file, withAlpha, alphaType, 1, nullptr);
}

char EngTexture::LoadFromFileAndShrinkToHalfSize(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char)
{
    if (!MakeHalf())
        return 0;
    return m_gl->LoadFromFileAndShrinkToHalfSize(file, withAlpha, alphaType);
}

char EngTexture::LoadFromTgaData(EngTga* tga, char withAlpha, _EngTgaAlphaType alphaType, char)
{
    if (!MakeHalf())
        return 0;
    return m_gl->LoadFromTgaData(tga, withAlpha, alphaType);
}

// Unlike the loaders, this uses Ready() and not MakeHalf, so it returns 0 unless an earlier call,
// such as LoadFromFileToMemory, already created the OpenGL half.
char EngTexture::LoadFromTextureInMemory(_TexCoords* coords) { ENG_TEX_RETURN(m_gl->LoadFromTextureInMemory(coords), 0); }

// width and height go to the OpenGL half as the caller's own pointers, not as copies.
char EngTexture::LoadEmptyTextureToMemory(int* width, int* height, char rgba)
{
    if (!MakeHalf())
        return 0;
    return m_gl->LoadEmptyTextureToMemory(width, height, rgba);
}

// The by-value overload passes the addresses of its own parameters. Anything the OpenGL half
// writes back through them is lost when this returns; callers who need the resulting size use the
// pointer overload.
char EngTexture::CreateEmptyTexture(int width, int height, char rgba) { return CreateEmptyTexture(&width, &height, rgba); }

char EngTexture::CreateEmptyTexture(int* width, int* height, char rgba)
{
    if (!MakeHalf())
        return 0;
    return m_gl->CreateEmptyTexture(width, height, rgba);
}

char EngTexture::UpscaleImageDataInMemoryToNearestPowerOfTwoFast_GL(_TexCoords* coords)
{
    ENG_TEX_RETURN(m_gl->UpscaleImageDataInMemoryToNearestPowerOfTwoFast(coords), 0);
}
char EngTexture::ShrinkDataInMemoryToHalfSize_GL() { ENG_TEX_RETURN(m_gl->ShrinkDataInMemoryToHalfSize(), 0); }
// Depends only on the device type, not on whether the half exists, so it can be 1 for a texture
// that has no OpenGL half yet.
char EngTexture::IsLoadToMemorySupported() { return eng_main_device_type == ENG_DEVICE_TYPE_GL ? 1 : 0; }
char EngTexture::IsTextureLoadedToMemory() { ENG_TEX_RETURN(m_gl->IsTextureLoadedToMemory(), 0); }
char EngTexture::IsTextureLoadedToMemoryAndReadyToBeLoaded()
{
    ENG_TEX_RETURN(m_gl->IsTextureLoadedToMemoryAndReadyToBeLoaded(), 0);
}
char EngTexture::GetTexInMemoryInfo(int* w, int* h, int* iw, int* ih, int* ch)
{
    ENG_TEX_RETURN(m_gl->GetTexInMemoryInfo(w, h, iw, ih, ch), 0);
}
unsigned char* EngTexture::GetTexInMemoryData() { ENG_TEX_RETURN(m_gl->GetTexInMemoryData(), nullptr); }
// The OpenGL call returns nothing, so 1 only means the call was forwarded, and 0 means there was
// no OpenGL half to forward to. The two methods after this one follow the same pattern.
char EngTexture::FreeTextureInMemory()
{
    if (!Ready())
        return 0;
    m_gl->FreeTextureInMemory();
    return 1;
}
char EngTexture::DontFreeTextureInMemoryOnNextLoad_GL()
{
    if (!Ready())
        return 0;
    m_gl->DontFreeTextureInMemoryOnNextLoad();
    return 1;
}
char EngTexture::DestroyAllExceptTextureInMemory_GL()
{
    if (!Ready())
        return 0;
    m_gl->DestroyAllExceptTextureInMemory();
    return 1;
}
char EngTexture::BindTexture_GL() { ENG_TEX_RETURN(m_gl->BindTexture(), 0); }
char EngTexture::UnbindTexture_GL()
{
    if (!Ready())
        return 0;
    m_gl->UnbindTexture();
    return 1;
}
// Always returns 0 and does nothing, on every device.
char EngTexture::NotEditingDataAnymore() { return 0; }
int EngTexture::GetWidth() { ENG_TEX_RETURN(m_gl->GetWidth(), 0); }
int EngTexture::GetHeight() { ENG_TEX_RETURN(m_gl->GetHeight(), 0); }
int EngTexture::GetOrigWidth() { ENG_TEX_RETURN(m_gl->GetOrigWidth(), 0); }
int EngTexture::GetOrigHeight() { ENG_TEX_RETURN(m_gl->GetOrigHeight(), 0); }
int EngTexture::GetNumChannels() { ENG_TEX_RETURN(m_gl->GetNumChannels(), 0); }
void EngTexture::Set3dDrawDir(char dir) { ENG_TEX_CALL(m_gl->Set3dDrawDir(dir)); }
char EngTexture::Get3dDrawDir() { ENG_TEX_RETURN(m_gl->Get3dDrawDir(), 0); }
// Like the loaders, installing a hook creates the OpenGL half if needed, so a hook can be set
// before the first load. On other devices the hook is dropped.
void EngTexture::SetAfterLoadHook(EngTextureAfterLoadHook hook, void* user)
{
    if (MakeHalf())
        m_gl->SetAfterLoadHook(hook, user);
}

// Positioning.
void EngTexture::PositionRatioed(int x, int y, int w, int h)
{
    // Each int is cast to float, so the int and float overloads reach the same OpenGL call; for
    // example, x 10 becomes 10.0f.
    ENG_TEX_CALL(m_gl->PositionRatioed((float)x, (float)y, (float)w, (float)h));
}
void EngTexture::PositionRatioed(float x, float y, float w, float h) { ENG_TEX_CALL(m_gl->PositionRatioed(x, y, w, h)); }
// A null dimension is ignored here. PositionPure(const _Dimension*) below hands its pointer to the
// OpenGL half without this check.
void EngTexture::PositionRatioed(const _Dimension* d)
{
    if (d)
        ENG_TEX_CALL(m_gl->PositionRatioed(d->x, d->y, d->w, d->h));
}
void EngTexture::PositionPure(float x, float y, float w, float h) { ENG_TEX_CALL(m_gl->PositionPure(x, y, w, h)); }
void EngTexture::PositionPure(const _Dimension* d) { ENG_TEX_CALL(m_gl->PositionPure(d)); }
// Positions, then draws. Each step checks Ready() on its own, so without an OpenGL half neither
// does anything.
void EngTexture::PositionRatioedAndDraw(int x, int y, int w, int h)
{
    PositionRatioed(x, y, w, h);
    Draw();
}
void EngTexture::PositionRatioedAndDraw(float x, float y, float w, float h)
{
    PositionRatioed(x, y, w, h);
    Draw();
}
void EngTexture::PositionRatioedAndDraw(const _Dimension* d)
{
    PositionRatioed(d);
    Draw();
}
// The Pure pairs use PositionPure with DrawPure, and the Ratioed pairs use PositionRatioed with
// Draw.
void EngTexture::PositionPureAndDraw(float x, float y, float w, float h)
{
    PositionPure(x, y, w, h);
    DrawPure();
}
void EngTexture::PositionPureAndDraw(const _Dimension* d)
{
    PositionPure(d);
    DrawPure();
}
// The axis is forwarded as given; the header notes which axis values draw.
void EngTexture::Position3dVec3(_EngTextureAxisType axis, const _Vector3d* a, const _Vector3d* b)
{
    ENG_TEX_CALL(m_gl->Position3dVec3(axis, a, b));
}

// Coordinates, colours and normal.
void EngTexture::SetTextureCoordinates(float l, float t, float r, float b)
{
    ENG_TEX_CALL(m_gl->SetTextureCoordinates(l, t, r, b));
}
// The pointer overload forwards coords without a null check, unlike DrawPartPure(const
// _TexCoords*), which restores coordinates on null.
void EngTexture::SetTextureCoordinates(const _TexCoords* c) { ENG_TEX_CALL(m_gl->SetTextureCoordinates(c)); }
void EngTexture::RestoreTexCoordinates() { ENG_TEX_CALL(m_gl->RestoreTexCoordinates()); }
char EngTexture::AreFullTexCoordinatesSet() { ENG_TEX_RETURN(m_gl->AreFullTexCoordinatesSet(), 0); }
_TexCoords* EngTexture::GetTCs() { ENG_TEX_RETURN(m_gl->GetTCs(), nullptr); }
// Same result as GetTCs(): the OpenGL half's coordinate record, or nullptr when not Ready.
_TexCoords* EngTexture::GetTexCoordinates() { return GetTCs(); }
// Each output pointer may be null and is then skipped. When not Ready, it returns 0 and leaves
// every output untouched.
char EngTexture::GetTCs(float* l, float* t, float* r, float* b)
{
    if (!Ready())
        return 0;
    const _TexCoords* c = m_gl->GetTCs();
    if (l)
        *l = c->left;
    if (t)
        *t = c->top;
    if (r)
        *r = c->right;
    if (b)
        *b = c->bottom;
    return 1;
}
void EngTexture::SetColour(float r, float g, float b, float a) { ENG_TEX_CALL(m_gl->SetColour(r, g, b, a)); }
// A null colour leaves the current colour unchanged.
void EngTexture::SetColour(const _ColourRGBA* c)
{
    if (c)
        ENG_TEX_CALL(m_gl->SetColour(c->r, c->g, c->b, c->a));
}
void EngTexture::SetAlphaLevel(float a) { ENG_TEX_CALL(m_gl->SetAlphaLevel(a)); }
void EngTexture::RestoreColour() { ENG_TEX_CALL(m_gl->RestoreColour()); }
// Makes the same single OpenGL call as RestoreColour.
void EngTexture::RestoreColourAndAlpha() { ENG_TEX_CALL(m_gl->RestoreColour()); }
// A null colour sets that corner to 1,1,1,1 rather than leaving it as it was.
void EngTexture::SetCornerColour(int corner, const _ColourRGBA* c)
{
    if (c)
        ENG_TEX_CALL(m_gl->SetCornerColour(corner, c->r, c->g, c->b, c->a));
    else
        ENG_TEX_CALL(m_gl->SetCornerColour(corner, 1, 1, 1, 1));
}
void EngTexture::SetCornerColour(int corner, float r, float g, float b, float a)
{
    ENG_TEX_CALL(m_gl->SetCornerColour(corner, r, g, b, a));
}
void EngTexture::SetNormal(float x, float y, float z) { ENG_TEX_CALL(m_gl->SetNormal(x, y, z)); }
void EngTexture::SetNormal(const _Vector3d* n)
{
    if (n)
        ENG_TEX_CALL(m_gl->SetNormal(n->x, n->y, n->z));
}
// The specular colour is accepted and ignored on every device.
void EngTexture::SetSpecularColour(float, float, float, float) {}
float EngTexture::GetDrawWidth() { ENG_TEX_RETURN(m_gl->GetDrawWidth(), 0.0f); }
float EngTexture::GetDrawHeight() { ENG_TEX_RETURN(m_gl->GetDrawHeight(), 0.0f); }

// Drawing.
void EngTexture::Draw() { ENG_TEX_CALL(m_gl->Draw()); }
void EngTexture::DrawPure() { ENG_TEX_CALL(m_gl->DrawPure()); }
void EngTexture::DrawWithColour(float r, float g, float b, float a)
{
    SetColour(r, g, b, a);
    Draw();
}
// A null colour returns without drawing, whereas the float overload above always sets the colour
// and draws.
void EngTexture::DrawWithColour(const _ColourRGBA* c)
{
    if (!c)
        return;
    SetColour(c);
    Draw();
}
void EngTexture::DrawWithColourPure(float r, float g, float b, float a)
{
    SetColour(r, g, b, a);
    DrawPure();
}
void EngTexture::DrawPart(float l, float t, float r, float b)
{
    SetTextureCoordinates(l, t, r, b);
    Draw();
}
// A null coords skips the draw entirely, unlike DrawPartPure(const _TexCoords*), which restores
// the coordinates and still draws.
void EngTexture::DrawPart(const _TexCoords* c)
{
    if (!c)
        return;
    SetTextureCoordinates(c);
    Draw();
}
void EngTexture::DrawPartPure(float l, float t, float r, float b)
{
    SetTextureCoordinates(l, t, r, b);
    DrawPure();
}
// With null coords, the saved coordinates are restored before drawing instead of reusing whatever
// was set last.
void EngTexture::DrawPartPure(const _TexCoords* c)
{
    if (c)
        SetTextureCoordinates(c);
    else
        RestoreTexCoordinates();
    DrawPure();
}
// The coordinates and colour set here are not restored by this code after the draw.
void EngTexture::DrawPartWithColour(float l, float t, float r, float b, float cr, float cg, float cb, float ca)
{
    SetTextureCoordinates(l, t, r, b);
    SetColour(cr, cg, cb, ca);
    Draw();
}
// A null colour keeps the current colour but still draws the part.
void EngTexture::DrawPartWithColour(float l, float t, float r, float b, const _ColourRGBA* c)
{
    SetTextureCoordinates(l, t, r, b);
    if (c)
        SetColour(c);
    Draw();
}
void EngTexture::DrawPartWithColour(const _TexCoords* coords, const _ColourRGBA* c)
{
    if (coords)
        SetTextureCoordinates(coords);
    else
        RestoreTexCoordinates();
    if (c)
        SetColour(c);
    Draw();
}
void EngTexture::DrawPartWithColourPure(float l, float t, float r, float b, float cr, float cg, float cb, float ca)
{
    SetTextureCoordinates(l, t, r, b);
    SetColour(cr, cg, cb, ca);
    DrawPure();
}
void EngTexture::DrawPartWithColourPure(const _TexCoords* coords, float r, float g, float b, float a)
{
    if (coords)
        SetTextureCoordinates(coords);
    else
        RestoreTexCoordinates();
    SetColour(r, g, b, a);
    DrawPure();
}
// The last argument to the shared OpenGL method picks the variant: 0 for the normal draw, 1 for
// the Pure one. The Horz and Vert pairs below do the same.
void EngTexture::DrawInParts(float cw, float ch, float tw, float th, char centre)
{
    ENG_TEX_CALL(m_gl->DrawInParts(cw, ch, tw, th, centre, 0));
}
void EngTexture::DrawInPartsPure(float cw, float ch, float tw, float th, char centre)
{
    ENG_TEX_CALL(m_gl->DrawInParts(cw, ch, tw, th, centre, 1));
}
void EngTexture::DrawInPartsHorz(float cw, float tw, char middle) { ENG_TEX_CALL(m_gl->DrawInPartsHorz(cw, tw, middle, 0)); }
void EngTexture::DrawInPartsHorzPure(float cw, float tw, char middle)
{
    ENG_TEX_CALL(m_gl->DrawInPartsHorz(cw, tw, middle, 1));
}
void EngTexture::DrawInPartsVert(float ch, float th, char middle) { ENG_TEX_CALL(m_gl->DrawInPartsVert(ch, th, middle, 0)); }
void EngTexture::DrawInPartsVertPure(float ch, float th, char middle)
{
    ENG_TEX_CALL(m_gl->DrawInPartsVert(ch, th, middle, 1));
}
// corners is forwarded without a null check.
void EngTexture::DrawSpecifyingCorners(const _EngTextureCornersInfo* c) { ENG_TEX_CALL(m_gl->DrawSpecifyingCorners(c)); }

// Pixel editing.
char EngTexture::PrepareToGetPixelData(_EngTextureGetPixelDataInfo* info, char, char)
{
    // The two trailing chars are not passed on. info is the caller-owned record that the later
    // pixel calls take back.
    ENG_TEX_RETURN(m_gl->PrepareToGetPixelData(info), 0);
}
char EngTexture::GetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char* r, unsigned char* g,
                              unsigned char* b, unsigned char* a)
{
    ENG_TEX_RETURN(m_gl->GetPixelData(info, x, y, r, g, b, a), 0);
}
char EngTexture::SetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char r, unsigned char g,
                              unsigned char b, unsigned char a)
{
    ENG_TEX_RETURN(m_gl->SetPixelData(info, x, y, r, g, b, a), 0);
}
// info is ignored; the buffer is the OpenGL half's own allocated image data.
unsigned char* EngTexture::GetPixelDataBuffer(_EngTextureGetPixelDataInfo*)
{
    ENG_TEX_RETURN(m_gl->GetAllocatedTextureImageData(), nullptr);
}
// Reads the pitch from the caller's record and does not ask the OpenGL half. For example, 4
// channels and width 256 give 1024. It returns 0 when not Ready or when info is null; only the
// null case is reported.
int EngTexture::GetPixelDataPitch(_EngTextureGetPixelDataInfo* info)
{
    if (!Ready())
        return 0;
    if (!info) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No gpdi.");
        return 0;
    }
    return info->pitch;
}
// Both arguments are ignored; the OpenGL half uploads from its allocated image data.
char EngTexture::UpdateTextureFromModifiedPixelDataBuffer(_EngTextureGetPixelDataInfo*, char)
{
    ENG_TEX_RETURN(m_gl->UpdateTextureFromAllocatedImageData(), 0);
}
char EngTexture::RestoreAfterGettingPixelData(_EngTextureGetPixelDataInfo* info)
{
    ENG_TEX_RETURN(m_gl->RestoreAfterGettingPixelData(info), 0);
}
char EngTexture::SetTextureFromExternalPixelDataBuffer(unsigned char* buffer, char rgba)
{
    ENG_TEX_RETURN(m_gl->SetTextureFromExternalPixelDataBuffer(buffer, rgba), 0);
}
// The op codes used by the wrappers below are 0 for ClearTexturePart and SetPartColour, 1 for
// invert, 2 for multiply and 3 for power.
char EngTexture::TransformPixels(int op, int x, int y, int w, int h, float r, float g, float b, float a)
{
    ENG_TEX_RETURN(m_gl->TransformPixels(op, x, y, w, h, r, g, b, a), 0);
}
// The same op 0 that SetPartColour uses, with all four colour values set to 0.
char EngTexture::ClearTexturePart(int x, int y, int w, int h) { return TransformPixels(0, x, y, w, h, 0, 0, 0, 0); }
char EngTexture::SetPartColour(int x, int y, int w, int h, float r, float g, float b, float a)
{
    return TransformPixels(0, x, y, w, h, r, g, b, a);
}
char EngTexture::InvertTexturePart(int x, int y, int w, int h, float r, float g, float b, float a)
{
    return TransformPixels(1, x, y, w, h, r, g, b, a);
}
char EngTexture::MultiplyTextPartColour(int x, int y, int w, int h, float r, float g, float b, float a)
{
    return TransformPixels(2, x, y, w, h, r, g, b, a);
}
char EngTexture::PowerTextPartColour(int x, int y, int w, int h, float r, float g, float b, float a)
{
    return TransformPixels(3, x, y, w, h, r, g, b, a);
}
// from is forwarded without a null check; its readiness is not tested here.
char EngTexture::CopyAlphaChannelFromAnotherTexture(EngTexture* from, int fx, int fy, int fw, int fh, int tx, int ty,
                                                    int tw, int th)
{
    ENG_TEX_RETURN(m_gl->CopyAlphaChannelFromAnotherTexture(from, fx, fy, fw, fh, tx, ty, tw, th), 0);
}
char EngTexture::CopyPartFromAnotherTexture(EngTexture* from, float fx, float fy, float fw, float fh, float tx,
                                            float ty, float tw, float th, char blend,
                                            _EngTextureCopyPartSettings* settings)
{
    ENG_TEX_RETURN(m_gl->CopyPartFromAnotherTexture(from, fx, fy, fw, fh, tx, ty, tw, th, blend, settings), 0);
}
// Casts all eight ints to float and calls the float overload, so both overloads take the same
// path.
char EngTexture::CopyPartFromAnotherTexture(EngTexture* from, int fx, int fy, int fw, int fh, int tx, int ty, int tw,
                                            int th, char blend, _EngTextureCopyPartSettings* settings)
{
    return CopyPartFromAnotherTexture(from, (float)fx, (float)fy, (float)fw, (float)fh, (float)tx, (float)ty,
                                      (float)tw, (float)th, blend, settings);
}
