/*
 * Wraps the OpenGL back end behind one device object: nearly every method forwards its arguments
 * to the global eng_main_device_gl and returns that object's answer. Create builds the back end
 * when eng_main_device_type selects OpenGL and publishes this object in eng_main_device only on
 * success. Destroy, also run by the destructor, deletes the back end only when it reports this
 * device as its owner. Most forwards pass through GL_BACK_END(), which needs both the OpenGL
 * device type and a non-null back end; when that fails, void calls do nothing and queries return
 * 0, 0.0f or nullptr. A few calls check only the pointer, and any call made before a successful
 * Create finds the guard false.
 */
#include "Engine/ALL/EngDevice.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/GL/EngDeviceGL.h"

// The published device: null until a Create succeeds, cleared at the start of each Create, and
// cleared by Destroy when it points at the device being destroyed.
EngDevice* eng_main_device = nullptr;

// The back end answers only for an OpenGL device.
#define GL_BACK_END() (eng_main_device_type == ENG_DEVICE_TYPE_GL && eng_main_device_gl)

// Resets the shared back-end pointer, not a member, so the next Create on this device builds a new
// EngDeviceGL tied to this object; m_created starts at 0.
EngDevice::EngDevice(EngWindow* owner) : m_created(0), m_owner(owner)
{
  eng_main_device_gl = nullptr;
}

EngDevice::~EngDevice()
{
  // Destroy may already have run; a second run finds the back-end pointer null or owned by another
  // device, and eng_main_device not pointing here, so it only clears m_created.
  Destroy();
}

// Returns 1 only when the back end is built or reused and its own Create succeeds. Example: with
// eng_main_device_type not set to OpenGL it returns 0 at once, with eng_main_device null and no
// back end made.
char EngDevice::Create(char windowed, int width, int height, int bit_depth, int refresh_rate)
{
  // The OpenGL back end reads the window globals itself.
  (void)windowed;
  (void)width;
  (void)height;
  (void)bit_depth;
  (void)refresh_rate;
  // Unpublished first, so every failing path below leaves eng_main_device null, even if an earlier
  // Create had published this device.
  eng_main_device = nullptr;
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  // A back end left from an earlier call is reused, not replaced; passing this records the owner
  // that Destroy later checks with HasOwner.
  if (!eng_main_device_gl)
    eng_main_device_gl = new EngDeviceGL(this);
  // On failure the back end stays in the global and a retry reuses it; m_created is not touched
  // and eng_main_device stays null.
  if (!eng_main_device_gl->Create())
    return 0;
  m_created = 1;
  // Publication comes last, after the back end has reported success in this call.
  eng_main_device = this;
  return 1;
}

void EngDevice::Destroy()
{
  // Deletion happens only when the back end answers HasOwner(this), so destroying a device that
  // did not build the current back end leaves it in place.
  if (eng_main_device_gl && eng_main_device_gl->HasOwner(this))
  {
    delete eng_main_device_gl;
    // Nulling the pointer makes GL_BACK_END() false, so guarded forwards after this are no-ops
    // instead of reaching a deleted object.
    eng_main_device_gl = nullptr;
  }
  m_created = 0;
  // The published device is cleared only when it is this one, so destroying some other EngDevice
  // leaves the active device published.
  if (eng_main_device == this)
    eng_main_device = nullptr;
}

char EngDevice::IsReady()
{
  // eng_gl_3d_setup is a flag kept outside this class and Create does not set it, so IsReady can
  // stay 0 after a successful Create.
  return GL_BACK_END() && eng_gl_3d_setup;
}

char EngDevice::HasContext()
{
  // Adds the back end's own context check to the guard; 0 when there is no OpenGL back end.
  return GL_BACK_END() && eng_main_device_gl->HasContext();
}

// Creation, context and limits.

void EngDevice::WindowResized()
{
  // Checks only that a back end exists, not eng_main_device_type, unlike the guarded calls.
  if (eng_main_device_gl)
    eng_main_device_gl->WindowResized();
}

char EngDevice::UseCurrentContext_GL()
{
  // The same pointer-only check; 0 without a back end, which the caller cannot tell apart from the
  // back end's own failure.
  return eng_main_device_gl ? eng_main_device_gl->UseCurrentContext_GL() : 0;
}

void EngDevice::WindowDestroyed_GL()
{
  // Guarded, so with no OpenGL back end the notice is simply dropped.
  if (GL_BACK_END())
    eng_main_device_gl->WindowDestroyed_GL();
}

int EngDevice::GetFullScreenRefreshRate()
{
  // Returns 0 when there is no OpenGL back end, whatever the window's real rate.
  return GL_BACK_END() ? eng_main_device_gl->GetFullScreenRefreshRate() : 0;
}

void EngDevice::MiscInitVars()
{
  // Pointer-only check, so these variable resets reach a back end even when the device type is not
  // OpenGL.
  if (eng_main_device_gl)
    eng_main_device_gl->MiscInitVars();
}

void EngDevice::MiscResetVariables()
{
  if (eng_main_device_gl)
    eng_main_device_gl->MiscResetVariables();
}

void EngDevice::SetMaxTextureSizeForLoadingImages_GL(int size)
{
  // The limit reaches the back end only through the guard; set before a successful Create it is
  // lost, so it must be set afterwards.
  if (GL_BACK_END())
    eng_main_device_gl->SetMaxTextureSizeForLoadingImages_GL(size);
}

void EngDevice::SupportLuminanceOnlyTextures_GL(char on)
{
  // Same rule as the texture-size limit: a setting made before the back end exists is not kept.
  if (GL_BACK_END())
    eng_main_device_gl->SupportLuminanceOnlyTextures_GL(on);
}

char EngDevice::AreLuminanceOnlyTexturesSupported_GL()
{
  return GL_BACK_END() ? eng_main_device_gl->AreLuminanceOnlyTexturesSupported_GL() : 0;
}

char EngDevice::SetCurrentColourWhite_GL(char check)
{
  // The check flag passes through unchanged; 0 without a back end.
  return GL_BACK_END() ? eng_main_device_gl->SetCurrentColourWhite_GL(check) : 0;
}

void EngDevice::SetFullViewportSize()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetFullViewportSize();
}

// The frame.

char EngDevice::BeginRendering()
{
  // Returns 0 without a back end, so a caller testing the result skips drawing; EndRendering and
  // SwapBuffers are no-ops in the same case.
  return GL_BACK_END() ? eng_main_device_gl->BeginRendering() : 0;
}

char EngDevice::BeginRenderingIfNeeded()
{
  // The result is the back end's; 0 when there is none.
  return GL_BACK_END() ? eng_main_device_gl->BeginRenderingIfNeeded() : 0;
}

void EngDevice::EndRendering()
{
  if (GL_BACK_END())
    eng_main_device_gl->EndRendering();
}

char EngDevice::IsRenderingOn()
{
  return GL_BACK_END() ? eng_main_device_gl->IsRenderingOn() : 0;
}

void EngDevice::ClearScreen()
{
  if (GL_BACK_END())
    eng_main_device_gl->ClearScreen();
}

void EngDevice::ClearScreenAndDepthBuffers()
{
  if (GL_BACK_END())
    eng_main_device_gl->ClearScreenAndDepthBuffers();
}

void EngDevice::ClearScreenBuffer()
{
  if (GL_BACK_END())
    eng_main_device_gl->ClearScreenBuffer();
}

void EngDevice::ClearDepthBuffer()
{
  if (GL_BACK_END())
    eng_main_device_gl->ClearDepthBuffer();
}

void EngDevice::ForceClearDepthBuffer()
{
  if (GL_BACK_END())
    eng_main_device_gl->ForceClearDepthBuffer();
}

void EngDevice::SetClearColour(float r, float g, float b)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetClearColour(r, g, b);
}

void EngDevice::SetClearColour(const _ColourRGB* colour)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetClearColour(colour);
}

void EngDevice::GetClearColour(_ColourRGB* colour)
{
  // The colour is not written when the guard fails, so a caller reading it must have set it first.
  if (GL_BACK_END())
    eng_main_device_gl->GetClearColour(colour);
}

void EngDevice::GetClearColour(float* r, float* g, float* b)
{
  // As with the struct form, r, g and b stay unwritten without a back end.
  if (GL_BACK_END())
    eng_main_device_gl->GetClearColour(r, g, b);
}

void EngDevice::SwapBuffers()
{
  if (GL_BACK_END())
    eng_main_device_gl->SwapBuffers();
}

// Blending.

void EngDevice::EnableBlendingType(int preset)
{
  // The preset goes to the back end as given; no range check happens here.
  if (GL_BACK_END())
    eng_main_device_gl->EnableBlendingType(preset);
}

void EngDevice::EnableSpecificBlending(int source, int destination)
{
  if (GL_BACK_END())
    eng_main_device_gl->EnableSpecificBlending(source, destination);
}

void EngDevice::DisableBlending()
{
  if (GL_BACK_END())
    eng_main_device_gl->DisableBlending();
}

char EngDevice::IsBlendingEnabled()
{
  return GL_BACK_END() ? eng_main_device_gl->IsBlendingEnabled() : 0;
}

char EngDevice::GetBlendingState(char* on, int* source, int* destination)
{
  return GL_BACK_END() ? eng_main_device_gl->GetBlendingState(on, source, destination) : 0;
}

void EngDevice::SetBlendingState(char on, int source, int destination)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetBlendingState(on, source, destination);
}

// The save flag picks saving or restoring, and the saved state lives in the back end; with no back
// end nothing is saved and 0 comes back.
char EngDevice::SaveOrRestoreBlendingState(char save)
{
  return GL_BACK_END() ? eng_main_device_gl->SaveOrRestoreBlendingState(save) : 0;
}

char EngDevice::SaveOrRestoreBlendingLightingAnd2DStates(char save)
{
  // Same save-or-restore rule over the wider set of blending, lighting and 2D states.
  return GL_BACK_END() ? eng_main_device_gl->SaveOrRestoreBlendingLightingAnd2DStates(save) : 0;
}

void EngDevice::OverwriteBlendingFlags(char on, int source, int destination)
{
  // Values go straight to the back end, whose own handling decides what this overwrite changes.
  if (GL_BACK_END())
    eng_main_device_gl->OverwriteBlendingFlags(on, source, destination);
}

// Depth, lighting, culling.

void EngDevice::UseDepthBuffer(char use)
{
  if (GL_BACK_END())
    eng_main_device_gl->UseDepthBuffer(use);
}

void EngDevice::TurnOnDepthBuffer()
{
  if (GL_BACK_END())
    eng_main_device_gl->TurnOnDepthBuffer();
}

void EngDevice::TurnOffDepthBuffer()
{
  if (GL_BACK_END())
    eng_main_device_gl->TurnOffDepthBuffer();
}

char EngDevice::TurnOffDepthBufferIfNeeded()
{
  // The char result is the back end's own; 0 whenever the guard fails.
  return GL_BACK_END() ? eng_main_device_gl->TurnOffDepthBufferIfNeeded() : 0;
}

char EngDevice::IsDepthBufferOn()
{
  return GL_BACK_END() ? eng_main_device_gl->IsDepthBufferOn() : 0;
}

void EngDevice::TurnOnLighting()
{
  if (GL_BACK_END())
    eng_main_device_gl->TurnOnLighting();
}

void EngDevice::TurnOffLighting()
{
  if (GL_BACK_END())
    eng_main_device_gl->TurnOffLighting();
}

char EngDevice::TurnOnLightingIfNeeded()
{
  // As with the depth form, the result comes from the back end and is 0 without one.
  return GL_BACK_END() ? eng_main_device_gl->TurnOnLightingIfNeeded() : 0;
}

char EngDevice::TurnOffLightingIfNeeded()
{
  return GL_BACK_END() ? eng_main_device_gl->TurnOffLightingIfNeeded() : 0;
}

char EngDevice::IsLightingOn()
{
  return GL_BACK_END() ? eng_main_device_gl->IsLightingOn() : 0;
}

void EngDevice::ShowTwoSidedPolygons(char on)
{
  if (GL_BACK_END())
    eng_main_device_gl->ShowTwoSidedPolygons(on);
}

char EngDevice::ShowTwoSidedPolygonsIfNeeded(char on)
{
  return GL_BACK_END() ? eng_main_device_gl->ShowTwoSidedPolygonsIfNeeded(on) : 0;
}

char EngDevice::AreTwoSidedPolygonsOn()
{
  return GL_BACK_END() ? eng_main_device_gl->AreTwoSidedPolygonsOn() : 0;
}

void EngDevice::SetPolygonDrawOrder(char order)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetPolygonDrawOrder(order);
}

char EngDevice::DrawSpecularHighlightsOnTopOfTexture_GL(char on)
{
  // Pointer-only check, like WindowResized, so the device type is not consulted.
  return eng_main_device_gl ? eng_main_device_gl->DrawSpecularHighlightsOnTopOfTexture_GL(on) : 0;
}

// 2D mode.

void EngDevice::PrepareFor2D(char lighting_off)
{
  if (GL_BACK_END())
    eng_main_device_gl->PrepareFor2D(lighting_off);
}

void EngDevice::PrepareFor2DWithOrientation(char lighting_off)
{
  if (GL_BACK_END())
    eng_main_device_gl->PrepareFor2DWithOrientation(lighting_off);
}

char EngDevice::PrepareFor2DIfNeeded(char lighting_off)
{
  // Result from the back end; 0 when no OpenGL back end exists.
  return GL_BACK_END() ? eng_main_device_gl->PrepareFor2DIfNeeded(lighting_off) : 0;
}

char EngDevice::PrepareFor2DWithOrientationIfNeeded(char lighting_off)
{
  return GL_BACK_END() ? eng_main_device_gl->PrepareFor2DWithOrientationIfNeeded(lighting_off) : 0;
}

void EngDevice::RestoreAfter2D()
{
  if (GL_BACK_END())
    eng_main_device_gl->RestoreAfter2D();
}

char EngDevice::RestoreAfter2DIfNeeded()
{
  // Returns 0 without a back end, the same value the guard gives every other query here.
  return GL_BACK_END() ? eng_main_device_gl->RestoreAfter2DIfNeeded() : 0;
}

char EngDevice::Is2dPrepared()
{
  return GL_BACK_END() ? eng_main_device_gl->Is2dPrepared() : 0;
}

// Viewports.

void EngDevice::SetViewportFullScreen()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportFullScreen();
}

void EngDevice::SetViewportToSize(int x, int y, int width, int height)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSize(x, y, width, height);
}

void EngDevice::SetViewportToSize(const _Dimension* area)
{
  // The _Dimension pointer goes to the back end unchecked; what a null area does is up to the back
  // end.
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSize(area);
}

void EngDevice::SetViewportToSizeRatioed(int x, int y, int width, int height)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSizeRatioed(x, y, width, height);
}

void EngDevice::SetViewportToSizeRatioed(const _Dimension* area)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSizeRatioed(area);
}

void EngDevice::SetViewportToSizeWithOrientationRatioed(int x, int y, int width, int height)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSizeWithOrientationRatioed(x, y, width, height);
}

void EngDevice::SetViewportToSizeWithOrientationRatioed(const _Dimension* area)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToSizeWithOrientationRatioed(area);
}

void EngDevice::SetViewportToViewportStruct(const _EngDeviceViewport* viewport)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToViewportStruct(viewport);
}

void EngDevice::SetViewportToViewportStructRatioed(const _EngDeviceViewport* viewport)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToViewportStructRatioed(viewport);
}

void EngDevice::SetViewportToViewportStructWithOrientationRatioed(const _EngDeviceViewport* viewport)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetViewportToViewportStructWithOrientationRatioed(viewport);
}

_EngDeviceViewport* EngDevice::GetFullScreenViewport()
{
  // Returns nullptr without a back end, so callers must test before dereferencing.
  return GL_BACK_END() ? eng_main_device_gl->GetFullScreenViewport() : nullptr;
}

_EngDeviceViewport* EngDevice::GetCurrentViewport()
{
  // Same nullptr case as the full-screen viewport.
  return GL_BACK_END() ? eng_main_device_gl->GetCurrentViewport() : nullptr;
}

void EngDevice::GetCurrentViewport(_EngDeviceViewport* out)
{
  // The out struct is left unwritten when the guard fails.
  if (GL_BACK_END())
    eng_main_device_gl->GetCurrentViewport(out);
}

char EngDevice::IsViewportFullScreen()
{
  return GL_BACK_END() ? eng_main_device_gl->IsViewportFullScreen() : 0;
}

// Cropping.

void EngDevice::CropToArea(int x, int y, int width, int height)
{
  if (GL_BACK_END())
    eng_main_device_gl->CropToArea(x, y, width, height);
}

void EngDevice::CropToArea(const _Dimension* area)
{
  if (GL_BACK_END())
    eng_main_device_gl->CropToArea(area);
}

void EngDevice::CropToAreaRatioed(float x, float y, float width, float height)
{
  // The float form passes its four values untouched; their meaning is the back end's.
  if (GL_BACK_END())
    eng_main_device_gl->CropToAreaRatioed(x, y, width, height);
}

void EngDevice::CropToAreaRatioed(const _Dimension* area)
{
  if (GL_BACK_END())
    eng_main_device_gl->CropToAreaRatioed(area);
}

void EngDevice::CropToAreaInViewportRatioed(float x, float y, float width, float height)
{
  if (GL_BACK_END())
    eng_main_device_gl->CropToAreaInViewportRatioed(x, y, width, height);
}

void EngDevice::CropToAreaInViewportRatioed(const _Dimension* area)
{
  if (GL_BACK_END())
    eng_main_device_gl->CropToAreaInViewportRatioed(area);
}

char EngDevice::IsCropOn()
{
  return GL_BACK_END() ? eng_main_device_gl->IsCropOn() : 0;
}

void EngDevice::TurnOffCrop()
{
  if (GL_BACK_END())
    eng_main_device_gl->TurnOffCrop();
}

// Projection and camera.

void EngDevice::SetPerspectiveFOV(float fov_deg, char update)
{
  // The update flag passes through; the back end decides whether the matrix is rebuilt now.
  if (GL_BACK_END())
    eng_main_device_gl->SetPerspectiveFOV(fov_deg, update);
}

void EngDevice::SetPerspectiveAspect(float aspect, char update)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetPerspectiveAspect(aspect, update);
}

void EngDevice::SetPerspectiveAspectRelative(float aspect, char update)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetPerspectiveAspectRelative(aspect, update);
}

void EngDevice::SetPerspectiveNearAndFarPlanes(float near_plane, float far_plane, char update)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetPerspectiveNearAndFarPlanes(near_plane, far_plane, update);
}

float EngDevice::GetPerspectiveFOV()
{
  // 0.0f without a back end, which callers get in place of a field of view.
  return GL_BACK_END() ? eng_main_device_gl->GetPerspectiveFOV() : 0.0f;
}

float EngDevice::GetPerspectiveAspect()
{
  return GL_BACK_END() ? eng_main_device_gl->GetPerspectiveAspect() : 0.0f;
}

void EngDevice::GetPerspectiveNearAndFarPlanes(float* near_plane, float* far_plane)
{
  // Neither plane is written when the guard fails.
  if (GL_BACK_END())
    eng_main_device_gl->GetPerspectiveNearAndFarPlanes(near_plane, far_plane);
}

void EngDevice::UpdatePerspectiveMatrix()
{
  if (GL_BACK_END())
    eng_main_device_gl->UpdatePerspectiveMatrix();
}

void EngDevice::SetProjectionMatrixToMatrix(const EngMatrix* matrix)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetProjectionMatrixToMatrix(matrix);
}

void EngDevice::SetProjectionMatrixToCurrent()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetProjectionMatrixToCurrent();
}

void EngDevice::SetProjectionMatrixFor2D()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetProjectionMatrixFor2D();
}

void EngDevice::GetProjectionMatrix(EngMatrix* out)
{
  if (GL_BACK_END())
    eng_main_device_gl->GetProjectionMatrix(out);
}

EngMatrix* EngDevice::GetProjectionMatrix()
{
  // nullptr without a back end, unlike the out-parameter form, which leaves its target unwritten.
  return GL_BACK_END() ? eng_main_device_gl->GetProjectionMatrix() : nullptr;
}

void EngDevice::GetViewMatrix(EngMatrix* out)
{
  if (GL_BACK_END())
    eng_main_device_gl->GetViewMatrix(out);
}

void EngDevice::GetPerspectiveMatrix(EngMatrix* out)
{
  if (GL_BACK_END())
    eng_main_device_gl->GetPerspectiveMatrix(out);
}

void EngDevice::SetupLookAtView(const _Vector3d* eye, const _Vector3d* target)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetupLookAtView(eye, target);
}

void EngDevice::SetupLookAtViewInvUp(const _Vector3d* eye, const _Vector3d* target)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetupLookAtViewInvUp(eye, target);
}

void EngDevice::SetupLookAtViewAxisUp(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetupLookAtViewAxisUp(eye, target, up);
}

void EngDevice::SetupLookAtViewAxisUpLH(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetupLookAtViewAxisUpLH(eye, target, up);
}

void EngDevice::SetupLookAtViewForOrientation(const _Vector3d* eye, const _Vector3d* target)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetupLookAtViewForOrientation(eye, target);
}

// Model-view transforms.

void EngDevice::SetTransformMatrixIdentity()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixIdentity();
}

void EngDevice::SetTransformMatrixIdentityWithOrientation()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixIdentityWithOrientation();
}

void EngDevice::SetTransformMatrixPos(float x, float y, float z)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPos(x, y, z);
}

void EngDevice::SetTransformMatrixPos(const _Vector3d* pos)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPos(pos);
}

void EngDevice::SetTransformMatrixRot(float rx, float ry, float rz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixRot(rx, ry, rz);
}

void EngDevice::SetTransformMatrixRot(const _Vector3d* rot)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixRot(rot);
}

void EngDevice::SetTransformMatrixRotDeg(float rx, float ry, float rz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixRotDeg(rx, ry, rz);
}

void EngDevice::SetTransformMatrixPosRot(float x, float y, float z, float rx, float ry, float rz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRot(x, y, z, rx, ry, rz);
}

void EngDevice::SetTransformMatrixPosRot(const _Vector3d* pos, const _Vector3d* rot)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRot(pos, rot);
}

void EngDevice::SetTransformMatrixPosRotDeg(const _Vector3d* pos, const _Vector3d* rot)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotDeg(pos, rot);
}

void EngDevice::SetTransformMatrixPosRotZyx(const _Vector3d* pos, const _Vector3d* rot)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotZyx(pos, rot);
}

void EngDevice::SetTransformMatrixPosRotZyxDeg(const _Vector3d* pos, const _Vector3d* rot)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotZyxDeg(pos, rot);
}

void EngDevice::SetTransformMatrixPosRotZDeg(float x, float y, float z, float angle_deg)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotZDeg(x, y, z, angle_deg);
}

void EngDevice::SetTransformMatrixPosScale(float x, float y, float z, float sx, float sy, float sz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosScale(x, y, z, sx, sy, sz);
}

void EngDevice::SetTransformMatrixPosRotScale(float x, float y, float z, float rx, float ry, float rz, float sx, float sy, float sz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotScale(x, y, z, rx, ry, rz, sx, sy, sz);
}

void EngDevice::SetTransformMatrixPosRotScale(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotScale(pos, rot, scale);
}

void EngDevice::SetTransformMatrixPosRotScaleDeg(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosRotScaleDeg(pos, rot, scale);
}

void EngDevice::SetTransformMatrixPosScaleRot(float x, float y, float z, float sx, float sy, float sz, float rx, float ry, float rz)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixPosScaleRot(x, y, z, sx, sy, sz, rx, ry, rz);
}

void EngDevice::SetTransformMatrixXScaleZRotPos(float x_scale, float z_angle_deg, float x, float y, float z)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixXScaleZRotPos(x_scale, z_angle_deg, x, y, z);
}

void EngDevice::SetTransformMatrixForOrientation()
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixForOrientation();
}

void EngDevice::SetTransformMatrixForOrientation(_EngOrientation orientation)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrixForOrientation(orientation);
}

void EngDevice::SetTransformMatrix(const EngMatrix* matrix)
{
  if (GL_BACK_END())
    eng_main_device_gl->SetTransformMatrix(matrix);
}

void EngDevice::GetTransformMatrix(EngMatrix* out)
{
  // The out matrix is not written without a back end.
  if (GL_BACK_END())
    eng_main_device_gl->GetTransformMatrix(out);
}

void EngDevice::MultTransformMatrixResetToIdentity(char unused)
{
  // The unused flag is forwarded unchanged, matching the back end's signature.
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixResetToIdentity(unused);
}

void EngDevice::MultTransformMatrixPos(float x, float y, float z, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixPos(x, y, z, unused);
}

void EngDevice::MultTransformMatrixRot(float rx, float ry, float rz, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixRot(rx, ry, rz, unused);
}

void EngDevice::MultTransformMatrixRotX(float angle, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixRotX(angle, unused);
}

void EngDevice::MultTransformMatrixRotY(float angle, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixRotY(angle, unused);
}

void EngDevice::MultTransformMatrixRotZ(float angle, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixRotZ(angle, unused);
}

void EngDevice::MultTransformMatrixScale(float sx, float sy, float sz, char unused)
{
  if (GL_BACK_END())
    eng_main_device_gl->MultTransformMatrixScale(sx, sy, sz, unused);
}

void EngDevice::PushTransformMatrix()
{
  // Push and pop go through the same guard, so without a back end both sides of a pair do nothing.
  if (GL_BACK_END())
    eng_main_device_gl->PushTransformMatrix();
}

void EngDevice::PopTransformMatrix()
{
  if (GL_BACK_END())
    eng_main_device_gl->PopTransformMatrix();
}

void EngDevice::PushAllMatrices()
{
  if (GL_BACK_END())
    eng_main_device_gl->PushAllMatrices();
}

void EngDevice::PopAllMatrices()
{
  if (GL_BACK_END())
    eng_main_device_gl->PopAllMatrices();
}

// Point conversion.

char EngDevice::Convert3DPointTo2D(const _Vector3d* point, _Vector2d* out, char ratioed)
{
  // Returns 0 and leaves out unwritten without a back end; the ratioed flag passes through.
  return GL_BACK_END() ? eng_main_device_gl->Convert3DPointTo2D(point, out, ratioed) : 0;
}

char EngDevice::GetScreenPointInViewportStruct(const _EngDeviceViewport* viewport, int x, int y, float z, float* out_x, float* out_y)
{
  // Outputs are written only by the back end; when the guard fails both stay as the caller left
  // them.
  return GL_BACK_END() ? eng_main_device_gl->GetScreenPointInViewportStruct(viewport, x, y, z, out_x, out_y) : 0;
}

char EngDevice::GetScreenPointInViewportStructXZ(const _EngDeviceViewport* viewport, int x, int y, float y_plane, float* out_x, float* out_z)
{
  return GL_BACK_END() ? eng_main_device_gl->GetScreenPointInViewportStructXZ(viewport, x, y, y_plane, out_x, out_z) : 0;
}

char EngDevice::GetScreenPointInViewportStructYZ(const _EngDeviceViewport* viewport, int x, int y, float x_plane, float* out_y, float* out_z)
{
  return GL_BACK_END() ? eng_main_device_gl->GetScreenPointInViewportStructYZ(viewport, x, y, x_plane, out_y, out_z) : 0;
}

char EngDevice::GetScreenPointInFullScreen(int x, int y, float z, float* out_x, float* out_y)
{
  // Same 0 result and unwritten outputs as the viewport-struct forms when the guard fails.
  return GL_BACK_END() ? eng_main_device_gl->GetScreenPointInFullScreen(x, y, z, out_x, out_y) : 0;
}

char EngDevice::GetScreenPointInCurrentViewport(int x, int y, float z, float* out_x, float* out_y)
{
  return GL_BACK_END() ? eng_main_device_gl->GetScreenPointInCurrentViewport(x, y, z, out_x, out_y) : 0;
}

