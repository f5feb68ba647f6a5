// EngPicture: drawing the sets, and loading and releasing the textures they use.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngPicture.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngWindow.h"

// Size of the heap buffer in which CreateGraphics builds each texture's file path. Both the
// callback and snprintf are bounded by it, so a longer path is cut to fit.
#define ENG_PICTURE_WORK_SIZE 1024

// This hook is shared by every EngPicture. When it is set, CreateGraphics asks it for the file
// name of each used texture instead of joining the folder and the filename itself.
static ENG_PICTURE_TEXTURE_FILE_CB eng_picture_texture_file_cb = nullptr;

void EngPicture_SetTextureFileOverwriteCB(ENG_PICTURE_TEXTURE_FILE_CB callback) { eng_picture_texture_file_cb = callback; }

// An alpha of 1 leaves each stage's own level and fades unchanged, since DrawSet only multiplies
// by this value.
void EngPicture::Draw() { DrawWithAlpha(1); }

void EngPicture::DrawWithAlpha(float alpha)
{
  // Each DrawSet call returns on its own checks, so a set that cannot be drawn does not stop the
  // sets after it.
  for (int i = 0; i < (int)m_sets.size(); i++)
    DrawSet(i, alpha);
}

// The alpha blend types: 0 leaves blending alone, 20 is refused.
static char EnableBlending(EngDevice* device, int type)
{
  // Zero or negative types return 1 without touching the device. DrawSet also skips
  // DisableBlending for these types, because it only disables when the type is above 0.
  if (type <= 0)
    return 1;
  // Type 20 is one past the table's last row. It is logged and blending is left unchanged, but
  // DrawSet ignores the result and, since the type is above 0, still calls DisableBlending
  // afterwards.
  if (type == 20)
  {
    DebugErrorAlt("void EngPicture::DrawSet(eint, float)", "Invalid blend num");
    return 0;
  }
  // Rows 1 to 10 use source alpha as the first factor and rows 11 to 19 use inverse destination
  // alpha. Rows 11 to 19 repeat the second factors of rows 1 to 9: type 3 gives (SRC_ALPHA, ONE)
  // and type 13 gives (INV_DEST_ALPHA, ONE). Row 0 is never read.
  int sa = EDEV_BLEND_SRC_ALPHA, ida = EDEV_BLEND_INV_DEST_ALPHA;
  const int table[20][2] = {
      {0, 0},
      {sa, EDEV_BLEND_INV_SRC_ALPHA},
      {sa, EDEV_BLEND_SRC_ALPHA},
      {sa, EDEV_BLEND_ONE},
      {sa, EDEV_BLEND_SRC_COLOUR},
      {sa, EDEV_BLEND_INV_SRC_COLOUR},
      {sa, EDEV_BLEND_DEST_COLOUR},
      {sa, EDEV_BLEND_INV_DEST_COLOUR},
      {sa, EDEV_BLEND_DEST_ALPHA},
      {sa, EDEV_BLEND_INV_DEST_ALPHA},
      {sa, EDEV_BLEND_SRC_ALPHA_SATURATE},
      {ida, EDEV_BLEND_INV_SRC_ALPHA},
      {ida, EDEV_BLEND_SRC_ALPHA},
      {ida, EDEV_BLEND_ONE},
      {ida, EDEV_BLEND_SRC_COLOUR},
      {ida, EDEV_BLEND_INV_SRC_COLOUR},
      {ida, EDEV_BLEND_DEST_COLOUR},
      {ida, EDEV_BLEND_INV_DEST_COLOUR},
      {ida, EDEV_BLEND_DEST_ALPHA},
      {ida, EDEV_BLEND_INV_DEST_ALPHA},
  };
  // Every type above 20 maps to (INV_DEST_ALPHA, ZERO), so the table is never indexed past its
  // end.
  if (type > 20)
    device->EnableSpecificBlending(ida, EDEV_BLEND_ZERO);
  else
    device->EnableSpecificBlending(table[type][0], table[type][1]);
  return 1;
}

void EngPicture::DrawSet(int set_num, float alpha)
{
  EngDevice* device = eng_main_device;
  if (!device)
    return;
  EngPictureSet* set = GetSet(set_num);
  if (!set)
    return;
  const EngPictureSetVars& sv = set->vars;
  // This bounds check must come first, because ViewStage indexes the stage vector without
  // checking.
  if (sv.current_stage < 0 || sv.current_stage >= (int)set->stages.size())
    return;
  StageView v;
  ViewStage(set, sv.current_stage, &v);
  // A tex_num of -1 means no texture; ReadStage turns out-of-range numbers into -1. The show flag
  // comes from the alpha source, so a stage whose alpha is locked to stage 0 follows stage 0's
  // show flag.
  if (v.stage->tex_num < 0 || !v.alpha->show)
    return;
  EngPictureTexture* record = GetTexture(v.stage->tex_num);
  // The texture is absent if CreateGraphics has not run, skipped it as unused, or failed to load
  // it.
  if (!record || !record->texture || !record->texture->IsOk())
    return;
  EngTexture* texture = record->texture;

  // While a transition runs, the area ticked by TickCalcStageTransArea is drawn; otherwise
  // main_area is drawn. Both come from the stage that supplies position.
  const _Dimension& area = v.pos->trans_type > 0 ? v.pos_vars->current_area : v.pos->main_area;
  // The area is only checked after blending has been enabled, so the early return below must undo
  // the blending.
  bool usable = area.w > 0 && area.h > 0;

  // The stage's timeline: fade in, full, fade out, hidden.
  if (set->stages.size() >= 2)
  {
    // Column 1 holds the times shortened by ShortTime. The total must come from the same column so
    // that the fades line up with the moment TickSet moves to the next stage.
    int which = sv.skip_long_times ? 1 : 0;
    const EngPictureStageAlphaVars& av = *v.alpha_vars;
    // times[2], the span at full alpha, is not read here; it only adds to the total.
    double fade_in = av.times[0][which], fade_out = av.times[1][which], hidden = av.times[3][which];
    double total = sv.skip_long_times ? av.short_total_time : av.total_time;
    double start = sv.stage_start_time, now = eng_main_current_time;
    // Example: fade_in 2, start 10, now 10.5 gives alpha *= 1 - 1.5/2 = 0.25.
    if (fade_in > 0 && now < start + fade_in)
      alpha *= (float)(1 - (start + fade_in - now) / fade_in);
    // Fade-out ends where the hidden span begins. Example: times 2,1,3,4 and start 0 give a total
    // of 10 and fade_out_from 5; at 5.5 alpha is halved, and from 6 it is 0.
    double fade_out_from = start + total - hidden - fade_out;
    if (fade_out > 0 && now >= fade_out_from)
      alpha *= (float)(1 - (now - fade_out_from) / fade_out);
    if (hidden > 0 && now >= start + total - hidden)
      alpha = 0;
    // When hidden is 0 and the stage has not yet advanced, the fade-out factor goes below zero;
    // this clamps it.
    if (alpha < 0)
      alpha = 0;
  }

  // throb_alpha stays 0 after ResetStageVars until TickSet computes it.
  float throb = v.alpha->throb_on ? v.alpha_vars->throb_alpha : 1.0f;
  texture->SetAlphaLevel(v.alpha->level * throb * alpha);
  // tcs points at the coordinate source's current_tcs, which ScrollAxis moves each tick.
  texture->SetTextureCoordinates(v.tcs);

  int blend = v.alpha->blend_type;
  EnableBlending(device, blend);
  if (!usable)
  {
    DebugErrorAlt("void EngPicture::DrawSet(eint, float)", "No pos.");
    if (blend > 0)
      device->DisableBlending();
    return;
  }

  // The draw area becomes the viewport.
  char full_screen = device->IsViewportFullScreen();
  // The current viewport is saved so it can be put back after drawing.
  _EngDeviceViewport saved;
  device->GetCurrentViewport(&saved);
  if (full_screen)
    device->SetViewportToSizeRatioed(&m_draw_area);
  else
  {
    // Example: window 800 wide, saved viewport at x 0 and 400 wide, x ratio 1, draw area at x 100
    // and 200 wide; sx is 0.5, so the viewport lands at x 50 with width 100. A zero window size
    // falls back to a scale of 1.
    float sx = eng_main_window_width ? (float)saved.width / (float)eng_main_window_width : 1;
    float sy = eng_main_window_height ? (float)saved.height / (float)eng_main_window_height : 1;
    device->SetViewportToSize((int)((float)saved.x + m_draw_area.x * eng_main_window_x_ratio * sx),
                              (int)((float)saved.y + m_draw_area.y * eng_main_window_y_ratio * sy),
                              (int)(m_draw_area.w * eng_main_window_x_ratio * sx),
                              (int)(m_draw_area.h * eng_main_window_y_ratio * sy));
  }

  // The stage's area in the viewport's clip space, y upwards; positive angles turn clockwise.
  float X = 2 * area.x - 1, Y = 2 * area.y - 1, W = 2 * area.w, H = 2 * area.h;
  // The area is given in 0..1 of the viewport and mapped to -1..1. Example: x 0.25 and w 0.5 give
  // X -0.5 and W 1, so the centre is at 0.
  EngMatrix matrix, part;
  matrix.SetTranslateMatrix(X + W / 2, -(Y + H / 2), 0);
  // The rotation flag is always taken from the stage itself, while the angle comes from the stage
  // that supplies rotation.
  if (v.rot_flags[0])
    matrix.PreMultiplyByMatrix(part.SetRotateZMatrix(-*v.rot_angle * ENG_MATH_DEG_TO_RAD));
  matrix.PreMultiplyByMatrix(part.SetScaleMatrix(W, H, 1));
  // The push and pop keep the device's previous transform for whatever is drawn next.
  device->PushTransformMatrix();
  device->SetTransformMatrix(&matrix);
  // The unit quad is centred on the origin, so the scale to W by H and the turn act about the
  // area's centre.
  texture->PositionPure(-0.5f, -0.5f, 1, 1);
  texture->DrawPure();
  device->PopTransformMatrix();

  // This puts back whichever viewport mode was in effect before.
  if (full_screen)
    device->SetViewportFullScreen();
  else
    device->SetViewportToViewportStruct(&saved);
  // This matches every enable above, including type 20 and higher.
  if (blend > 0)
    device->DisableBlending();
}

// 1 when a shown stage of some set draws texture n.
static bool IsTextureUsed(std::vector<EngPictureSet>& sets, int n)
{
  // This mirrors DrawSet's show test: a later stage with locks[2] set takes stage 0's show flag.
  // CreateGraphics skips textures that fail this test, so showing a stage after CreateGraphics
  // leaves its texture unloaded and it is not drawn.
  for (EngPictureSet& set : sets)
    for (size_t i = 0; i < set.stages.size(); i++)
    {
      const EngPictureStage& stage = set.stages[i];
      if (stage.tex_num != n)
        continue;
      const EngPictureStage& shows = (i > 0 && set.stages.size() >= 2 && stage.locks[2]) ? set.stages[0] : stage;
      if (shows.alpha.show)
        return true;
    }
  return false;
}

static bool HasAlphaExtension(const char* name)
{
  size_t len = strlen(name);
  // A name needs at least one character before the four-character extension, so ".png" alone
  // fails. The match ignores case, so "A.PNG" passes.
  if (len < 5)
    return false;
  return strcasecmp(name + len - 4, ".png") == 0 || strcasecmp(name + len - 4, ".tga") == 0;
}

char EngPicture::CreateGraphics()
{
  // A picture with no textures is a success.
  if (m_num_textures == 0)
    return 1;
  if (!m_textures)
  {
    DebugErrorAlt(ENG_FUNC, "No textures");
    return 0;
  }
  // A second call only logs here. Textures that are already loaded are kept, so it only loads what
  // is missing.
  if (m_graphics_created)
    DebugErrorAlt(ENG_FUNC, "Graphics already created (continuing...)");
  char* file = (char*)EngMalloc(ENG_PICTURE_WORK_SIZE, ENG_FUNC, 1);
  if (!file)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    return 0;
  }
  // Any texture that fails sets ok to 0, but the loop goes on so the other textures still load.
  char ok = 1;
  for (int i = 0; i < m_num_textures; i++)
  {
    EngPictureTexture& t = m_textures[i];
    // Filenames are checked before usage, so even an unused texture without a filename fails the
    // call.
    if (!t.filename[0])
    {
      DebugErrorAlt(ENG_FUNC, "No texture filename");
      ok = 0;
      continue;
    }
    if (!IsTextureUsed(m_sets, i))
      continue;
    // A texture's own path takes precedence over the picture's m_path.
    const char* folder = t.path[0] ? t.path : m_path;
    if (eng_picture_texture_file_cb)
    {
      file[0] = 0;
      // A callback that fails, or that returns an empty name, counts as a failed texture.
      if (!eng_picture_texture_file_cb(folder, t.filename, file, ENG_PICTURE_WORK_SIZE) || !file[0])
      {
        DebugErrorAlt(ENG_FUNC, "No file returned for <%s>", t.filename);
        ok = 0;
        continue;
      }
      // Forces termination in case the callback filled every byte of the buffer.
      file[ENG_PICTURE_WORK_SIZE - 1] = 0;
    }
    else if (folder && folder[0])
      snprintf(file, ENG_PICTURE_WORK_SIZE, "%s/%s", folder, t.filename);
    else
      snprintf(file, ENG_PICTURE_WORK_SIZE, "%s", t.filename);
    if (!EngFileExists(file, 0))
    {
      DebugErrorAlt(ENG_FUNC, "File not found: <%s>", file);
      ok = 0;
      continue;
    }
    // The texture object is created once and reused by later calls; DestroyGraphics deletes it.
    if (!t.texture)
      t.texture = new EngTexture("EngPicture");
    // A texture already loaded keeps its picture.
    if (!t.texture->IsOk())
      t.texture->LoadFromFile(file, HasAlphaExtension(t.filename) ? 1 : 0, ENG_TGA_ALPHA_FROM_FILE, 0);
    if (!t.texture->IsOk())
      ok = 0;
  }
  EngFree(file, 0, ENG_FUNC);
  // The flag is set even when some textures failed, so that DestroyGraphics still frees the ones
  // that were created.
  m_graphics_created = 1;
  return ok;
}

void EngPicture::DestroyGraphics()
{
  // Textures are only deleted while the flag is set.
  if (m_graphics_created)
    for (int i = 0; i < m_num_textures && m_textures; i++)
      if (m_textures[i].texture)
      {
        m_textures[i].texture->Destroy();
        delete m_textures[i].texture;
        m_textures[i].texture = nullptr;
      }
  m_graphics_created = 0;
}
