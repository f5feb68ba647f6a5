// The surface under each car, checkpoints and laps, lap and race times with their texts,
// race positions and their tie-breaks, the finish of a car and of the race, and the driving test.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"

// Formats a count of milliseconds as minutes, seconds and hundredths, each at least two digits,
// into text, which must hold CAR_TEXT_LEN bytes. For example, 83456 ms gives 1 minute, then (83456
// - 60000) / 1000 = 23 seconds, then (23456 - 23000) / 10 = 45 hundredths, so "01:23:45".
char* Car::ConvertTimeInTicksToStr(unsigned long ms, char* text)
{
	static char empty_text[1] = { 0 };
	// With no buffer, the caller gets a static empty string instead of a null pointer.
	if (!text) return empty_text;
	if (ms == 0)
	{
		strcpy(text, "00:00:00");
		return text;
	}
	unsigned long minutes = ms / 60000;
	// From 10000 minutes up the text is held at four minute digits. Below that, minutes over 99
	// simply print with three or four digits.
	if (minutes >= 10000)
	{
		strcpy(text, "9999:59:99");
		return text;
	}
	unsigned long seconds = (ms - minutes * 60000) / 1000;
	unsigned long hundredths = (ms - minutes * 60000 - seconds * 1000) / 10;
	snprintf(text, CAR_TEXT_LEN, "%02d:%02d:%02d", (int)minutes, (int)seconds, (int)hundredths);
	return text;
}

void Car::UpdateLapTime(char car)
{
	_CarRace& r = race[(int)car];
	// A lap_start of 0 means the car has not yet crossed the start line, so the lap clock shows
	// zero until then.
	r.lap_time = r.lap_start ? game->GetTimeInMs() - r.lap_start : 0;
	ConvertTimeInTicksToStr((unsigned long)r.lap_time, r.lap_time_text);
}

// Returns the highest grid code found under the car's four outline corners. Checkpoint codes count
// as track, and the checkpoint is reported through checkpoint; when several corners lie on one,
// the last corner read wins. The same pass keeps the car's floor and m.cell up to date. Both
// checkpoint and corners may be null.
char Car::CheckOnTrack(char car, char* checkpoint, char* corners)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	if (checkpoint) *checkpoint = -1;

	// Track pixels (640 by 480) are mapped to the 1024 grid and to the 128 cells. For example, x =
	// 320 gives grid_x 512 and cell_x 64.
	m.grid_x = m.x / 640.0f * 1024.0f;
	m.grid_y = m.y / 480.0f * 1024.0f;
	m.cell_x = EngMathRound(m.x / 640.0f * 128.0f);
	m.cell_y = EngMathRound(m.y / 480.0f * 128.0f);

	Traverse* trav = game->GetTraverse();
	char cell_in_grid = m.cell_x >= 0 && m.cell_x < TRAV_CELLS && m.cell_y >= 0 && m.cell_y < TRAV_CELLS;
	if (!trav || !cell_in_grid)
	{
		// Off the grid counts as being in a wall, with every corner touching it.
		m.cell = nullptr;
		if (corners)
			for (int k = 0; k < 4; k++) corners[k] = ALPHA_WALL;
		return ALPHA_WALL;
	}

	// An out-of-range floor reads floor 0, so the lookup stays inside the arrays.
	int floor = m.floor < TRAV_FLOORS ? m.floor : 0;
	unsigned char coarse = trav->trav_alpha[floor][m.cell_x][m.cell_y];
	// A ramp moves the car between floors 0 and 1 only; an up ramp seen on floor 1, or a down ramp
	// on floor 0, is only logged.
	if (coarse == ALPHA_FLOOR_UP || coarse == ALPHA_EDGE_UP)
	{
		if (m.floor == 0) m.floor = 1;
		else DebugErrorAlt(ENG_FUNC, "Floor up on floor %d.", (int)m.floor);
	}
	else if (coarse == ALPHA_FLOOR_DOWN || coarse == ALPHA_EDGE_DOWN)
	{
		if (m.floor == 1) m.floor = 0;
		else DebugErrorAlt(ENG_FUNC, "Floor down on floor %d.", (int)m.floor);
	}
	// The floor is worked out again because the ramp check above may have just changed it, and the
	// cell must come from the new floor.
	floor = m.floor < TRAV_FLOORS ? m.floor : 0;
	m.cell = &trav->cells[floor][m.cell_x][m.cell_y];

	char worst = 0;
	for (int k = 0; k < 4; k++)
	{
		int sx = (int)(m.grid_x + outline_offsets[c][k].x);
		int sy = (int)(m.grid_y + outline_offsets[c][k].y);
		if (sx < 0 || sx >= TRAV_GRID_SIZE || sy < 0 || sy >= TRAV_GRID_SIZE)
		{
			// A corner off the grid is a corner in a wall.
			if (corners) corners[k] = ALPHA_WALL;
			// The scan stops at the first corner off the grid, so later corners are not read.
			return ALPHA_WALL;
		}
		char code = (char)trav->grid[floor][sx][sy];
		if (code >= ALPHA_CHECK1 && code <= ALPHA_FLAG)
		{
			if (checkpoint) *checkpoint = code;
			code = ALPHA_TRACK;
		}
		if (corners) corners[k] = code;
		if (code > worst) worst = code;
	}
	return worst;
}

// Places the two chequered flags at two of the four flag corners (the index is masked to 0..3),
// converting grid units to track pixels and adding each track's offsets. For example, x = 512
// gives 320. Mirrored flags move 30 pixels left, the width the flags are drawn at. The flags start
// fully transparent in state 1.
void Car::ShowFinishFlags()
{
	const TrackInfo* info = game->GetTrackInfo();
	Traverse* trav = game->GetTraverse();
	if (!info || !trav) return;
	finish_flag_state = 1;
	flag_alpha = 0.0f;
	const _IVector2d& c1 = trav->flag_corners[info->flag_corner1 & 3];
	const _IVector2d& c2 = trav->flag_corners[info->flag_corner2 & 3];
	flag_positions[0] = (float)(c1.x * 640 / 1024 + info->flag_offsets[0]);
	flag_positions[1] = (float)(c1.y * 480 / 1024 + info->flag_offsets[1]);
	flag_positions[2] = (float)(c2.x * 640 / 1024 + info->flag_offsets[2]);
	flag_positions[3] = (float)(c2.y * 480 / 1024 + info->flag_offsets[3]);
	flag_flip = info->flip_flags;
	if (flag_flip)
	{
		flag_positions[0] -= 30.0f;
		flag_positions[2] -= 30.0f;
	}
}

void Car::UpdateLapPos(char car, char checkpoint)
{
	int c = (int)car;
	_CarRace& r = race[c];
	if (checkpoint < 0 || r.finish_state != CAR_RACING) return;

	if (checkpoint == (char)r.last_checkpoint)
	{
		// Still on the line crossed last, unless this is the first crossing of the start line.
		if (r.last_checkpoint == 4 && r.lap_start == 0)
		{
			r.lap_start = game->GetTimeInMs();
			if (c == 0) recording_state = CAR_RECORDING_START;
			if (r.lap == -1)
			{
				r.total = 0;
				r.lap = 0;
				if (c == 0 && game->GetGameType() == GAME_TYPE_TIME_TRIAL && ghost.valid) ghost.playing = 1;
			}
		}
		return;
	}
	if (checkpoint != (char)r.next_checkpoint) return;   // checkpoints only count in order

	r.last_checkpoint = (unsigned char)checkpoint;
	r.next_checkpoint = (unsigned char)(checkpoint + 1);
	if (r.next_checkpoint == 5)
	{
		r.next_checkpoint = 1;
		JustDoneLap(car);
	}
	if (finish_flag_state == 0 && game->GetDriverTestState() == DRIVER_TEST_PASSED)
	{
		// The flags appear once the driving test is passed and the car reaches checkpoint 3 of its
		// last lap, or has already done all its laps.
		if (r.lap >= laps || (r.lap == laps - 1 && checkpoint == 3)) ShowFinishFlags();
	}
}

// Ends a lap: stores and formats its time, adds it to the total only for laps 0 to laps - 1, and
// restarts the lap clock. It keeps the best lap, where 0 means none yet, and re-ranks the cars.
// The car finishes once its lap count reaches laps and the test is passed. For example, 75230 ms
// splits into 1 minute, 15 seconds and 23 hundredths, giving "01:15:23".
void Car::JustDoneLap(char car)
{
	int c = (int)car;
	_CarRace& r = race[c];
	uint64_t now = game->GetTimeInMs();
	uint64_t lap_time = now - r.lap_start;
	r.lap_time = lap_time;
	if (r.lap >= 0 && r.lap < laps) r.total += lap_time;

	int minutes = (int)(lap_time / 60000);
	uint64_t rest = lap_time - (uint64_t)minutes * 60000;
	int seconds = (int)(rest / 1000);
	rest -= (uint64_t)seconds * 1000;
	int hundredths = (int)(rest / 10);
	r.last_lap_minutes = minutes;
	r.last_lap_seconds = seconds;
	r.last_lap_hundredths = hundredths;
	snprintf(r.last_lap_text, CAR_TEXT_LEN, "%02d:%02d:%02d", minutes, seconds, hundredths);

	ConvertTimeInTicksToStr((unsigned long)r.total, r.total_text);
	r.lap_start = now;
	r.lap_time = 0;

	if (r.best_lap == 0 || lap_time < r.best_lap)
	{
		r.best_lap = lap_time;
		r.best_lap_minutes = minutes;
		r.best_lap_seconds = seconds;
		r.best_lap_hundredths = hundredths;
		snprintf(r.best_lap_text, CAR_TEXT_LEN, "%02d:%02d:%02d", minutes, seconds, hundredths);
	}

	if (r.finish_state == CAR_RACING) r.lap += 1;
	UpdatePositions();

	int test_state = game->GetDriverTestState();
	if (r.finish_state == CAR_RACING && r.lap >= laps && test_state == DRIVER_TEST_PASSED)
	{
		r.finish_state = CAR_FINISHED_FADING;
		r.fade = 1.0f;
		r.final_position = r.position;
		r.lap = laps;
		char play_finish = 1;
		// In a time trial the player's finish sound plays only when FinishGhostRun reports a new
		// best run.
		if (c == 0 && game->GetGameType() == GAME_TYPE_TIME_TRIAL) play_finish = FinishGhostRun();
		if (play_finish)
		{
			// Each car has its own finish sound, 32 plus the car number; the winner's plays loud
			// and the others at 0.2.
			int sound = 32 + c;
			float v = r.final_position == 0 ? 1.0f : 0.2f;
			game->SoundSetVolume(sound, v - 0.1f);
			game->SoundSetVolume(sound, v);
			game->SoundPlay(sound);
		}
	}

	// The driving test: every lap is judged until one is fast enough.
	if (c == 0 && game->GetGameType() == GAME_TYPE_TIME_TRIAL && test_state == DRIVER_TEST_NOT_PASSED)
	{
		// A lap passes the test when it takes at most 11999 ms, that is, under 12 seconds.
		if (lap_time <= 11999)
		{
			game->SoundSetVolume(32, 0.6f);
			game->SoundSetVolume(32, 0.7f);
			game->SoundPlay(32);
			game->SetDriverTestState(DRIVER_TEST_JUST_PASSED);
			game->ShowInGameMessage(GAME_MESSAGE_TEST_PASSED, 7.0f);
		}
		else
		{
			game->ShowInGameMessage(GAME_MESSAGE_TOO_SLOW, 4.0f);
		}
	}
}

// Finished cars come first, ordered by their final position. Racing cars follow, with more laps
// first, then more lap progress, then the higher car number. For example, two cars on lap 2 with
// progress 120 and 100 are placed in that order.
static bool PositionRecordBefore(const _CarPositionRecord& a, const _CarPositionRecord& b)
{
	if (a.finished && b.finished) return a.final_position < b.final_position;
	if (a.finished != b.finished) return a.finished != 0;
	if (a.lap != b.lap) return a.lap > b.lap;
	if (a.progress != b.progress) return a.progress > b.progress;
	return a.car > b.car;
}

// Cars with no cell, or not yet started (lap -1), are left out: their position field is not
// touched and they take no slot. Every slot from count onward stays -1.
void Car::UpdatePositions()
{
	int n = NumberOfCars();
	int count = 0;
	for (int c = 0; c < n; c++)
	{
		const _CarMotion& m = motion[c];
		const _CarRace& r = race[c];
		if (!m.cell || r.lap < 0) continue;
		int progress = m.cell->lap_progress;
		// Just over the line the car still stands on cells of the lap's end, and the other way round.
		if (progress >= 251 && r.lap_time <= 499) progress = 0;
		if (progress <= 9 && r.lap_time >= 4001) progress = 255;
		_CarPositionRecord& rec = position_records[count++];
		rec.car = c;
		rec.lap = r.lap;
		rec.progress = (unsigned char)progress;
		rec.finished = r.finish_state;
		rec.final_position = r.final_position;
	}
	// The order is total (the car number breaks the last tie), so a plain sort gives the one
	// order; a stable sort would take a buffer from the heap every tick.
	std::sort(position_records, position_records + count, PositionRecordBefore);

	for (int i = 0; i < CAR_MAX_CARS; i++) car_by_position[i] = -1;
	for (int i = 0; i < count; i++)
	{
		race[position_records[i].car].position = i;
		car_by_position[i] = (signed char)position_records[i].car;
	}

	Levels* levels = game->GetLevels();
	for (int i = 0; i < n; i++)
	{
		int c = car_by_position[i];
		if (c < 0)
		{
			position_texts[i][0] = 0;
			colour_by_position[i] = -1;
			continue;
		}
		const char* name = nullptr;
		if (c == 0) name = game->GetDriverName();
		else if (levels) name = levels->GetDriverName(c);
		// Each text reads as "place: name", for example "1: name"; a missing name prints as empty.
		snprintf(position_texts[i], CAR_TEXT_LEN, "%d: %s", i + 1, name ? name : "");
		if (levels) colour_by_position[i] = (signed char)levels->GetCarColour(c);
		else colour_by_position[i] = (signed char)(c == 0 ? game->GetDriverCarColour() : -1);
	}
}

// A cheap check run between full sorts. It walks each pair of neighbouring places and re-ranks all
// the cars when a place has no car, two cars share a place, or the car behind now leads on laps or
// progress. Pairs where either car has no cell, or stands on progress above 245 near the line
// (where progress wraps), are skipped.
void Car::CheckPositionOrder()
{
	int n = NumberOfCars();
	if (n == 1)
	{
		// With one car, only its place 0 has to be ensured.
		if (race[0].position != 0) UpdatePositions();
		return;
	}
	int a = -1, b = -1;
	for (int p = 1; p < n; p++)
	{
		for (int c = 0; c < n; c++)
		{
			if (race[c].position == p - 1) a = c;
		}
		for (int c = 0; c < n; c++)
		{
			if (race[c].position == p) b = c;
		}
		if (a < 0 || b < 0)
		{
			UpdatePositions();
			return;
		}
		const _CarMotion& ma = motion[a];
		const _CarMotion& mb = motion[b];
		if (!ma.cell || !mb.cell || ma.cell->lap_progress > 245 || mb.cell->lap_progress > 245) continue;
		const _CarRace& ra = race[a];
		const _CarRace& rb = race[b];
		if (ra.position == rb.position)
		{
			UpdatePositions();
			return;
		}
		// The car placed behind has overtaken the one placed ahead.
		const _CarRace& behind = ra.position > rb.position ? ra : rb;
		const _CarRace& ahead = ra.position > rb.position ? rb : ra;
		const _CarMotion& mbehind = ra.position > rb.position ? ma : mb;
		const _CarMotion& mahead = ra.position > rb.position ? mb : ma;
		if (behind.lap > ahead.lap ||
		    (behind.lap == ahead.lap && mbehind.cell->lap_progress > mahead.cell->lap_progress))
		{
			UpdatePositions();
			return;
		}
	}
}
