// EngParticles: creation, the tick that moves and emits, and the per-particle steps.
#include "Engine/ALL/Particles/EngParticles.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscValues.h"

// Labels name the records by their short names, as the log has always shown them.
static const char* const kCreateLabel = "char EngParticles::Create(int, EngParticleSystemParms *, char)";
static const char* const kCreateParticleLabel = "char EngParticles::CreateParticle(float, EngParticle *)";
static const char* const kUpdateParticleLabel = "char EngParticles::UpdateParticle(EngParticle *, float)";
static const char* const kDestroyLabel = "void EngParticles::Destroy(char)";
static const char* const kInitAllLabel = "char EngParticles::InitAllParticles()";
static const char* const kCreateGraphicsLabel = "char EngParticles::CreateGraphics()";

const _ColourRGBA eps_default_colour = {1, 1, 1, 1};

// The spread-entry warning is shown for the first few particles of a run only.
static int eps_no_spread_entries_reports = 0;

static float RandFloat(float m) { return EngMiscRandFloat(m, 0); }
static float RandRange(float a, float b) { return EngMiscRandRangeFloat(a, b, 0); }
static float RandRangeSigned(float a, float b) { return EngMiscRandRangeFloat(a, b, 1); }

static float Clamped(float value, float min, float max)
{
  EngMiscKeepInRangeFloat(&value, min, max);
  return value;
}

// Calling ResetVars first leaves m_particles null and m_created 0. The destructor's Destroy on an
// object that was never created then frees nothing.
EngParticles::EngParticles() { ResetVars(); }

// Frees the particle buffer through Destroy, so an object that is still created releases its
// memory on destruction.
EngParticles::~EngParticles() { Destroy(0); }

// Puts every field back to the uncreated state. Both the constructor and Destroy use it. Zeroing
// m_parms also clears every *_active flag and the spread-entry pointer.
void EngParticles::ResetVars()
{
  m_max_particles = 0;
  memset(&m_parms, 0, sizeof(m_parms));
  m_particles = nullptr;
  m_created = 0;
  m_emission_held = 0;
  m_num_live = 0;
  m_last_tick_time = 0;
  m_last_emission_time = 0;
  m_emission_carry = 0;
  m_extra_life = 0;
  m_extra_colour_r = m_extra_colour_g = m_extra_colour_b = 0;
  m_extra_alpha = 0;
  m_extra_size = 0;
  m_prev_emitter_pos = {0, 0, 0};
  m_extra_speed = 0;
  m_attraction_target = {0, 0, 0};
  m_attraction_direction = {0, 0, 0};
}

// Refuses null parms, fewer than one particle, or a second Create without recreate. On success the
// object holds its own copy of the parameters and a buffer of max_particles free slots. The copy
// is a plain struct copy, so pointer fields such as spread_entries still point at the caller's
// data.
char EngParticles::Create(int max_particles, _EngParticleSystemParms* parms, char recreate)
{
  if (!parms)
  {
    DebugErrorAlt(kCreateLabel, "No parms");
    return 0;
  }
  if (max_particles < 1)
  {
    DebugErrorAlt(kCreateLabel, "Bad num max particles [%d]", max_particles);
    return 0;
  }
  if (m_created)
  {
    if (!recreate)
    {
      DebugErrorAlt(kCreateLabel, "System already created");
      return 0;
    }
    Destroy(0);
  }
  m_parms = *parms;
  m_max_particles = max_particles;
  // Seeding the previous emitter position with the current one makes the first particles start at
  // the emitter, not somewhere between the origin and it.
  m_prev_emitter_pos = m_parms.emitter_pos;
  m_particles = (_EngParticle*)EngMalloc(sizeof(_EngParticle) * (size_t)max_particles, "Create", 1);
  if (!m_particles)
    return 0;
  m_created = 1;
  // m_created must already be 1 here, because InitAllParticles reports "not set up" and does
  // nothing otherwise.
  InitAllParticles();
  // The *_active flags in the copied parms are recomputed from the copied ranges, whatever the
  // caller's copy held.
  AfterParameterChanges();
  if (eng_main_device)
    CreateGraphics();
  return 1;
}

// The argument is ignored. ResetVars clears m_particles and m_created, so a second Destroy finds
// nothing to free.
void EngParticles::Destroy(char)
{
  if (m_particles && !m_created)
    DebugErrorAlt(kDestroyLabel, "EngParticles exist, but not created");
  if (m_particles)
    EngFree(m_particles, 0, "Destroy");
  ResetVars();
}

// An age of -1 marks a slot as free. TickUpdate treats age > -1 as live and hands free slots to
// CreateParticle.
char EngParticles::InitAllParticles()
{
  if (!m_created || !m_particles)
  {
    DebugStandardError(kInitAllLabel, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  memset(m_particles, 0, sizeof(_EngParticle) * (size_t)m_max_particles);
  for (int i = 0; i < m_max_particles; i++)
    m_particles[i].age = -1;
  return 1;
}

// Must be called after the ranges or wave kinds in m_parms are edited, since CreateParticle and
// UpdateParticle test only these flags, not the ranges themselves.
void EngParticles::AfterParameterChanges()
{
  if (!m_created)
    return;
  _EngParticleSystemParms& p = m_parms;
  p.velocity_scale_active = EngMathCheckIfRange3VarActive(&p.velocity_scale);
  p.acceleration_active = EngMathCheckIfRange3VarActive(&p.acceleration);
  p.position_rotation_active = EngMathCheckIfRange3VarActive(&p.position_rotation);
  p.spin_active = EngMathCheckIfRange3VarActive(&p.spin);
  p.velocity_rotation_active = EngMathCheckIfRange3VarActive(&p.velocity_rotation);
  // Any nonzero kind sets the flag, but TickUpdate only advances kinds above 0 and CreateParticle
  // only applies kinds of 1 or more.
  p.waves_active = (p.wave_kind[0] != 0 || p.wave_kind[1] != 0 || p.wave_kind[2] != 0) ? 1 : 0;
}

// Returns 1 whenever the buffer size is positive; DestroyGraphics likewise has nothing to release.
char EngParticles::CreateGraphics()
{
  // The texture is the caller's, so there is nothing to load.
  if (m_max_particles > 0)
    return 1;
  DebugStandardError(kCreateGraphicsLabel, DEBUG_STD_ERR_NOT_SETUP);
  return 0;
}

void EngParticles::DestroyGraphics() {}

// Returns -1 when not created, 0 when an update pass finds no live particle, and 1 otherwise. A
// first value of 1 emits start_count particles instead of count_per_emission.
char EngParticles::TickUpdate(float now, char first)
{
  if (!m_created || !m_particles)
    return -1;
  _EngParticleSystemParms& p = m_parms;
  int count = first ? p.start_count : p.count_per_emission;
  float dt = now - m_last_tick_time;

  // Each axis with a positive wave kind advances its angle by speed times dt and is wrapped once.
  // For example, 6.0 + 1.0 × 0.5 = 6.5 exceeds 2π and becomes about 0.217.
  float* angles[3] = {&p.wave_angles.x, &p.wave_angles.y, &p.wave_angles.z};
  for (int axis = 0; axis < 3; axis++)
  {
    if (p.wave_kind[axis] <= 0)
      continue;
    *angles[axis] += p.wave_speed[axis][0] * dt;
    if (*angles[axis] > ENG_MATH_TWO_PI)
      *angles[axis] -= ENG_MATH_TWO_PI;
    else if (*angles[axis] < 0)
      *angles[axis] += ENG_MATH_TWO_PI;
  }

  // With first == 1 nothing is updated and emission follows. With first == 0, modes 1 and 2 update
  // every live particle; mode 1 then stops while mode 2 goes on to emit. Mode 0 emits without
  // updating, and any other mode returns 1.
  if (first != 1)
  {
    if (first == 0 && (p.emission_mode == 1 || p.emission_mode == 2))
    {
      m_last_tick_time = now;
      m_num_live = 0;
      for (int i = 0; i < m_max_particles; i++)
        if (m_particles[i].age > -1 && UpdateParticle(&m_particles[i], dt) == 1)
          m_num_live++;
      if (m_num_live == 0)
        return 0;
    }
    if (p.emission_mode != 0 && p.emission_mode != 2)
      return 1;
  }

  // A last emission time of 0 means nothing has been emitted yet, so the interval check never
  // blocks the first emission.
  if (m_last_emission_time > 0 && now - m_last_emission_time < p.emission_interval)
    return 1;
  m_last_emission_time = now;

  // The fractional part is carried to the next tick. With rate 10, dt 0.25, carry 0.3 and count 0,
  // n is 2.8: two particles are made and 0.8 is carried. The cap is applied after the carry is
  // added, so a held carry never exceeds m_max_particles.
  float n = (float)p.rate * dt + m_emission_carry + (float)count;
  if ((float)m_max_particles < n)
    n = (float)m_max_particles;
  int k = (int)n;
  m_emission_carry = m_emission_held ? n : n - (float)k;
  if (k == 0 || m_emission_held)
  {
    // Moving the previous position here keeps the next particles from being spread along the path
    // travelled while nothing was emitted.
    m_prev_emitter_pos = p.emitter_pos;
    return 1;
  }
  // Fills free slots in index order. When fewer slots are free than k, the rest are dropped, not
  // carried. If CreateParticle refuses, its slot stays free but k still drops.
  for (int i = 0; i < m_max_particles && k > 0; i++)
  {
    if (m_particles[i].age > -1)
      continue;
    CreateParticle(dt, &m_particles[i]);
    k--;
  }
  return 1;
}

// The spread offset of one new particle around the emitter.
static void AddSpread(const _EngParticleSystemParms& p, _Vector3d* pos)
{
  // Every offset is divided by spread_factor. CreateParticle rejects a factor of 0 or less before
  // calling here.
  float f = p.spread_factor, a = p.spread_min, b = p.spread_max;
  // Type 0 gives a box on all three axes. Type 1 gives a disc in x/y with a random radius, and
  // type 2 a circle of fixed radius (b - a) / f. Type 3 puts points on one of four edges, types
  // 4–7 use signed ranges on one or two axes, and type 8 samples the entry table. Any other type
  // adds nothing.
  switch (p.spread_type)
  {
  case 0:
    pos->x += RandRange(a, b) / f;
    pos->y += RandRange(a, b) / f;
    pos->z += RandRange(a, b) / f;
    break;
  case 1:
  case 2:
  {
    float theta = RandFloat(ENG_MATH_TWO_PI);
    float r = p.spread_type == 1 ? RandFloat((b - a) / f) : (b - a) / f;
    pos->x += r * cosf(theta);
    pos->y += r * sinf(theta);
    break;
  }
  case 3:
    switch (rand() % 4)
    {
    case 0:
      pos->x += a / f;
      pos->y += RandRange(a, b) / f;
      break;
    case 1:
      pos->x += b / f;
      pos->y += RandRange(a, b) / f;
      break;
    case 2:
      pos->x += RandRange(a, b) / f;
      pos->y += a / f;
      break;
    default:
      pos->x += RandRange(a, b) / f;
      pos->y += b / f;
      break;
    }
    break;
  case 4:
    pos->x += RandRangeSigned(a, b) / f;
    break;
  case 5:
    pos->y += RandRangeSigned(a, b) / f;
    break;
  case 6:
    pos->x += RandRangeSigned(a, b) / f;
    pos->z += RandRangeSigned(a, b) / f;
    break;
  case 7:
    pos->y += RandRangeSigned(a, b) / f;
    pos->z += RandRangeSigned(a, b) / f;
    break;
  case 8:
  {
    // At least two entries and positive extents are required because the extents divide below. The
    // warning is counted across all systems and shown three times at most.
    if (p.spread_entry_count < 2 || !p.spread_entries || p.spread_entries_x_extent <= 0 ||
        p.spread_entries_y_extent <= 0)
    {
      if (eps_no_spread_entries_reports < 3)
      {
        eps_no_spread_entries_reports++;
        DebugErrorAlt(kCreateParticleLabel, "No spread entries");
      }
      break;
    }
    // Each entry is normalised into 0..1 of the table's bounds, then mapped onto a..b. For x from
    // 10 to 30, entry x 20 gives 0.5; with a = -1, b = 1 and f = 2 the offset is (2 × 0.5 - 1) / 2
    // = 0.
    unsigned int index = (unsigned int)rand() % p.spread_entry_count;
    const _IVector2d& e = p.spread_entries[index];
    float ex = (float)(e.x - p.spread_entries_min_x) / (float)p.spread_entries_x_extent;
    float ey = (float)(e.y - p.spread_entries_min_y) / (float)p.spread_entries_y_extent;
    pos->x += ((b - a) * ex + a) / f;
    pos->y += ((b - a) * ey + a) / f;
    break;
  }
  default:
    break;
  }
}

// Kind 3 uses tan, which grows without bound near π/2 and 3π/2. Kinds outside 1–5 contribute
// nothing.
static float WaveValue(int kind, float angle)
{
  switch (kind)
  {
  case 1:
    return sinf(angle);
  case 2:
    return cosf(angle);
  case 3:
    return tanf(angle);
  case 4:
    return sinf(angle) * sinf(angle);
  case 5:
    return -(sinf(angle) * sinf(angle));
  default:
    return 0;
  }
}

// Every check runs before pt is written. A refused slot keeps age -1 and stays free.
char EngParticles::CreateParticle(float time_counter, _EngParticle* pt)
{
  if (!pt)
  {
    DebugErrorAlt(kCreateParticleLabel, "No EngParticle");
    return 0;
  }
  if (!m_created || !m_particles)
  {
    DebugErrorAlt(kCreateParticleLabel, "Bad Parent");
    return 0;
  }
  _EngParticleSystemParms& p = m_parms;
  if (p.spread_factor <= 0)
  {
    DebugErrorAlt(kCreateParticleLabel, "Parent spread factor <= 0");
    return 0;
  }
  if (time_counter <= 0)
  {
    DebugErrorAlt(kCreateParticleLabel, "time counter<= 0");
    return 0;
  }

  pt->age = 0;
  float base = RandRange(p.life_min, p.life_max);
  // Stores the last base life drawn in the system's parameters, so it changes with each new
  // particle.
  p.latest_base_life = base;
  // Clamping to at least 0.001 keeps the per-second rates below, which divide by life, finite.
  pt->life = Clamped(base + RandFloat(m_extra_life), 0.001f, 10000.0f);
  if (pt->life <= 0)
    pt->life = 0.01f;

  // Inactive ranges leave their vectors at zero. With velocity_scale inactive the particle starts
  // still and moves only by acceleration, attraction or rotation.
  const _Vector3d zero = {0, 0, 0};
  pt->acceleration = zero;
  pt->velocity_scale = zero;
  pt->position_rotation = zero;
  pt->velocity_rotation = zero;
  pt->spin = zero;
  if (p.acceleration_active)
    EngMathSetVector3dFromRange3Var(&pt->acceleration, &p.acceleration);
  if (p.velocity_scale_active)
    EngMathSetVector3dFromRange3Var(&pt->velocity_scale, &p.velocity_scale);
  if (p.position_rotation_active)
    EngMathSetVector3dFromRange3Var(&pt->position_rotation, &p.position_rotation);
  if (p.velocity_rotation_active)
    EngMathSetVector3dFromRange3Var(&pt->velocity_rotation, &p.velocity_rotation);
  if (p.spin_active)
    EngMathSetVector3dFromRange3Var(&pt->spin, &p.spin);

  const float start[3] = {p.start_colour.r, p.start_colour.g, p.start_colour.b};
  const float start2[3] = {p.start_colour2.r, p.start_colour2.g, p.start_colour2.b};
  const float end[3] = {p.end_colour.r, p.end_colour.g, p.end_colour.b};
  const float end2[3] = {p.end_colour2.r, p.end_colour2.g, p.end_colour2.b};
  const float extra[3] = {m_extra_colour_r, m_extra_colour_g, m_extra_colour_b};
  float* colour[3] = {&pt->colour.r, &pt->colour.g, &pt->colour.b};
  float* change[3] = {&pt->colour_change.r, &pt->colour_change.g, &pt->colour_change.b};
  // The colour channel changes at a rate chosen to reach its target exactly at end of life. For
  // example, start 0.2, target 1.0 and life 2 give 0.4 per second.
  for (int c = 0; c < 3; c++)
  {
    float value = start[c];
    if (p.random_start_colour)
      value = RandRange(fminf(start[c], start2[c]), fmaxf(start[c], start2[c]));
    *colour[c] = value + RandFloat(extra[c]);
  }
  pt->colour.a = 1;
  pt->white = {1, 1, 1, 1};
  for (int c = 0; c < 3; c++)
    *colour[c] = Clamped(*colour[c], 0, 1);
  pt->colour.a = Clamped(pt->colour.a, 0, 1);
  for (int c = 0; c < 3; c++)
  {
    float target = end[c];
    if (p.random_end_colour)
      target = RandRange(fminf(end[c], end2[c]), fmaxf(end[c], end2[c]));
    *change[c] = (target - *colour[c]) / pt->life;
  }
  pt->colour_change.a = 0;

  pt->alpha = Clamped(p.start_alpha + RandFloat(m_extra_alpha), 0, 1);
  pt->alpha_change = (p.end_alpha - pt->alpha) / pt->life;
  pt->size = Clamped(p.start_size + RandFloat(m_extra_size), 0.0001f, 1000000.0f);
  pt->size_change = (p.end_size - pt->size) / pt->life;

  // Somewhere along the emitter's path since the last particle.
  pt->pos.x = m_prev_emitter_pos.x + RandFloat(time_counter) * (p.emitter_pos.x - m_prev_emitter_pos.x) / time_counter;
  pt->pos.y = m_prev_emitter_pos.y + RandFloat(time_counter) * (p.emitter_pos.y - m_prev_emitter_pos.y) / time_counter;
  pt->pos.z = m_prev_emitter_pos.z + RandFloat(time_counter) * (p.emitter_pos.z - m_prev_emitter_pos.z) / time_counter;
  AddSpread(p, &pt->pos);
  // Since the previous position becomes the current one, later particles of the same tick are
  // interpolated over a zero distance and start at the emitter plus spread.
  m_prev_emitter_pos = p.emitter_pos;

  // theta2 tilts the direction away from the x axis, and theta1 turns it around that axis. When
  // theta2 is 0 the velocity is (velocity_scale.x, 0, 0) times speed.
  double theta1 = (double)RandFloat(ENG_MATH_TWO_PI);
  double theta2 = (double)(RandFloat(p.spread_angle) * ENG_MATH_DEG_TO_RAD);
  pt->velocity.x = (float)((double)pt->velocity_scale.x * cos(theta2));
  pt->velocity.y = (float)((double)pt->velocity_scale.y * cos(theta1) * sin(theta2));
  pt->velocity.z = (float)((double)pt->velocity_scale.z * sin(theta1) * sin(theta2));
  float speed = Clamped(p.speed + RandFloat(m_extra_speed), 0.001f, 10000.0f);
  pt->velocity.x *= speed;
  pt->velocity.y *= speed;
  pt->velocity.z *= speed;

  pt->attraction_strength = RandRange(p.attraction_strength_min, p.attraction_strength_max);

  // The offset uses the system's current wave angles and is added once at birth, so the wave shows
  // across particles emitted at different times.
  if (p.waves_active)
  {
    const float wave_angle[3] = {p.wave_angles.x, p.wave_angles.y, p.wave_angles.z};
    float* axis_pos[3] = {&pt->pos.x, &pt->pos.y, &pt->pos.z};
    for (int axis = 0; axis < 3; axis++)
      if (p.wave_kind[axis] >= 1)
        *axis_pos[axis] += p.wave_amplitude[axis][0] * WaveValue(p.wave_kind[axis], wave_angle[axis]);
  }

  pt->fading_in = p.fade_in;
  pt->fade_level = 0;
  return 1;
}

static void Rotate(_Vector3d* v, const _Vector3d* rate, float dt)
{
  EngMatrix r;
  r.SetRotationXYZMatrix(rate->x * dt, rate->y * dt, rate->z * dt);
  r.TransformVectorByMatrix(v);
}

// Returns 0 and frees the slot once age reaches life, and returns 1 for a live particle. The
// position moves with the old velocity before acceleration changes it.
char EngParticles::UpdateParticle(_EngParticle* pt, float dt)
{
  if (!m_created || !m_particles)
  {
    DebugErrorAlt(kUpdateParticleLabel, "Bad Parent");
    return 0;
  }
  if (!pt)
    return 0;
  const _EngParticleSystemParms& p = m_parms;
  pt->age += dt;
  if (pt->age >= pt->life)
  {
    pt->age = -1;
    return 0;
  }

  pt->prev_pos = pt->pos;
  pt->pos.x += pt->velocity.x * dt;
  pt->pos.y += pt->velocity.y * dt;
  pt->pos.z += pt->velocity.z * dt;
  pt->velocity.x += pt->acceleration.x * dt;
  pt->velocity.y += pt->acceleration.y * dt;
  pt->velocity.z += pt->acceleration.z * dt;

  // The pull is toward the current emitter position on the enabled axes only. The direction is
  // normalised, so the pull does not depend on distance.
  if (p.attraction_on)
  {
    m_attraction_target = p.emitter_pos;
    m_attraction_direction.x = p.attraction_x ? m_attraction_target.x - pt->pos.x : 0;
    m_attraction_direction.y = p.attraction_y ? m_attraction_target.y - pt->pos.y : 0;
    m_attraction_direction.z = p.attraction_z ? m_attraction_target.z - pt->pos.z : 0;
    EngMathUnifyNormal(&m_attraction_direction);
    float pull = pt->attraction_strength * dt;
    pt->velocity.x += m_attraction_direction.x * pull;
    pt->velocity.y += m_attraction_direction.y * pull;
    pt->velocity.z += m_attraction_direction.z * pull;
  }
  if (p.position_rotation_active)
    Rotate(&pt->pos, &pt->position_rotation, dt);
  if (p.velocity_rotation_active)
    Rotate(&pt->velocity, &pt->velocity_rotation, dt);

  pt->colour.r += pt->colour_change.r * dt;
  pt->colour.g += pt->colour_change.g * dt;
  pt->colour.b += pt->colour_change.b * dt;
  pt->size += pt->size_change * dt;

  // While fading in, fade_level rises by dt until it reaches start_alpha, and then the remaining
  // life is given a new alpha rate. With start_alpha 0.5, end_alpha 0 and life 2, the fade ends
  // near age 0.5 and the rate becomes -0.5 / 1.5.
  if (pt->fading_in)
  {
    pt->fade_level += dt;
    if (pt->fade_level >= p.start_alpha)
    {
      pt->fading_in = 0;
      pt->alpha = pt->fade_level;
      if (pt->life > pt->age)
        pt->alpha_change = (p.end_alpha - pt->fade_level) / (pt->life - pt->age);
    }
  }
  else
    pt->alpha += pt->alpha_change * dt;
  float drawn = pt->fading_in ? pt->fade_level : pt->alpha;
  pt->colour.a = drawn;
  pt->white.a = drawn;

  // Only the lower bound of each colour channel is enforced here; alpha and size are not clamped
  // during updates.
  if (pt->colour.r < 0)
    pt->colour.r = 0;
  if (pt->colour.g < 0)
    pt->colour.g = 0;
  if (pt->colour.b < 0)
    pt->colour.b = 0;
  return 1;
}

// Each device state it changes is restored afterwards. Depth and lighting are switched back on
// only if the device reported switching them off.
char EngParticles::Render()
{
  if (!eng_main_device || !m_created || !m_particles)
    return 0;
  EngDevice* device = eng_main_device;
  char depth_turned_off = 0;
  if (!m_parms.depth_test_kept)
    depth_turned_off = device->TurnOffDepthBufferIfNeeded();
  char lighting_turned_off = device->TurnOffLightingIfNeeded();
  char two_sided_before = device->AreTwoSidedPolygonsOn();
  char two_sided_changed = 0;
  if (m_parms.two_sided != two_sided_before)
  {
    device->ShowTwoSidedPolygons(m_parms.two_sided);
    two_sided_changed = 1;
  }

  // The signed cast sends values above 127 to the default case along with other unknown types.
  switch ((signed char)m_parms.blend_type)
  {
  case 0:
    device->EnableSpecificBlending(EDEV_BLEND_SRC_ALPHA, EDEV_BLEND_ONE);
    break;
  case 1:
    device->EnableSpecificBlending(EDEV_BLEND_DEST_COLOUR, EDEV_BLEND_ONE);
    break;
  case 2:
    device->EnableSpecificBlending(EDEV_BLEND_INV_DEST_COLOUR, EDEV_BLEND_SRC_COLOUR);
    break;
  case 3:
    device->EnableSpecificBlending(EDEV_BLEND_ZERO, EDEV_BLEND_INV_SRC_COLOUR);
    break;
  case 4:
    device->EnableSpecificBlending(EDEV_BLEND_SRC_ALPHA, EDEV_BLEND_INV_SRC_ALPHA);
    break;
  case 5:
    device->EnableSpecificBlending(EDEV_BLEND_SRC_ALPHA_SATURATE, EDEV_BLEND_INV_SRC_ALPHA);
    break;
  default:
    device->EnableBlendingType(99);  // refused by the device, leaving the blend function as it was
    break;
  }

  // Other device types get the state changes and restores but draw nothing.
  if (eng_main_device_type == ENG_DEVICE_TYPE_GL)
    Render_GL();

  if (two_sided_changed)
    device->ShowTwoSidedPolygons(two_sided_before);
  device->DisableBlending();
  if (depth_turned_off)
    device->TurnOnDepthBuffer();
  if (lighting_turned_off)
    device->TurnOnLighting();
  return 1;
}

// Stores the caller's array pointer without copying it, so the array must outlive these parms and
// any system created from them. For entries (0,0) and (4,2), the minima are 0 and the extents 4
// and 2. Entries that all share one x or y give a zero extent, which spread type 8 rejects.
void EngParticles_SetParmsSpreadEntries(_EngParticleSystemParms* parms, unsigned int count, _IVector2d** entries)
{
  if (!parms)
    return;
  if (count == 0 || !entries || !*entries)
  {
    parms->spread_entry_count = 0;
    parms->spread_entries = nullptr;
    return;
  }
  parms->spread_entry_count = count;
  parms->spread_entries = *entries;
  int min_x = 10000, max_x = -10000, min_y = 10000, max_y = -10000;
  for (unsigned int i = 0; i < count; i++)
  {
    const _IVector2d& e = (*entries)[i];
    if (e.x < min_x)
      min_x = e.x;
    if (e.x > max_x)
      max_x = e.x;
    if (e.y < min_y)
      min_y = e.y;
    if (e.y > max_y)
      max_y = e.y;
  }
  parms->spread_entries_min_x = min_x;
  parms->spread_entries_x_extent = max_x - min_x;
  parms->spread_entries_min_y = min_y;
  parms->spread_entries_y_extent = max_y - min_y;
}
