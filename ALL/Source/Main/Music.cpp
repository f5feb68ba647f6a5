// Background music through the engine's music player.
#include "ALL/Source/Main/Music.h"

#include <ctype.h>
#include <string.h>

#include "Engine/ALL/EngBgMusic.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"

// Filled by Pre3dInit, which zeroes it first.
_MusicSong music_songs[MUSIC_NUM_SONGS];

static const char* const m_song_filenames[MUSIC_NUM_SONGS] = { "zephtune_red.mp3" };

Music::Music(Game* game_in)
	: game(game_in), initialised(0), volume(0.0f), fade_direction(0), playing(0), stop_requested(0),
	  stopped_position(0), on(0), fade_target(0.0f), fade_start(0), player(nullptr)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
}

Music::~Music()
{
	DeletePlayer();
}

char Music::MusicOnInSettings()
{
	return resolution.music_on ? 1 : 0;
}

// The table is cleared even with music off, leaving empty filenames. Each title is the filename
// after the last '/', cut at the first '.', with a lowercase first letter raised. Example:
// "zephtune_red.mp3" becomes "Zephtune_red".
void Music::Pre3dInit()
{
	memset(music_songs, 0, sizeof(music_songs));
	if (!MusicOnInSettings()) return;
	for (int i = 0; i < MUSIC_NUM_SONGS; i++)
	{
		_MusicSong& s = music_songs[i];
		EngSafeStrcpy(s.filename, m_song_filenames[i], sizeof(s.filename));
		const char* slash = strrchr(s.filename, '/');
		EngSafeStrcpy(s.title, slash ? slash + 1 : s.filename, sizeof(s.title));
		char* dot = strchr(s.title, '.');
		if (dot) *dot = 0;
		if (s.title[0] >= 'a' && s.title[0] <= 'z') s.title[0] = (char)toupper((unsigned char)s.title[0]);
		EngSafeStrcpy(s.artist, "Unknown", sizeof(s.artist));
	}
}

// Always returns 1. A restart rewinds the song and holds off volume changes in Tick for one
// second.
char Music::Init(char restart)
{
	DebugInfoAlt(ENG_FUNC, "Init");
	if (initialised || !MusicOnInSettings()) return 1;
	if (restart)
	{
		game->current_driver->music_song_position = 0;
		fade_start = program_time_in_ms + 1000;
	}
	initialised = 1;
	SetupStartingSong();
	return 1;
}

void Music::SetupStartingSong()
{
	DebugInfoAlt(ENG_FUNC, "SetStart(START): %d - %d", game->current_driver->music_song_number,
	             game->current_driver->music_song_position);
	game->current_driver->music_song_number = 0;
	DebugInfoAlt(ENG_FUNC, "SetStart(END):   %d - %d", game->current_driver->music_song_number,
	             game->current_driver->music_song_position);
}

void Music::SetNewSongNumOkAndInPlaylist()
{
	game->current_driver->music_song_number = 0;
}

// The saved position is kept in hundredths: 250 is passed on as 2.5. On a failed load the player
// is deleted again and left null.
char Music::CreatePlayer(float player_volume)
{
	DeletePlayer();
	player = new EngBgMusic();
	if (!player->LoadFile(music_songs[0].filename, 1, 1, player_volume))
	{
		DeletePlayer();
		return 0;
	}
	player->SetPlayPosition(game->current_driver->music_song_position / 100.0f);
	return 1;
}

void Music::DeletePlayer()
{
	if (!player) return;
	player->Exit();
	delete player;
	player = nullptr;
}

void Music::TurnOn()
{
	if (!initialised || on) return;
	game->current_driver->music_song_number = 0;
	// Volume is in percent: step 0 gives 30 and step 4 gives 70. The player receives it divided by
	// 100.
	volume = 10.0f * game->current_driver->music_volume_step + 30.0f;
	if (!CreatePlayer(volume / 100.0f)) return;
	DebugInfoAlt(ENG_FUNC, "TURN ON: SET VOL TO %d", (int)volume);
	playing = 1;
	on = 1;
	stop_requested = 0;
	DebugInfoAlt(ENG_FUNC, "MUSIC ON");
}

void Music::TurnOff()
{
	if (!initialised || !on) return;
	// Saves the position before the player goes, so the next TurnOn resumes there.
	if (playing) UpdateCurrentSongPosVar();
	DeletePlayer();
	playing = 0;
	stop_requested = 0;
	on = 0;
	DebugInfoAlt(ENG_FUNC, "MUSIC OFF");
}

void Music::NextSong()
{
	if (!initialised) return;
	DebugInfoAlt(ENG_FUNC, "MUSIC NEXT SONG START [cur:%d]", game->current_driver->music_song_number);
	TurnOff();
	game->current_driver->music_song_number = 0;   // the only song
	game->current_driver->music_song_position = 0;
	TurnOn();
	DebugInfoAlt(ENG_FUNC, "MUSIC NEXT SONG END [cur:%d]", game->current_driver->music_song_number);
}

void Music::ChangeSong(int)
{
	if (!initialised) return;
	DebugInfoAlt(ENG_FUNC, "MUSIC CHANGE SONG START");
	TurnOff();
	game->current_driver->music_song_number = 0;
	game->current_driver->music_song_position = 0;
	TurnOn();
	DebugInfoAlt(ENG_FUNC, "MUSIC NEXT SONG END");
}

void Music::UpdateCurrentSongPosVar()
{
	if (!initialised || !on || !playing || !player) return;
	game->current_driver->music_song_position = (int)(player->GetPlayPosition() * 100.0f);
}

void Music::SetCurrentSongPos(int)
{
	UpdateCurrentSongPosVar();
}

// With a player the volume changes at once. Without one it only records an upward fade to percent,
// which Tick carries out once music is on.
void Music::SetVolume(int percent)
{
	if (player)
	{
		player->SetVolume(percent / 100.0f);
		volume = (float)percent;
		fade_direction = 0;
		DebugInfoAlt(ENG_FUNC, "SET VOL (NO FADE) TO %d", percent);
		return;
	}
	fade_target = (float)percent;
	fade_direction = 1;
	DebugInfoAlt(ENG_FUNC, "SET VOL (FADE) TO %d", percent);
}

// If nothing is playing, a player is started silent so the fade can rise from zero. The direction
// comes from comparing the current volume with the target.
void Music::Fade(int percent)
{
	if (!initialised || !on || !MusicOnInSettings()) return;
	if (!playing)
	{
		if (!player)
		{
			if (!CreatePlayer(0.0f)) return;
		}
		else
		{
			player->SetVolume(0.0f);
		}
		playing = 1;
		DebugInfoAlt(ENG_FUNC, "FADE: starting song as no song on (set vol to 0)");
	}
	DebugInfoAlt(ENG_FUNC, "FADE: set desired to %d", percent);
	fade_target = (float)percent;
	if (volume == fade_target) fade_direction = 0;
	else fade_direction = fade_target > volume ? 1 : -1;
	stop_requested = 0;
}

void Music::TurnOnIfNeededWithFade(int percent)
{
	DebugInfoAlt(ENG_FUNC, "TurnOn...WithFade(%d)", percent);
	if (!initialised) Init(0);
	if (on)
	{
		Fade(percent);
		return;
	}
	SetupStartingSong();
	TurnOn();
	// From the song's start music comes in at full volume at once. From a saved position it starts
	// silent and fades in.
	if (game->current_driver->music_song_position == 0)
	{
		SetVolume(percent);
	}
	else
	{
		SetVolume(0);
		if (game->current_driver->music_song_position > 0) Fade(percent);
	}
}

// A stop is requested on the tick a fade reaches 0 and carried out on the next. The position noted
// then is restored after the player is deleted. Because playing is already 0, TurnOff does not
// overwrite it.
void Music::Tick()
{
	if (!initialised || !on) return;
	if (stop_requested)
	{
		DeletePlayer();
		playing = 0;
		stop_requested = 0;
		game->current_driver->music_song_position = stopped_position;
		DebugInfoAlt(ENG_FUNC, "TICK - Song %d Stopped at %d", game->current_driver->music_song_number, stopped_position);
		TurnOff();
		return;
	}
	if (fade_direction == 0) return;
	if (program_time_in_ms > fade_start)
	{
		// Volume moves 30 points per unit of frame time step: a fade from 0 to 90 takes 3 units.
		volume += fade_direction * 30.0f * game->GetFrameTimeStep();
		if (volume < 0.0f) volume = 0.0f;
		if (volume > 100.0f) volume = 100.0f;
		if (player) player->SetVolume(volume / 100.0f);
	}
	DebugSetMessageText(0, "Vol: %04.4f Desired: %04.4f", (double)volume, (double)fade_target);
	// Once the target is reached or passed, the volume snaps to it exactly.
	if ((fade_direction < 0 && volume <= fade_target) || (fade_direction > 0 && volume >= fade_target))
	{
		fade_direction = 0;
		volume = fade_target;
		if (fade_target == 0.0f && !stop_requested && playing)
		{
			DebugInfoAlt(ENG_FUNC, "TICK - fade=0 => STOP");
			UpdateCurrentSongPosVar();
			stopped_position = game->current_driver->music_song_position;
			stop_requested = 1;
		}
	}
}

// A player running at volume 0 counts as not playing.
char Music::IsPlaying()
{
	return initialised && on && volume > 0.0f && playing;
}

// Saves the song position through TurnOff; Init can start music again afterwards.
void Music::Exit()
{
	if (!initialised) return;
	TurnOff();
	initialised = 0;
}
