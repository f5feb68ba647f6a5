// EngPicture: its content (path, texture records, sets and stages) and their checks.
#include "Engine/ALL/EngPicture.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngTexture.h"

#define ENG_PICTURE_WORK_SIZE 1024

EngPicture::EngPicture()
    : m_path(nullptr), m_graphics_created(0), m_textures(nullptr), m_num_textures(0), m_draw_area{0, 0, 640, 480}
{
}

EngPicture::~EngPicture() { Destroy(); }

// Unlike Destroy, Init keeps the path.
void EngPicture::Init()
{
  Free();
  m_graphics_created = 0;
  m_draw_area = {0, 0, 640, 480};
}

void EngPicture::Free()
{
  // Textures still loaded would be lost with their records.
  for (int i = 0; i < m_num_textures && m_textures; i++)
    if (m_textures[i].texture)
    {
      m_textures[i].texture->Destroy();
      delete m_textures[i].texture;
      m_textures[i].texture = nullptr;
    }
  // The record array comes from EngMalloc or EngRealloc in AllocTexture, so it is released with
  // EngFree.
  if (m_textures)
    EngFree(m_textures, 0, ENG_FUNC);
  m_textures = nullptr;
  m_num_textures = 0;
  for (EngPictureSet& set : m_sets)
    if (set.check == ENG_PICTURE_SET_CHECK)
      set.stages.clear();
  m_sets.clear();
}

void EngPicture::Destroy()
{
  // Graphics are released before the records they were made from are freed.
  DestroyGraphics();
  Free();
  SetPath(nullptr);
}

char EngPicture::SetPath(const char* path)
{
  // A length of up to 512 characters is accepted. A null or empty path just clears m_path and
  // returns 1.
  if (path && strlen(path) >= ENG_PICTURE_PATH_SIZE + 1)
  {
    DebugErrorAlt(ENG_FUNC, "Path too long");
    return 0;
  }
  if (m_path)
    EngFree(m_path, 0, "SetPath");
  m_path = nullptr;
  if (path && path[0])
  {
    size_t size = strlen(path) + 1;
    // The old path is already freed, so if allocation fails m_path stays null and 0 is returned.
    m_path = (char*)EngMalloc(size, "SetPath", 0);
    if (!m_path)
      return 0;
    memcpy(m_path, path, size);
  }
  return 1;
}

void EngPicture::SetDrawArea(const _Dimension* area)
{
  if (area)
    m_draw_area = *area;
}

void EngPicture::SetDrawArea(float x, float y, float w, float h) { m_draw_area = {x, y, w, h}; }

// Textures.

char EngPicture::AddTexture(const char* path, const char* filename)
{
  if (path && strlen(path) >= ENG_PICTURE_PATH_SIZE + 1)
  {
    DebugErrorAlt(ENG_FUNC, "Path too long");
    return 0;
  }
  if (!filename || !filename[0])
  {
    DebugErrorAlt(ENG_FUNC, "No filename");
    return 0;
  }
  if (strlen(filename) >= ENG_PICTURE_FILENAME_SIZE + 1)
  {
    DebugErrorAlt(ENG_FUNC, "Filename too long");
    return 0;
  }
  // The record's fields hold one character less than the limits above let through; a cut name
  // would point at another file.
  if (path && strlen(path) >= ENG_PICTURE_PATH_SIZE)
  {
    DebugErrorAlt(ENG_FUNC, "Path too long");
    return 0;
  }
  if (strlen(filename) >= ENG_PICTURE_FILENAME_SIZE)
  {
    DebugErrorAlt(ENG_FUNC, "Filename too long");
    return 0;
  }
  // The 1024-byte buffer fits the longest accepted folder (511), the slash, the longest filename
  // (63) and the terminator.
  char* work = (char*)EngMalloc(ENG_PICTURE_WORK_SIZE, ENG_FUNC, 0);
  if (!work)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    return 0;
  }
  // Lookup order is the given folder, then the picture's own path, then the bare filename.
  char found;
  if (path && path[0])
  {
    snprintf(work, ENG_PICTURE_WORK_SIZE, "%s/%s", path, filename);
    found = EngFileExists(work, 0);
    if (!found)
      DebugErrorAlt(ENG_FUNC, "File not found (A): <%s> / <%s>", path, filename);
  }
  else if (m_path && m_path[0])
  {
    snprintf(work, ENG_PICTURE_WORK_SIZE, "%s/%s", m_path, filename);
    found = EngFileExists(work, 0);
    if (!found)
      DebugErrorAlt(ENG_FUNC, "File not found (B): <%s> / <%s>", m_path, filename);
  }
  else
  {
    found = EngFileExists(filename, 0);
    if (!found)
      DebugErrorAlt(ENG_FUNC, "File not found (C):");
  }
  EngFree(work, 0, ENG_FUNC);
  // A record is appended only when the file exists. It stores the folder as given, which is empty
  // when none was passed.
  if (!found || !AllocTexture())
    return 0;
  EngPictureTexture& t = m_textures[m_num_textures - 1];
  EngSafeStrcpy(t.path, path ? path : "", sizeof(t.path));
  EngSafeStrcpy(t.filename, filename, sizeof(t.filename));
  // Graphics that already existed are rebuilt with the new record included.
  if (m_graphics_created)
  {
    DestroyGraphics();
    CreateGraphics();
  }
  return 1;
}

// Grows the list by one record. The new record is zeroed, so its texture pointer is null and its
// names are empty.
char EngPicture::AllocTexture()
{
  size_t size = sizeof(EngPictureTexture) * (size_t)(m_num_textures + 1);
  if (!m_textures)
  {
    m_textures = (EngPictureTexture*)EngMalloc(size, ENG_FUNC, 1);
    if (!m_textures)
    {
      DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
      m_num_textures = 0;
      return 0;
    }
  }
  else
  {
    EngPictureTexture* grown = (EngPictureTexture*)EngRealloc(m_textures, size, ENG_FUNC);
    // If the realloc fails, the whole list is freed and the count set to 0, so every existing
    // record is dropped as well.
    if (!grown)
    {
      DebugErrorAlt(ENG_FUNC, "No memory (realloc)");
      EngFree(m_textures, 0, ENG_FUNC);
      m_textures = nullptr;
      m_num_textures = 0;
      return 0;
    }
    m_textures = grown;
  }
  memset(&m_textures[m_num_textures], 0, sizeof(EngPictureTexture));
  m_num_textures++;
  return 1;
}

char EngPicture::RemoveTexture(int n)
{
  if (!m_textures || m_num_textures == 0)
  {
    DebugErrorAlt(ENG_FUNC, "No textures");
    return 0;
  }
  if (n < 0 || n >= m_num_textures)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid tex num %d (%d)", n, m_num_textures);
    return 0;
  }
  // Remembered so that graphics are recreated only if they existed before the removal.
  char had_graphics = m_graphics_created;
  DestroyGraphics();
  // Stage references are renumbered. Removing texture 1 of 3 moves stages on 2 to 1, sets stages
  // on 1 to -1 (draws nothing) and leaves stages on 0 alone.
  for (EngPictureSet& set : m_sets)
    for (EngPictureStage& stage : set.stages)
    {
      if (stage.tex_num > n)
        stage.tex_num--;
      else if (stage.tex_num == n)
        stage.tex_num = -1;
    }
  // Shifts the later records down one place; for n 1 of 3, one record moves.
  memmove(&m_textures[n], &m_textures[n + 1], sizeof(EngPictureTexture) * (size_t)(m_num_textures - n - 1));
  m_num_textures--;
  // An emptied list is freed and its pointer nulled, so the next AllocTexture allocates afresh.
  if (m_num_textures == 0)
  {
    EngFree(m_textures, 0, ENG_FUNC);
    m_textures = nullptr;
  }
  if (had_graphics)
    CreateGraphics();
  return 1;
}

int EngPicture::GetNumTextures() { return m_textures ? m_num_textures : 0; }

EngPictureTexture* EngPicture::GetTexture(int n)
{
  if (!m_textures || m_num_textures == 0)
  {
    DebugErrorAlt(ENG_FUNC, "No textures");
    return nullptr;
  }
  if (n < 0 || n >= m_num_textures)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid tex num %d (%d)", n, m_num_textures);
    return nullptr;
  }
  return &m_textures[n];
}

// Sets and stages.

char EngPicture::AllocSet()
{
  // Makes a set with no stages, a valid check value and an empty name. Because push_back can move
  // the sets, pointers to EngPictureSet taken earlier may no longer be valid afterwards.
  EngPictureSet set;
  set.check = ENG_PICTURE_SET_CHECK;
  memset(set.name, 0, sizeof(set.name));
  set.vars = {0, 0, 0};
  m_sets.push_back(set);
  // Starts the set's stage timer at the current frame time.
  ResetSetVars((int)m_sets.size() - 1);
  return 1;
}

char EngPicture::AddSet(const char* name)
{
  if (!AllocSet())
    return 0;
  int index = (int)m_sets.size() - 1;
  // The reference is taken after AllocSet, because push_back may have moved the sets.
  EngPictureSet& set = m_sets.back();
  if (name && name[0])
    EngSafeStrcpy(set.name, name, sizeof(set.name));
  else
    snprintf(set.name, sizeof(set.name), "Set %d", index);
  ResetSetVars(index);
  // Adds the first stage, without which GetSet and IsSetOk(set, 0) reject the set.
  return AddStage(&set);
}

char EngPicture::AllocStage(EngPictureSet* set)
{
  if (!set)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  EngPictureStage stage;
  // The stage is zeroed, then marked with its check value. tex_num -1 draws nothing until a
  // texture is chosen.
  memset(&stage, 0, sizeof(stage));
  stage.check = ENG_PICTURE_STAGE_CHECK;
  stage.tex_num = -1;
  // This can move the stages, so pointers to stages taken earlier may no longer be valid
  // afterwards.
  set->stages.push_back(stage);
  return 1;
}

char EngPicture::AddStage(EngPictureSet* set)
{
  if (!set || set->check != ENG_PICTURE_SET_CHECK)
  {
    DebugStandardError("char EngPicture::AddStage(EngPictureSet *)", DEBUG_STD_ERR_INTERNAL);
    return 0;
  }
  if (!AllocStage(set))
    return 0;
  EngPictureStage& s = set->stages.back();
  // Defaults are the full area, rotation multiplier 1, shown at full alpha for a full time of 1,
  // throb speed 0.5, and the full texture coordinates tiled once.
  s.pos.main_area = {0, 0, 1, 1};
  s.rot_values[3] = 1;
  s.alpha.show = 1;
  s.alpha.times[2] = 1;
  s.alpha.level = 1;
  s.alpha.throb_speed = 0.5f;
  s.alpha.throb_mult = 1;
  s.tc.unused = {0, 0, 1, 1};
  s.tc.use_default = 1;
  s.tc.coords = {0, 0, 1, 1};
  s.tc.tile = {1, 1};
  ResetStageVars(&s);
  return 1;
}

char EngPicture::RemoveStage(EngPictureSet* set, int n)
{
  // Sets with no stages pass this check, but the index check below then rejects any n.
  if (!IsSetOk(set, 1))
    return 0;
  if (n < 0 || n >= (int)set->stages.size())
  {
    DebugErrorAlt(ENG_FUNC, "Invalid stage num %d (%d)", n, (int)set->stages.size());
    return 0;
  }
  char had_graphics = m_graphics_created;
  // Graphics are torn down and rebuilt around the erase when they existed.
  DestroyGraphics();
  set->stages.erase(set->stages.begin() + n);
  if (had_graphics)
    CreateGraphics();
  return 1;
}

char EngPicture::RemoveSet(int n)
{
  int count = (int)m_sets.size();
  if (n < 0 || n >= count)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid set num %d (%d)", n, count);
    return 0;
  }
  char had_graphics = m_graphics_created;
  DestroyGraphics();
  // Erasing happens only for the last set, so the indices of the other sets never change.
  if (count == 1 || n == count - 1)
    m_sets.erase(m_sets.begin() + n);
  else
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NEEDS_UPDATING);
  if (had_graphics)
    CreateGraphics();
  return 1;
}

// The check value tells a set made by AllocSet from other memory. allow_no_stages decides whether
// an empty stage list is accepted.
char EngPicture::IsSetOk(EngPictureSet* set, char allow_no_stages)
{
  if (!set)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  if (set->check != ENG_PICTURE_SET_CHECK)
  {
    DebugErrorAlt(ENG_FUNC, "Check value is %d.", (int)set->check);
    return 0;
  }
  if (set->stages.empty() && !allow_no_stages)
  {
    DebugErrorAlt(ENG_FUNC, "No stages [%d].", (int)set->stages.size());
    return 0;
  }
  return 1;
}

char EngPicture::IsStageOk(EngPictureSet* set, EngPictureStage* stage)
{
  // The set must have at least one stage; then the stage's own check value is tested.
  if (!IsSetOk(set, 0))
    return 0;
  if (!stage)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  if (stage->check != ENG_PICTURE_STAGE_CHECK)
  {
    DebugErrorAlt(ENG_FUNC, "Check value is %d.", (int)stage->check);
    return 0;
  }
  return 1;
}

int EngPicture::GetNumSets() { return (int)m_sets.size(); }

EngPictureSet* EngPicture::GetSet(int n)
{
  if (n < 0 || n >= (int)m_sets.size())
  {
    DebugErrorAlt(ENG_FUNC, "Invalid set num %d (%d)", n, (int)m_sets.size());
    return nullptr;
  }
  // A set without stages is reported and gives null, whereas GetSetVars accepts it.
  if (m_sets[n].stages.empty())
  {
    DebugErrorAlt(ENG_FUNC, "Set num %d has no stages [%d]", n, (int)m_sets[n].stages.size());
    return nullptr;
  }
  return &m_sets[n];
}

int EngPicture::GetNumStages(EngPictureSet* set)
{
  if (!set)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  return (int)set->stages.size();
}

EngPictureStage* EngPicture::GetStage(EngPictureSet* set, int n)
{
  if (!IsSetOk(set, 1))
    return nullptr;
  if (n < 0 || n >= (int)set->stages.size())
  {
    DebugErrorAlt(ENG_FUNC, "Invalid stage num %d (%d)", n, (int)set->stages.size());
    return nullptr;
  }
  // The pointer stays valid only until that set's stage list changes.
  return &set->stages[n];
}

EngPictureSetVars* EngPicture::GetSetVars(int n)
{
  if (n < 0 || n >= (int)m_sets.size())
  {
    DebugErrorAlt(ENG_FUNC, "Invalid set num %d (%d)", n, (int)m_sets.size());
    return nullptr;
  }
  return &m_sets[n].vars;
}

EngPictureStageVars* EngPicture::GetStageVars(EngPictureSet* set, int n)
{
  EngPictureStage* stage = GetStage(set, n);
  return stage ? &stage->vars : nullptr;
}

void EngPicture::ResetSetVars(int n)
{
  if (n < 0 || n >= (int)m_sets.size())
  {
    DebugErrorAlt("void EngPicture::ResetSetVars(eint)", "Invalid set num %d (%d)", n, (int)m_sets.size());
    return;
  }
  // Restarts the set at stage 0 with its stage timer at the current frame time.
  m_sets[n].vars.current_stage = 0;
  m_sets[n].vars.stage_start_time = eng_main_current_time;
  m_sets[n].vars.skip_long_times = 0;
}

void EngPicture::SetCurrentStageInSet(int set, int stage)
{
  if (set < 0 || set >= (int)m_sets.size())
  {
    DebugErrorAlt(ENG_FUNC, "Bad set num %d (%d).", set, (int)m_sets.size());
    return;
  }
  // The stage index is stored as given, and the stage timer restarts now.
  m_sets[set].vars.current_stage = stage;
  m_sets[set].vars.stage_start_time = eng_main_current_time;
}

void EngPicture::DebugSetSkipLongTimes(int set, char skip)
{
  // A set of -1 applies the setting to every set, one call per index.
  if (set == -1)
  {
    for (int i = 0; i < (int)m_sets.size(); i++)
      DebugSetSkipLongTimes(i, skip);
    return;
  }
  if (set < 0 || set >= (int)m_sets.size())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  EngPictureSet& s = m_sets[set];
  s.vars.skip_long_times = skip;
  // Restarts the set's stage timer and resets every stage's running values, so the new timing
  // takes effect from now.
  s.vars.stage_start_time = eng_main_current_time;
  for (EngPictureStage& stage : s.stages)
    ResetStageVars(&stage);
}
