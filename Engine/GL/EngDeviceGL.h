// The OpenGL back end of the render device: the context, a cache of the GL state (so that
// redundant GL calls are skipped), the viewports and the matrices.
#ifndef ENG_DEVICE_GL_H
#define ENG_DEVICE_GL_H

#include "Engine/ALL/EngTypes.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngDeviceTypes.h"

// Only pointers to the owner are held, so a forward declaration is enough.
class EngDevice;

// 1 once the context is attached to the window and the default state is applied.
extern char eng_gl_3d_setup;
// Counts the contexts made: objects of an earlier context are known by an older number.
extern unsigned int eng_gl_context_serial;

// Wraps one GL context for one owning EngDevice. The constructor and MiscInitVars only fill the
// cache. Create makes the context and, once 3D is set up, replays the cache through
// MiscResetVariables. Destroy, also run by the destructor, forgets the blend cache and tears down
// the context.
class EngDeviceGL
{
public:
  // The owner is not owned; no context exists until Create.
  explicit EngDeviceGL(EngDevice* owner);
  ~EngDeviceGL();

  // Returns 0 when the context cannot be set up, after a popup has told the user.
  char Create();
  void Destroy();
  char SetupCreate();
  char SetDefaultSettings();
  // Returns 0 when GLEW could not load. On success it sets m_gl_version and clears the
  // power-of-two need.
  char MiscInitGlew();
  // Forgets only the cached blend factors.
  void GraphicsBeingDestroyed();
  char HasContext() const { return m_context != nullptr; }
  // Compares pointers only.
  char HasOwner(const EngDevice* device) const { return m_owner == device; }

  // Linux context (Engine/GL/LNX/EngDeviceGL_LNX.cpp): the SDL context in place of the native
  // pixel format and context.
  char SetupContext_LNX();
  // Called by UseCurrentContext_GL once a context exists.
  void SetupView_LNX();
  void DestroyContext_LNX();
  // Called by SwapBuffers only after 3D setup and with a context.
  void SwapWindow_LNX();
  // Full screen renders into an off-screen buffer of the chosen size, scaled at the swap.
  char HasOffscreenBuffer() const { return m_fbo != 0; }

  // Limits read by the texture loader.
  int GetMaxTextureSize() const { return m_max_texture_size; }
  // 0 until SetMaxTextureSizeForLoadingImages_GL sets it.
  int GetMaxLoadSize() const { return m_max_load_size; }
  // 1 from construction until MiscInitGlew succeeds.
  char ArePowerOfTwoTexturesNeeded() const { return m_pow2_textures_needed; }
  void SetPowerOfTwoTexturesNeeded(char needed) { m_pow2_textures_needed = needed; }
  // The highest core version MiscInitGlew found, for example 2.1; 1.0 before that.
  float GetGLVersion() const { return m_gl_version; }

  // Creation, context and limits.
  void WindowResized();
  // Returns 0 and logs an error when there is no context.
  char UseCurrentContext_GL();
  void WindowDestroyed_GL();
  int GetFullScreenRefreshRate();
  // Resets the cache without touching GL; MiscResetVariables then applies the cache, so that is
  // the order of the two.
  void MiscInitVars();
  void MiscResetVariables();
  void SetMaxTextureSizeForLoadingImages_GL(int size);
  void SupportLuminanceOnlyTextures_GL(char on);
  char AreLuminanceOnlyTexturesSupported_GL();
  char SetCurrentColourWhite_GL(char check);
  // Takes the window size, or 640x480 without a window, and reapplies the viewport while it is the
  // full one.
  void SetFullViewportSize();

  // The frame.
  char BeginRendering();
  // Returns 1 only when it started the frame; only that caller should call EndRendering.
  char BeginRenderingIfNeeded();
  void EndRendering();
  // 0 before 3D setup, whatever the flag holds.
  char IsRenderingOn();
  // The depth part depends on the use and test flags, whereas ClearScreenAndDepthBuffers always
  // clears both.
  void ClearScreen();
  void ClearScreenAndDepthBuffers();
  void ClearScreenBuffer();
  void ClearDepthBuffer();
  // Checks GL errors on both sides of the clear.
  void ForceClearDepthBuffer();
  // Stored even before 3D setup and applied then.
  void SetClearColour(float r, float g, float b);
  void SetClearColour(const _ColourRGB* colour);
  void GetClearColour(_ColourRGB* colour);
  // Null pointers are skipped.
  void GetClearColour(float* r, float* g, float* b);
  void SwapBuffers();

  // Blending.
  void EnableBlendingType(int preset);
  // source and destination are EDEV_BLEND_* values. MiscResetVariables replays the cached pair
  // through this after marking the cache unknown and blending off.
  void EnableSpecificBlending(int source, int destination);
  void DisableBlending();
  char IsBlendingEnabled();
  char GetBlendingState(char* on, int* source, int* destination);
  void SetBlendingState(char on, int source, int destination);
  char SaveOrRestoreBlendingState(char save);
  char SaveOrRestoreBlendingLightingAnd2DStates(char save);
  void OverwriteBlendingFlags(char on, int source, int destination);

  // Depth, lighting, culling.
  void UseDepthBuffer(char use);
  // MiscResetVariables calls this or TurnOffDepthBuffer only while a depth buffer is in use.
  void TurnOnDepthBuffer();
  void TurnOffDepthBuffer();
  char TurnOffDepthBufferIfNeeded();
  char IsDepthBufferOn();
  void TurnOnLighting();
  void TurnOffLighting();
  char TurnOnLightingIfNeeded();
  char TurnOffLightingIfNeeded();
  char IsLightingOn();
  void ShowTwoSidedPolygons(char on);
  char ShowTwoSidedPolygonsIfNeeded(char on);
  char AreTwoSidedPolygonsOn();
  void SetPolygonDrawOrder(char order);
  char DrawSpecularHighlightsOnTopOfTexture(char on);
  char DrawSpecularHighlightsOnTopOfTexture_GL(char on) { return DrawSpecularHighlightsOnTopOfTexture(on); }

  // 2D mode.
  void PrepareFor2D(char lighting_off);
  void PrepareFor2DWithOrientation(char lighting_off);
  char PrepareFor2DIfNeeded(char lighting_off);
  char PrepareFor2DWithOrientationIfNeeded(char lighting_off);
  void RestoreAfter2D();
  char RestoreAfter2DIfNeeded();
  char Is2dPrepared();

  // Viewports.
  void SetViewportFullScreen();
  void SetViewportToSize(int x, int y, int width, int height);
  void SetViewportToSize(const _Dimension* area);
  void SetViewportToSizeRatioed(int x, int y, int width, int height);
  void SetViewportToSizeRatioed(const _Dimension* area);
  void SetViewportToSizeWithOrientationRatioed(int x, int y, int width, int height);
  void SetViewportToSizeWithOrientationRatioed(const _Dimension* area);
  void SetViewportToViewportStruct(const _EngDeviceViewport* viewport);
  void SetViewportToViewportStructRatioed(const _EngDeviceViewport* viewport);
  void SetViewportToViewportStructWithOrientationRatioed(const _EngDeviceViewport* viewport);
  _EngDeviceViewport* GetFullScreenViewport();
  _EngDeviceViewport* GetCurrentViewport();
  void GetCurrentViewport(_EngDeviceViewport* out);
  char IsViewportFullScreen();

  // Cropping.
  void CropToArea(int x, int y, int width, int height);
  void CropToArea(const _Dimension* area);
  void CropToAreaRatioed(float x, float y, float width, float height);
  void CropToAreaRatioed(const _Dimension* area);
  void CropToAreaInViewportRatioed(float x, float y, float width, float height);
  void CropToAreaInViewportRatioed(const _Dimension* area);
  char IsCropOn();
  void TurnOffCrop();

  // Projection and camera.
  void SetPerspectiveFOV(float fov_deg, char update);
  void SetPerspectiveAspect(float aspect, char update);
  void SetPerspectiveAspectRelative(float aspect, char update);
  void SetPerspectiveNearAndFarPlanes(float near_plane, float far_plane, char update);
  float GetPerspectiveFOV();
  float GetPerspectiveAspect();
  void GetPerspectiveNearAndFarPlanes(float* near_plane, float* far_plane);
  void UpdatePerspectiveMatrix();
  void SetProjectionMatrixToMatrix(const EngMatrix* matrix);
  void SetProjectionMatrixToCurrent();
  void SetProjectionMatrixFor2D();
  void GetProjectionMatrix(EngMatrix* out);
  EngMatrix* GetProjectionMatrix();
  void GetViewMatrix(EngMatrix* out);
  void GetPerspectiveMatrix(EngMatrix* out);
  void SetupLookAtView(const _Vector3d* eye, const _Vector3d* target);
  void SetupLookAtViewInvUp(const _Vector3d* eye, const _Vector3d* target);
  void SetupLookAtViewAxisUp(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up);
  void SetupLookAtViewAxisUpLH(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up);
  void SetupLookAtViewForOrientation(const _Vector3d* eye, const _Vector3d* target);

  // Model-view transforms.
  void SetTransformMatrixIdentity();
  void SetTransformMatrixIdentityWithOrientation();
  void SetTransformMatrixPos(float x, float y, float z);
  void SetTransformMatrixPos(const _Vector3d* pos);
  void SetTransformMatrixRot(float rx, float ry, float rz);
  void SetTransformMatrixRot(const _Vector3d* rot);
  void SetTransformMatrixRotDeg(float rx, float ry, float rz);
  void SetTransformMatrixPosRot(float x, float y, float z, float rx, float ry, float rz);
  void SetTransformMatrixPosRot(const _Vector3d* pos, const _Vector3d* rot);
  void SetTransformMatrixPosRotDeg(const _Vector3d* pos, const _Vector3d* rot);
  void SetTransformMatrixPosRotZyx(const _Vector3d* pos, const _Vector3d* rot);
  void SetTransformMatrixPosRotZyxDeg(const _Vector3d* pos, const _Vector3d* rot);
  void SetTransformMatrixPosRotZDeg(float x, float y, float z, float angle_deg);
  void SetTransformMatrixPosScale(float x, float y, float z, float sx, float sy, float sz);
  void SetTransformMatrixPosRotScale(float x, float y, float z, float rx, float ry, float rz, float sx, float sy, float sz);
  void SetTransformMatrixPosRotScale(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale);
  void SetTransformMatrixPosRotScaleDeg(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale);
  void SetTransformMatrixPosScaleRot(float x, float y, float z, float sx, float sy, float sz, float rx, float ry, float rz);
  void SetTransformMatrixXScaleZRotPos(float x_scale, float z_angle_deg, float x, float y, float z);
  void SetTransformMatrixForOrientation();
  void SetTransformMatrixForOrientation(_EngOrientation orientation);
  void SetTransformMatrix(const EngMatrix* matrix);
  void GetTransformMatrix(EngMatrix* out);
  void MultTransformMatrixResetToIdentity(char unused);
  void MultTransformMatrixPos(float x, float y, float z, char unused);
  void MultTransformMatrixRot(float rx, float ry, float rz, char unused);
  void MultTransformMatrixRotX(float angle, char unused);
  void MultTransformMatrixRotY(float angle, char unused);
  void MultTransformMatrixRotZ(float angle, char unused);
  void MultTransformMatrixScale(float sx, float sy, float sz, char unused);
  void PushTransformMatrix();
  void PopTransformMatrix();
  void PushAllMatrices();
  void PopAllMatrices();

  // Point conversion.
  char Convert3DPointTo2D(const _Vector3d* point, _Vector2d* out, char ratioed);
  char GetScreenPointInViewportStruct(const _EngDeviceViewport* viewport, int x, int y, float z, float* out_x, float* out_y);
  char GetScreenPointInViewportStructXZ(const _EngDeviceViewport* viewport, int x, int y, float y_plane, float* out_x, float* out_z);
  char GetScreenPointInViewportStructYZ(const _EngDeviceViewport* viewport, int x, int y, float x_plane, float* out_y, float* out_z);
  char GetScreenPointInFullScreen(int x, int y, float z, float* out_x, float* out_y);
  char GetScreenPointInCurrentViewport(int x, int y, float z, float* out_x, float* out_y);


private:
  void RebuildProjection();
  void LoadProjection();
  void ApplyDepthTest(char on);
  void Prepare2D(char lighting_off, char with_orientation);
  void SetScissor(int x, int y, int width, int height);
  char ScreenPointToWorldRay(const _EngDeviceViewport* viewport, int x, int y, _Vector3d* origin, _Vector3d* direction);
  char CreateOffscreenBuffer_LNX(int width, int height, int samples);
  void DestroyOffscreenBuffer_LNX();

  // Not owned. SetupCreate checks it, and WindowDestroyed_GL reaches the owner window through it.
  EngDevice* m_owner;
  char m_separate_specular;
  float m_gl_version;
  void* m_pixel_format;      // unused on Linux: SDL picks the visual with the window
  void* m_context;           // SDL_GLContext
  // The window-sized viewport, or 640x480 without a window, rebuilt by SetFullViewportSize.
  _EngDeviceViewport m_full_viewport;
  _EngDeviceViewport m_current_viewport;
  // Cached scissor state, cleared together with GL_SCISSOR_TEST in MiscResetVariables.
  char m_crop_on;
  // Given to glClearColor with alpha 1 whenever 3D is set up; kept even when it is not.
  float m_clear_r, m_clear_g, m_clear_b;
  // Lighting choice of the 2D mode in force, saved so MiscResetVariables can enter 2D again the
  // same way.
  char m_lighting_off_for_2d;
  char m_depth_off_for_2d;
  // While 1, a resize or SetFullViewportSize reapplies the full viewport.
  char m_viewport_is_full_window;
  // 45 by default, in degrees going by SetPerspectiveFOV's parameter; the aspect defaults to 1 and
  // the planes to 0.01 and 100.
  float m_fov;
  float m_aspect;
  float m_near_plane, m_far_plane;
  // While 0, m_depth_test_on is not applied by MiscResetVariables and ClearScreen leaves depth
  // alone.
  char m_use_depth_buffer;
  char m_2d_prepared;
  char m_lighting_on;
  char m_depth_test_on;
  char m_polygon_draw_order;
  char m_two_sided_polygons;
  // Frame flag set by BeginRendering and cleared by EndRendering.
  char m_rendering;
  int m_transform_push_count;
  // -1 marks the factors now in GL as unknown.
  int m_blend_source, m_blend_destination;
  char m_blending_on;
  // 256 until replaced by a positive GL_MAX_TEXTURE_SIZE.
  int m_max_texture_size;
  int m_max_load_size;
  char m_luminance_supported;
  char m_pow2_textures_needed;
  // All four are identity after construction.
  EngMatrix m_perspective, m_view, m_projection, m_saved_projection;

  // Off-screen buffer of the full-screen mode: framebuffer, colour storage (a texture when
  // single-sampled, else a renderbuffer) and depth storage, and a plain copy target when the
  // buffer is multisampled.
  unsigned int m_fbo, m_fbo_colour, m_fbo_colour_texture, m_fbo_depth;
  unsigned int m_resolve_fbo, m_resolve_colour_texture;
  // Zero until an off-screen buffer is made.
  int m_fbo_width, m_fbo_height;
};

// Null at start; set outside this file.
extern EngDeviceGL* eng_main_device_gl;

// Clears colour with no 3D-setup check.
void EngDeviceGL_ClearScreenBuffer();
void EngDeviceGL_SetMatricesToIdentitiyAndPushThem();
void EngDeviceGL_PopMatrices();

#endif
