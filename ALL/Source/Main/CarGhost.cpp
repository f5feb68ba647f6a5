// Ghost runs: the player's run is sampled every 50 ms; a better finished time trial becomes
// the driver's ghost file, which the next time trial on the same track, formula and laps replays.
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Traverse/Calcs.h"

static const float GHOST_TWO_PI = 6.2831855f;

static unsigned char AngleToByte(float angle)
{
	// Truncated towards zero and kept modulo 256, so negative angles wrap.
	int v = (int)(angle * 255.0f / GHOST_TWO_PI);
	return (unsigned char)(v & 0xff);
}

static float ByteToAngle(unsigned char b)
{
	return (float)b * GHOST_TWO_PI / 255.0f;
}

const char* Car::GetGhostFilename(int track, int num_laps, char create)
{
	char suffix[64];
	snprintf(suffix, sizeof(suffix), "G_%d_%d_%d", track, game->GetDriverFormula(), num_laps);
	return game->GetUserFilename(game->GetDriverName(), suffix, create);
}

char Car::LoadGhosts()
{
	const char* name = GetGhostFilename(game->GetTrack(), laps, 0);
	if (!name || EngFileLeaveAloneIfUnreadable(name)) return 0;
	EngFile file;
	if (!file.OpenForReadingIfExists(name, 0)) return 0;

	// A short file, or one claiming more samples than a ghost holds, is no ghost at all; what it
	// held is kept aside when a new ghost is saved over it.
	if (file.GetSize() < CAR_GHOST_FILE_BYTES)
	{
		DebugErrorAlt(ENG_FUNC, "Ghost file too short [%u]", (unsigned)file.GetSize());
		file.Close();
		memset(&ghost, 0, sizeof(ghost));
		return EngFileNoteRefused(name);
	}
	char ok = file.Read(&ghost, CAR_GHOST_FILE_BYTES, 1);
	file.Close();
	if (!ok)
	{
		memset(&ghost, 0, sizeof(ghost));
		return EngFileNoteRefused(name);
	}
	if (ghost.count > CAR_GHOST_SAMPLES)
	{
		DebugErrorAlt(ENG_FUNC, "Ghost file damaged [%lu samples]", (unsigned long)ghost.count);
		memset(&ghost, 0, sizeof(ghost));
		return EngFileNoteRefused(name);
	}
	DebugInfoAlt(ENG_FUNC, "Loaded ghosts ok. [%lu]", (unsigned long)ghost.count);
	ghost.playing = 0;
	UpdateGhostCar(0);
	return ok;
}

void Car::SaveCurrentLap(char car)
{
	if (car != 0) return;
	uint64_t now = game->GetTimeInMs();
	if (recording_state == CAR_RECORDING_START)
	{
		recording_state = CAR_RECORDING;
		recording_count = 0;
		recording_start = last_sample_time = now;
		return;
	}
	if (recording_state != CAR_RECORDING) return;

	const _CarMotion& m = motion[0];
	// A slow frame yields several samples, each on the straight line from the previous
	// sample to the car at its own 50 ms point.
	while (now >= last_sample_time + CAR_GHOST_SAMPLE_MS && recording_count <= CAR_GHOST_SAMPLES - 1)
	{
		_CarGhostSample& s = recording[recording_count];
		memset(&s, 0, sizeof(s));
		if (recording_count == 0)
		{
			s.x = (EngInt32)m.x;
			s.y = (EngInt32)m.y;
			s.heading = AngleToByte(m.heading);
			s.steering = AngleToByte(m.steering_angle);
			last_sample_time = now;
		}
		else
		{
			const _CarGhostSample& p = recording[recording_count - 1];
			float t = (float)CAR_GHOST_SAMPLE_MS / (float)(now - last_sample_time);
			s.x = (EngInt32)((float)p.x + (m.x - (float)p.x) * t);
			s.y = (EngInt32)((float)p.y + (m.y - (float)p.y) * t);
			s.heading = AngleToByte(CalcsGetPercOfTwoAngs(m.heading, ByteToAngle(p.heading), t));
			s.steering = AngleToByte(CalcsGetPercOfTwoAngs(m.steering_angle, ByteToAngle(p.steering), t));
			last_sample_time += CAR_GHOST_SAMPLE_MS;
		}
		recording_count++;
	}
}

void Car::UpdateGhostCar(char car)
{
	if (car != 0 || !ghost.playing || ghost.count == 0) return;
	uint64_t count = ghost.count < CAR_GHOST_SAMPLES ? ghost.count : CAR_GHOST_SAMPLES;
	const _CarRace& r = race[0];
	double f = (double)(r.total + r.lap_time) / (double)CAR_GHOST_SAMPLE_MS;
	uint64_t i = (uint64_t)f;
	if (f >= 0.0 && i + 1 < count)
	{
		float frac = (float)(f - (double)i);
		const _CarGhostSample& a = ghost.samples[i];
		const _CarGhostSample& b = ghost.samples[i + 1];
		// Wider than the samples: two of a damaged file can lie more than 2^31 apart.
		ghost.x = (float)((double)a.x + (double)frac * ((double)b.x - (double)a.x));
		ghost.y = (float)((double)a.y + (double)frac * ((double)b.y - (double)a.y));
		ghost.heading = CalcsGetPercOfTwoAngs(ByteToAngle(b.heading), ByteToAngle(a.heading), frac);
		ghost.steering = CalcsGetPercOfTwoAngs(ByteToAngle(b.steering), ByteToAngle(a.steering), frac);
	}
	else
	{
		ghost.playing = 0;   // the ghost run is over
	}
}

char Car::SaveGhostFile(int track, int num_laps)
{
	const char* name = GetGhostFilename(track, num_laps, 1);
	if (!name) return 0;
	if (EngFileSaveWhole(name, &ghost, CAR_GHOST_FILE_BYTES)) return 1;
	EngFileSaveTellPlayerAbout(name);
	return 0;
}

char Car::FinishGhostRun()
{
	const _CarRace& r = race[0];
	if (ghost.valid && ghost.count > 0 && r.total >= ghost.run_time)
	{
		recording_count = 0;
		recording_state = CAR_RECORDING;
		return 0;
	}
	DebugInfoAlt(ENG_FUNC, "New ghost (%lu < %lu)", (unsigned long)r.total, (unsigned long)ghost.run_time);
	uint64_t count = recording_count < CAR_GHOST_SAMPLES ? recording_count : CAR_GHOST_SAMPLES;
	memcpy(ghost.samples, recording, (size_t)count * sizeof(_CarGhostSample));
	// Unused samples are written as zeros.
	memset(ghost.samples + count, 0, (size_t)(CAR_GHOST_SAMPLES - count) * sizeof(_CarGhostSample));
	ghost.count = count;
	ghost.run_time = r.total;
	ghost.playing = 0;
	ghost.valid = 1;
	memset(ghost.unused1, 0, sizeof(ghost.unused1));
	memset(ghost.unused2, 0, sizeof(ghost.unused2));

	SaveGhostFile(game->GetTrack(), laps);
	recording_count = 0;
	recording_state = CAR_RECORDING;
	return 1;
}
