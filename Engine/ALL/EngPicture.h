// EngPicture: a layered, animated 2D picture. It holds a list of texture files and a list of
// sets (layers), each a sequence of stages; every frame one stage of each set is drawn as a
// textured rectangle that can move or resize between two areas, rotate, fade on a timeline,
// throb, jump to random places and scroll its texture. Areas are fractions of the draw area
// (0, 0 top-left, 1, 1 bottom-right), the draw area is in 640 x 480 units, angles in degrees.
#ifndef ENG_PICTURE_H
#define ENG_PICTURE_H

#include <vector>

#include "Engine/ALL/EngTypes.h"

class EngTexture;

#define ENG_PICTURE_PATH_SIZE 512
#define ENG_PICTURE_FILENAME_SIZE 64
#define ENG_PICTURE_SET_NAME_SIZE 32
#define ENG_PICTURE_SET_CHECK 101
#define ENG_PICTURE_STAGE_CHECK 102

struct EngPictureTexture
{
  char path[ENG_PICTURE_PATH_SIZE];  // folder; empty means the picture's own path
  char filename[ENG_PICTURE_FILENAME_SIZE];
  EngTexture* texture;               // made by CreateGraphics
};

struct EngPictureStagePos
{
  _Dimension main_area;
  char trans_type;         // 0 still, 1 sweep, 2 there and back, 3 eased, 4 random places
  float trans_speeds[2];   // speed and multiplier
  _Dimension trans_end_area;
  _Dimension trans_random_area;
};

struct EngPictureStageAlpha
{
  char show;
  float times[4];  // fade-in, fade-out, full, hidden
  float level;
  char blend_type;
  char throb_on;
  float throb_min_level;
  float throb_speed;
  float throb_mult;
};

struct EngPictureStageTexCoords
{
  _TexCoords unused;  // always 0, 0, 1, 1
  char use_default;
  _TexCoords coords;
  _Vector2d tile;
  char move;
  _Vector2d move_speed;
};

struct EngPictureStagePosVars
{
  float trans_progress;
  char trans_direction;
  _Dimension current_area;
  float random_x, random_y;
};

struct EngPictureStageAlphaVars
{
  float total_time;
  float short_total_time;
  float times[4][2];  // (time, short time) for each alpha time
  float throb_alpha;
  float throb_phase;
};

struct EngPictureStageVars
{
  EngPictureStagePosVars pos;
  float rot_angle;
  float rot_phase;
  char rot_direction;
  EngPictureStageAlphaVars alpha;
  _TexCoords current_tcs;
};

struct EngPictureStage
{
  char check;
  int tex_num;    // -1 draws nothing
  char locks[4];  // take position, rotation, alpha or texture coordinates from the first stage
  EngPictureStagePos pos;
  char rot_flags[2];     // on, kind
  float rot_values[4];   // start angle, end angle, speed, speed multiplier
  EngPictureStageAlpha alpha;
  EngPictureStageTexCoords tc;
  EngPictureStageVars vars;
};

struct EngPictureSetVars
{
  int current_stage;
  double stage_start_time;
  char skip_long_times;
};

struct EngPictureSet
{
  char check;
  char name[ENG_PICTURE_SET_NAME_SIZE];
  std::vector<EngPictureStage> stages;
  EngPictureSetVars vars;
};

// Gives the real file of a picture texture: (folder, file name, out, out size) -> non-zero with
// the path in out.
typedef char (*ENG_PICTURE_TEXTURE_FILE_CB)(const char* path, const char* filename, char* out, int out_size);
void EngPicture_SetTextureFileOverwriteCB(ENG_PICTURE_TEXTURE_FILE_CB callback);

class EngPicture
{
public:
  EngPicture();
  ~EngPicture();

  void Init();
  void Free();
  void Destroy();
  char SetPath(const char* path);
  const char* GetPath() const { return m_path; }
  void SetDrawArea(const _Dimension* area);
  void SetDrawArea(float x, float y, float w, float h);
  const _Dimension& GetDrawArea() const { return m_draw_area; }
  char LoadFromFile(const char* folder, const char* filename, char add_ttx, char quiet);
  char SaveToFile(const char* folder, const char* filename, char add_ttx);

  // Textures.
  char AddTexture(const char* path, const char* filename);
  char AllocTexture();
  char RemoveTexture(int n);
  int GetNumTextures();
  EngPictureTexture* GetTexture(int n);

  // Sets and stages.
  char AllocSet();
  char AddSet(const char* name);
  char AllocStage(EngPictureSet* set);
  char AddStage(EngPictureSet* set);
  char RemoveStage(EngPictureSet* set, int n);
  char RemoveSet(int n);
  char IsSetOk(EngPictureSet* set, char allow_no_stages);
  char IsStageOk(EngPictureSet* set, EngPictureStage* stage);
  int GetNumSets();
  EngPictureSet* GetSet(int n);
  int GetNumStages(EngPictureSet* set);
  EngPictureStage* GetStage(EngPictureSet* set, int n);
  EngPictureSetVars* GetSetVars(int n);
  EngPictureStageVars* GetStageVars(EngPictureSet* set, int n);
  void ResetSetVars(int n);
  void SetCurrentStageInSet(int set, int stage);
  void DebugSetSkipLongTimes(int set, char skip);
  void ResetStageVars(EngPictureStage* stage);
  void ResetStageTimeVars(EngPictureStageAlpha* alpha, EngPictureStageAlphaVars* vars);
  void ResetTextureCoordinates(EngPictureStage* stage);
  void ResetTextureCoordinates(EngPictureSet* set, int stage);
  void MoveToNextRandomPosition(EngPictureStagePos* pos, EngPictureStagePosVars* vars);
  void TickCalcStageTransArea(EngPictureStagePos* pos, EngPictureStagePosVars* vars, EngPictureStageAlphaVars* alpha);

  // Per frame.
  void Tick(float frame_multiplier);
  void Draw();
  void DrawWithAlpha(float alpha);
  void DrawSet(int set, float alpha);

  // Graphics.
  char CreateGraphics();
  void DestroyGraphics();
  char AreGraphicsCreated() const { return m_graphics_created; }

private:
  EngPicture(const EngPicture&) = delete;
  EngPicture& operator=(const EngPicture&) = delete;

  // The parts of a stage that Tick and DrawSet use, the first stage's where a lock says so.
  struct StageView
  {
    EngPictureStage* stage;
    EngPictureStagePos* pos;
    EngPictureStagePosVars* pos_vars;
    char* rot_flags;
    float* rot_values;
    float* rot_angle;
    float* rot_phase;
    char* rot_direction;
    EngPictureStageAlpha* alpha;
    EngPictureStageAlphaVars* alpha_vars;
    EngPictureStageTexCoords* tc;
    _TexCoords* tcs;
  };
  static void ViewStage(EngPictureSet* set, int n, StageView* view);
  void TickSet(EngPictureSet* set, float dt);
  char BuildFileName(const char* folder, const char* filename, char add_ttx, char* out);

  char* m_path;
  char m_graphics_created;
  EngPictureTexture* m_textures;
  int m_num_textures;
  std::vector<EngPictureSet> m_sets;
  _Dimension m_draw_area;
};

#endif
