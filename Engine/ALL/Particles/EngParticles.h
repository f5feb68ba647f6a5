// EngParticles: a fixed pool of particles emitted from a point, moved, coloured, faded, resized
// and spun over their lives, and drawn as textured quads in the XY plane of the caller's
// transform. The owner fills one _EngParticleSystemParms, calls Create, then TickUpdate with the
// running time every frame and Render while drawing.
#ifndef ENG_PARTICLES_H
#define ENG_PARTICLES_H

#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngTypes.h"

class EngTexture;

// The owner's description of a system; Create copies it whole.
struct _EngParticleSystemParms
{
  int start_count;         // added to the emission of a first tick
  int count_per_emission;  // added to every later emission
  char emission_mode;      // 0 emit only, 1 move only (one burst), 2 move and emit
  EngTexture* texture;     // not owned; null draws untextured quads
  char colours_on;         // 0 draws every particle white
  char fade_in;            // new particles rise from alpha 0
  char blend_type;         // 0 to 5
  EngUInt32 rate;          // particles per second
  float emission_interval; // least seconds between emissions
  float life_min, life_max;
  float latest_base_life;  // written by the system
  float speed;
  char attraction_on;
  int attraction_x, attraction_y, attraction_z;
  float attraction_strength_min, attraction_strength_max;
  _ColourRGB start_colour, end_colour;
  _ColourRGB start_colour2, end_colour2;
  int random_start_colour, random_end_colour;
  float start_alpha, end_alpha;
  float start_size, end_size;
  char spread_type;        // 0 to 8
  float spread_factor;     // divisor of every spread offset, above 0
  float spread_min, spread_max;
  float spread_angle;      // degrees from the x axis
  _Vector3d emitter_pos;
  char velocity_scale_active;
  _EngMathRange3Var velocity_scale;
  char acceleration_active;
  _EngMathRange3Var acceleration;
  char position_rotation_active;
  _EngMathRange3Var position_rotation;  // radians per second
  char spin_active;
  _EngMathRange3Var spin;
  char velocity_rotation_active;
  _EngMathRange3Var velocity_rotation;
  char waves_active;
  signed char wave_kind[3];     // per axis: 1 sin, 2 cos, 3 tan, 4 sin², 5 -sin²
  float wave_speed[3][2];       // first of each pair: radians per second
  float wave_amplitude[3][2];   // first of each pair: amplitude
  _Vector3d wave_angles;        // running phases, kept in [0, 2 pi]
  char depth_test_kept;
  char two_sided;
  EngUInt32 spread_entry_count;
  _IVector2d* spread_entries;   // not owned
  int spread_entries_min_x, spread_entries_x_extent, spread_entries_min_y, spread_entries_y_extent;
};
typedef _EngParticleSystemParms EngParticleSystemParms;

struct _EngParticle
{
  _Vector3d prev_pos;
  _Vector3d pos;
  _Vector3d velocity;
  _Vector3d acceleration;
  _Vector3d velocity_scale;
  _ColourRGBA colour;  // alpha holds the current alpha
  _ColourRGBA white;
  _ColourRGBA colour_change;
  char fading_in;
  float fade_level;
  float alpha, alpha_change;
  float size, size_change;
  float age;  // -1: a free slot
  float life;
  float attraction_strength;
  _Vector3d position_rotation;
  _Vector3d velocity_rotation;
  _Vector3d spin;
};
typedef _EngParticle EngParticle;

extern const _ColourRGBA eps_default_colour;

class EngParticles
{
public:
  EngParticles();
  ~EngParticles();

  char Create(int max_particles, _EngParticleSystemParms* parms, char recreate);
  void Destroy(char unused);
  void ResetVars();
  char InitAllParticles();
  void AfterParameterChanges();
  char CreateGraphics();
  void DestroyGraphics();
  char TickUpdate(float now, char first);
  char Render();
  void Render_GL();
  char CreateParticle(float time_counter, _EngParticle* p);
  char UpdateParticle(_EngParticle* p, float dt);

  int m_max_particles;
  _EngParticleSystemParms m_parms;
  _EngParticle* m_particles;
  char m_created;
  char m_emission_held;
  int m_num_live;
  float m_last_tick_time;
  float m_last_emission_time;
  float m_emission_carry;
  float m_extra_life;
  float m_extra_colour_r, m_extra_colour_g, m_extra_colour_b;
  float m_extra_alpha;
  float m_extra_size;
  _Vector3d m_prev_emitter_pos;
  float m_extra_speed;
  _Vector3d m_attraction_target;
  _Vector3d m_attraction_direction;

private:
  EngParticles(const EngParticles&) = delete;
  EngParticles& operator=(const EngParticles&) = delete;
};

void EngParticles_SetParmsSpreadEntries(_EngParticleSystemParms* parms, unsigned int count, _IVector2d** entries);

#endif
