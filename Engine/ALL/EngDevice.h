// The render device: the one object everything draws through. Each operation forwards to the
// OpenGL back end (EngDeviceGL) when the device type is OpenGL; otherwise it does nothing and
// returns 0.
#ifndef ENG_DEVICE_H
#define ENG_DEVICE_H

#include "Engine/ALL/EngTypes.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngDeviceTypes.h"

// Forward declarations are enough here because the header names these classes only through
// pointers, and no member declared below uses EngDeviceGL.
class EngWindow;
class EngDeviceGL;

// The object stores only the creation flag and the owner window. The three members with bodies in
// this header answer from those fields alone and never call the back end.
class EngDevice
{
public:
  // explicit stops a bare EngWindow pointer from turning into a device through an implicit
  // conversion.
  explicit EngDevice(EngWindow* owner);
  ~EngDevice();

  char Create(char windowed, int width, int height, int bit_depth, int refresh_rate);
  // The body is empty, so calling this has no effect in this class, whatever the device type and
  // whether it comes before or after Destroy.
  void GoingToBeDestroyed() {}
  void Destroy();
  char IsReady();
  // Reads m_created directly, so unlike the forwarding queries it gives a real answer even when
  // the device type is not OpenGL.
  char IsCreated() const { return m_created; }
  // 1 while the back end holds a live OpenGL context.
  char HasContext();
  // Returns m_owner as it stands, with no null check and no call into the back end.
  EngWindow* GetOwnerWindow() { return m_owner; }

  // Creation, context and limits.
  void WindowResized();
  char UseCurrentContext_GL();
  void WindowDestroyed_GL();
  int GetFullScreenRefreshRate();
  void MiscInitVars();
  void MiscResetVariables();
  void SetMaxTextureSizeForLoadingImages_GL(int size);
  void SupportLuminanceOnlyTextures_GL(char on);
  char AreLuminanceOnlyTexturesSupported_GL();
  char SetCurrentColourWhite_GL(char check);
  void SetFullViewportSize();

  // The frame.
  char BeginRendering();
  char BeginRenderingIfNeeded();
  void EndRendering();
  char IsRenderingOn();
  void ClearScreen();
  void ClearScreenAndDepthBuffers();
  void ClearScreenBuffer();
  void ClearDepthBuffer();
  void ForceClearDepthBuffer();
  void SetClearColour(float r, float g, float b);
  // The _ColourRGB forms take or fill the colour as one record, while the float forms pass or fill
  // the three channels separately.
  void SetClearColour(const _ColourRGB* colour);
  void GetClearColour(_ColourRGB* colour);
  void GetClearColour(float* r, float* g, float* b);
  void SwapBuffers();

  // Blending.
  void EnableBlendingType(int preset);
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
  char DrawSpecularHighlightsOnTopOfTexture_GL(char on);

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
  // The _Dimension overloads here and in the crop group take the area as one record, where their
  // neighbours take four separate numbers.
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
  // This overload fills a record the caller supplies, while the overload above hands back a
  // pointer.
  void GetCurrentViewport(_EngDeviceViewport* out);
  char IsViewportFullScreen();

  // Cropping.
  void CropToArea(int x, int y, int width, int height);
  void CropToArea(const _Dimension* area);
  // The ratioed crop forms take float coordinates, where CropToArea takes ints.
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
  // Hands back a pointer, while the overload above fills a matrix the caller supplies.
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
  // Creation flag read by IsCreated, a char used as a 0/1 value like the other char results.
  char m_created;
  // Owner window, handed back unchanged by GetOwnerWindow.
  EngWindow* m_owner;
};

// A single device pointer shared by every file that includes this header; extern declares it here
// without defining it.
extern EngDevice* eng_main_device;

#endif
