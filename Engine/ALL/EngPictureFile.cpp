// EngPicture files: one JSON document with the draw area, the textures and the sets with their
// stages. The reader also takes the older form whose layers hold a single stage each.
#include <stdio.h>
#include <string.h>

#include <stdexcept>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngPicture.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/Json/EngJson.h"

// Size of the name buffer used for both reading and writing. BuildFileName refuses names that do
// not fit rather than cutting them.
#define ENG_PICTURE_NAME_SIZE 1024

char EngPicture::BuildFileName(const char* folder, const char* filename, char add_ttx, char* out)
{
  // Example: folder "pics", filename "title" and add_ttx 1 give "pics/title.ttx".
  const char* suffix = add_ttx ? ".ttx" : "";
  int length;
  if (folder && folder[0])
  {
    // A non-empty folder is passed to SetPath first; if that fails, no name is built.
    if (!SetPath(folder))
      return 0;
    length = snprintf(out, ENG_PICTURE_NAME_SIZE, "%s/%s%s", folder, filename, suffix);
  }
  else
    length = snprintf(out, ENG_PICTURE_NAME_SIZE, "%s%s", filename, suffix);
  // A cut name would read or write some other file.
  if (length < 0 || length >= ENG_PICTURE_NAME_SIZE)
  {
    DebugErrorAlt(ENG_FUNC, "Filename too long");
    return 0;
  }
  return 1;
}

// Writing.

static json::Object StageObject(const EngPictureStage& s, int number)
{
  // The key names here must match those ReadStage reads. ReadStage does not read "Number" back:
  // the loader relies on the order of entries in the array instead.
  json::Object o = json::Object::object();
  EngJsonAddInt32ToObject(o, "Number", number);
  EngJsonAddInt32ToObject(o, "TexNum", s.tex_num);
  // The null trailing arguments fill slots that have no value here; "Trans Speeds" and "RotFlags"
  // pass only two values.
  EngJsonAddNumbersToObject(o, "Locks", &s.locks[0], &s.locks[1], &s.locks[2], &s.locks[3], (const char*)nullptr);
  EngJsonAddDimensionToObject(o, "Main Area", s.pos.main_area);
  EngJsonAddCharToObject(o, "Trans Type", s.pos.trans_type);
  EngJsonAddNumbersToObject(o, "Trans Speeds", &s.pos.trans_speeds[0], &s.pos.trans_speeds[1], nullptr, nullptr);
  EngJsonAddDimensionToObject(o, "Trans End Area", s.pos.trans_end_area);
  EngJsonAddDimensionToObject(o, "Trans Random Area", s.pos.trans_random_area);
  EngJsonAddNumbersToObject(o, "RotFlags", &s.rot_flags[0], &s.rot_flags[1], nullptr, nullptr, (const char*)nullptr);
  EngJsonAddNumbersToObject(o, "RotValues", &s.rot_values[0], &s.rot_values[1], &s.rot_values[2], &s.rot_values[3]);
  EngJsonAddCharToObject(o, "Show", s.alpha.show);
  EngJsonAddFloatToObject(o, "Alpha Level", s.alpha.level);
  EngJsonAddCharToObject(o, "Alpha Blend Type", s.alpha.blend_type);
  EngJsonAddNumbersToObject(o, "Alpha Times", &s.alpha.times[0], &s.alpha.times[1], &s.alpha.times[2],
                            &s.alpha.times[3]);
  EngJsonAddCharToObject(o, "Alpha Throb On", s.alpha.throb_on);
  EngJsonAddFloatToObject(o, "Alpha Throb Min Level", s.alpha.throb_min_level);
  EngJsonAddFloatToObject(o, "Alpha Throb Speed", s.alpha.throb_speed);
  EngJsonAddFloatToObject(o, "Alpha Throb Mult", s.alpha.throb_mult);
  EngJsonAddCharToObject(o, "TC Default", s.tc.use_default);
  EngJsonAddNumbersToObject(o, "TC TC", &s.tc.coords.left, &s.tc.coords.top, &s.tc.coords.right,
                            &s.tc.coords.bottom);
  EngJsonAddVector2dToObject(o, "TC Tile", s.tc.tile);
  EngJsonAddCharToObject(o, "TC Move", s.tc.move);
  EngJsonAddVector2dToObject(o, "TC Speed", s.tc.move_speed);
  return o;
}

char EngPicture::SaveToFile(const char* folder, const char* filename, char add_ttx)
{
  // An empty filename is refused before any memory is allocated.
  if (!filename || !filename[0])
  {
    DebugErrorAlt(ENG_FUNC, "No filename");
    return 0;
  }
  char* name = (char*)EngMalloc(ENG_PICTURE_NAME_SIZE, ENG_FUNC, 1);
  if (!name)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    return 0;
  }
  char ok = 0;
  // BuildFileName logs its own failures, so ok simply stays 0 here.
  if (BuildFileName(folder, filename, add_ttx, name))
  {
    // The json calls can throw std exceptions. They are caught here so that the name buffer is
    // still freed.
    try
    {
      json::Object root = json::Object::object();
      EngJsonAddDimensionToObject(root, "Draw Area", m_draw_area);
      json::Array textures = json::Array::array();
      // Textures are written in index order, which is what the loader checks when it reads them
      // back.
      for (int i = 0; i < GetNumTextures(); i++)
      {
        json::Object t = json::Object::object();
        EngJsonAddInt32ToObject(t, "Number", i);
        EngJsonAddStringToObject(t, "Path", m_textures[i].path);
        EngJsonAddStringToObject(t, "Filename", m_textures[i].filename);
        textures.push_back(t);
      }
      root["Textures"] = textures;
      json::Array sets = json::Array::array();
      for (const EngPictureSet& set : m_sets)
      {
        json::Object o = json::Object::object();
        EngJsonAddStringToObject(o, "Name", set.name);
        json::Array stages = json::Array::array();
        for (size_t i = 0; i < set.stages.size(); i++)
          stages.push_back(StageObject(set.stages[i], (int)i));
        o["Stages"] = stages;
        sets.push_back(o);
      }
      root["Sets"] = sets;
      // The result of the save is whatever the writer returns.
      ok = EngJsonWriteObjectToFile(root, name);
    }
    catch (const std::exception& e)
    {
      DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", e.what());
      ok = 0;
    }
  }
  EngFree(name, 0, ENG_FUNC);
  return ok;
}

// Reading.

static double RequiredNumber(const json::Object& o, const char* key) { return o.at(key).get<double>(); }

static const json::Array& RequiredArray(const json::Object& o, const char* key)
{
  // at() throws when the key is missing and a non-array value throws below. LoadFromFile catches
  // both and fails the whole load.
  const json::UnknownElement& a = o.at(key);
  if (!a.is_array())
    throw std::runtime_error(std::string("type must be array for ") + key);
  return a;
}

// One stage: zeroed but for its check value and full areas; missing optional keys stay so.
static void ReadStage(const json::Object& o, EngPictureStage* s, int num_textures, char with_locks_and_times)
{
  // Zeroing first means every optional key that is missing leaves a zero, and the old layer form
  // leaves locks and times at 0.
  memset(s, 0, sizeof(*s));
  s->check = ENG_PICTURE_STAGE_CHECK;
  // The default main area is the full 0..1 area that DrawSet maps onto the viewport.
  s->pos.main_area = {0, 0, 1, 1};
  s->tc.unused = {0, 0, 1, 1};

  // The value is rounded, and anything below -1 or not below the texture count becomes -1. With 3
  // textures, 3 becomes -1 and 2 stays 2. This only works because LoadFromFile reads the textures
  // before the sets.
  int tex = EngMathRoundDouble(RequiredNumber(o, "TexNum"));
  s->tex_num = (tex < -1 || tex >= num_textures) ? -1 : tex;
  // Required keys throw from at() when they are absent, which fails the load.
  s->alpha.level = (float)RequiredNumber(o, "Alpha Level");
  // Required, then cut to a char as every other char field is: a plain cast of a huge value
  // would be undefined.
  RequiredNumber(o, "Alpha Throb On");
  EngJsonGetCharFromObject(o, "Alpha Throb On", &s->alpha.throb_on);
  s->alpha.throb_min_level = (float)RequiredNumber(o, "Alpha Throb Min Level");
  s->alpha.throb_speed = (float)RequiredNumber(o, "Alpha Throb Speed");
  s->alpha.throb_mult = (float)RequiredNumber(o, "Alpha Throb Mult");

  // The old layer form has no locks or times, so nothing is shared with stage 0 and the total time
  // stays 0.
  if (with_locks_and_times)
  {
    EngJsonReadNumbersFromObject(o, "Locks", &s->locks[0], &s->locks[1], &s->locks[2], &s->locks[3],
                                 (char*)nullptr);
    EngJsonReadNumbersFromObject(o, "Alpha Times", &s->alpha.times[0], &s->alpha.times[1], &s->alpha.times[2],
                                 &s->alpha.times[3]);
  }
  EngJsonGetDimensionFromObject(o, "Main Area", &s->pos.main_area);
  EngInt32 trans = 0;
  EngJsonGetIntFromObject(o, "Trans Type", &trans);
  // Only types 0 to 4 are handled by the tick; any other value is logged and treated as 0, which
  // means no transition.
  if (trans < 0 || trans > 4)
  {
    DebugErrorAlt("char EngPicture::LoadFromFile(const char *, const char *, char, char)", "Invalid trans type %d.",
                  trans);
    trans = 0;
  }
  s->pos.trans_type = (char)trans;
  EngJsonReadNumbersFromObject(o, "Trans Speeds", &s->pos.trans_speeds[0], &s->pos.trans_speeds[1], nullptr,
                               nullptr);
  EngJsonGetDimensionFromObject(o, "Trans End Area", &s->pos.trans_end_area);
  // This key is only read when it is present; otherwise the random area stays zeroed.
  if (EngJsonDoesElementExistInObject(o, "Trans Random Area", 0))
    EngJsonGetDimensionFromObject(o, "Trans Random Area", &s->pos.trans_random_area);
  EngJsonReadNumbersFromObject(o, "RotFlags", &s->rot_flags[0], &s->rot_flags[1], nullptr, nullptr, (char*)nullptr);
  EngJsonReadNumbersFromObject(o, "RotValues", &s->rot_values[0], &s->rot_values[1], &s->rot_values[2],
                               &s->rot_values[3]);
  EngJsonGetCharFromObject(o, "Show", &s->alpha.show);
  EngJsonGetCharFromObject(o, "Alpha Blend Type", &s->alpha.blend_type);
  EngJsonGetCharFromObject(o, "TC Default", &s->tc.use_default);
  EngJsonReadNumbersFromObject(o, "TC TC", &s->tc.coords.left, &s->tc.coords.top, &s->tc.coords.right,
                               &s->tc.coords.bottom);
  EngJsonGetVector2dFromObject(o, "TC Tile", &s->tc.tile);
  EngJsonGetCharFromObject(o, "TC Move", &s->tc.move);
  EngJsonGetVector2dFromObject(o, "TC Speed", &s->tc.move_speed);
}

static void ReadName(const json::Object& o, char* out, const char* default_form, int index)
{
  // The name is required, and the copy is cut to ENG_PICTURE_SET_NAME_SIZE. An empty name is
  // replaced: for example, an unnamed third set becomes "Set 2".
  std::string name = o.at("Name").get<std::string>();
  EngSafeStrcpy(out, name.c_str(), ENG_PICTURE_SET_NAME_SIZE);
  if (!out[0])
    snprintf(out, ENG_PICTURE_SET_NAME_SIZE, default_form, index);
}

char EngPicture::LoadFromFile(const char* folder, const char* filename, char add_ttx, char quiet)
{
  // The old contents are released first, so a failed load leaves an empty picture rather than the
  // previous one. The 640 by 480 draw area is kept when the file has no "Draw Area".
  DestroyGraphics();
  Free();
  m_graphics_created = 0;
  m_draw_area = {0, 0, 640, 480};

  if (!filename || !filename[0])
  {
    DebugErrorAlt(ENG_FUNC, "No filename");
    return 0;
  }
  char* name = (char*)EngMalloc(ENG_PICTURE_NAME_SIZE, ENG_FUNC, 1);
  if (!name)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    return 0;
  }
  char ok = 0;
  json::Object root;
  // Each failure branch leaves ok at 0. BuildFileName and the JSON reader log on their own, and
  // quiet only silences the not-found message.
  if (!BuildFileName(folder, filename, add_ttx, name))
    ;
  else if (!EngFileExists(name, 0))
  {
    if (!quiet)
      DebugErrorAlt(ENG_FUNC, "File not found <%s>", name);
  }
  else if (!EngJsonReadObjectFromFile(&root, name))
    ;
  else if (!root.is_object() || (!root.contains("Sets") && !root.contains("Layers")))
    DebugErrorAlt(ENG_FUNC, "Needed elements not found file [%s]", filename);
  else
  {
    try
    {
      if (root.contains("Draw Area"))
        EngJsonGetDimensionFromObject(root, "Draw Area", &m_draw_area);
      // Textures are read before sets because ReadStage checks each tex_num against
      // GetNumTextures.
      if (root.contains("Textures"))
      {
        int index = 0;
        for (const json::Object& t : RequiredArray(root, "Textures"))
        {
          // Each entry must land at the index matching its position in the array. On a mismatch
          // the entry is logged and skipped, and the counter still moves on.
          if (GetNumTextures() != index++)
          {
            DebugErrorAlt(ENG_FUNC, "Unexpected texture line <%s>", name);
            continue;
          }
          std::string path = t.at("Path").get<std::string>();
          std::string file = t.at("Filename").get<std::string>();
          // Throwing here sends control to the catch, which makes the load fail and frees
          // everything read so far.
          if (!AllocTexture())
            throw std::runtime_error("no memory for a texture");
          // AllocTexture appends the new record, so it is the last one.
          EngPictureTexture& record = m_textures[m_num_textures - 1];
          EngSafeStrcpy(record.path, path.c_str(), sizeof(record.path));
          EngSafeStrcpy(record.filename, file.c_str(), sizeof(record.filename));
        }
      }
      if (root.contains("Sets"))
      {
        int set_index = 0;
        for (const json::Object& so : RequiredArray(root, "Sets"))
        {
          if (GetNumSets() != set_index++)
          {
            DebugErrorAlt(ENG_FUNC, "Unexpected set line <%s>", name);
            continue;
          }
          // AllocSet appends, so the new set is m_sets.back().
          AllocSet();
          EngPictureSet& set = m_sets.back();
          ReadName(so, set.name, "Set %d", (int)m_sets.size() - 1);
          int stage_index = 0;
          for (const json::Object& st : RequiredArray(so, "Stages"))
          {
            if ((int)set.stages.size() != stage_index++)
            {
              DebugErrorAlt(ENG_FUNC, "Unexpected stage line <%s>", name);
              continue;
            }
            EngPictureStage stage;
            ReadStage(st, &stage, GetNumTextures(), 1);
            // The vector keeps a copy, so the running values are reset on that copy rather than on
            // the local stage.
            set.stages.push_back(stage);
            // ResetStageVars derives the run-time values (time totals, current area, start angle,
            // texture coordinates) from what was just read.
            ResetStageVars(&set.stages.back());
          }
        }
      }
      else
      {
        int layer_index = 0;
        for (const json::Object& lo : RequiredArray(root, "Layers"))
        {
          if (GetNumSets() != layer_index++)
          {
            DebugErrorAlt(ENG_FUNC, "Unexpected layer line <%s>", name);
            continue;
          }
          AllocSet();
          EngPictureSet& set = m_sets.back();
          ReadName(lo, set.name, "Layer %d", (int)m_sets.size() - 1);
          EngPictureStage stage;
          // 0: the old layer form has no locks and no alpha times.
          ReadStage(lo, &stage, GetNumTextures(), 0);
          set.stages.push_back(stage);
          ResetStageVars(&set.stages.back());
        }
      }
      ok = 1;
    }
    catch (const std::exception& e)
    {
      DebugErrorAlt(ENG_FUNC, "json::Exception <%s>", e.what());
      ok = 0;
    }
  }
  EngFree(name, 0, ENG_FUNC);
  if (!ok)
  {
    // A second release drops the textures and sets that were only partly read.
    DestroyGraphics();
    Free();
    return 0;
  }
  // One tick with a multiplier of 1 sets the throb alpha, transition areas and coordinates before
  // the first draw.
  Tick(1);
  return 1;
}
