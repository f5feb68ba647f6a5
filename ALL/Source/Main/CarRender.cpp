// Drawing the race: the track picture, the cars with their shadows and turning front wheels,
// the ghost car, the bridge over the lower floor, the race texts and the chequered flags.
#include "ALL/Source/Main/Car.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngString.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Graphics.h"
#include "ALL/Source/Main/TrackInfo.h"

// These statics are shared by every Car. The text-box rows of every track are worked out once
// (text_layout_done), the lap and position texts are cached between frames, and the flag animation
// frame carries over from one frame to the next.
EngInt32 Car::text_box_b_centre_x[CAR_NUM_TRACKS];
EngInt32 Car::text_box_b_rows[CAR_NUM_TRACKS][5];
EngInt32 Car::text_box_a_centre_x[CAR_NUM_TRACKS];
EngInt32 Car::text_box_a_rows[CAR_NUM_TRACKS][5];
char Car::text_layout_done = 0;
char Car::lap_text[16];
char Car::position_text[16];
float Car::flag_frame = 0.0f;

// The sprites are placed around the middle of the screen in device units, where a unit across
// is 320 track pixels and a unit down 240: rotations are done in track pixels, this takes a
// rotation there into device units.
static void CarRenderInDeviceUnits(const EngMatrix* rotation, EngMatrix* out)
{
	// The rotation is wrapped between a scale up by 320 by 240 and its inverse. This way an angle
	// turns evenly in track pixels instead of being squashed by the unequal device units.
	EngMatrix to_pixels, to_device;
	to_pixels.SetScaleMatrix(320.0f, 240.0f, 1.0f);
	to_device.SetScaleMatrix(1.0f / 320.0f, 1.0f / 240.0f, 1.0f);
	EngMatrixMultiplyMatrixByMatrix(rotation, &to_pixels, out);
	EngMatrixMultiplyMatrixByMatrix(&to_device, out, out);
}

// Position (track pixels) and heading of a car body; the wheel matrices hang below it.
static void CarRenderBodyMatrix(float x, float y, float dx, float dy, const EngMatrix* heading, EngMatrix* out)
{
	EngMatrix place, turn;
	// Track pixels become device units centred on the screen, with y flipped. For example, (480,
	// 120) gives (0.5, 0.5). dx and dy add a further offset in device units, used for the shadow.
	place.SetTranslateMatrix((x - 320.0f) / 320.0f + dx, (y - 240.0f) / -240.0f + dy, 0.0f);
	CarRenderInDeviceUnits(heading, &turn);
	EngMatrixMultiplyMatrixByMatrix(&place, &turn, out);
}

static void CarRenderWheelMatrix(const EngMatrix* body, const EngMatrix* wheel_translation, const EngMatrix* steering,
                                 EngMatrix* out)
{
	EngMatrix steer;
	CarRenderInDeviceUnits(steering, &steer);
	// The wheel is placed on the body first and then turned by the steering, so it turns about its
	// own mounting point.
	EngMatrixMultiplyMatrixByMatrix(body, wheel_translation, out);
	EngMatrixMultiplyMatrixByMatrix(out, &steer, out);
}

static void CarRenderDraw(EngTexture* texture, const EngMatrix* matrix, char tint, float alpha)
{
	eng_main_device->SetTransformMatrix(matrix);
	// Only fading cars are tinted. Their colour goes back to opaque straight after, because the
	// same textures are drawn for the other cars.
	if (tint) texture->SetColour(1.0f, 1.0f, 1.0f, alpha);
	texture->Draw();
	if (tint) texture->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
}

static Graphics* CarRenderGraphics(GameRaceLink* link, Game** game_out)
{
	// The cast fails when the link is not a Game; with no Game or no device nothing is drawn.
	Game* game = dynamic_cast<Game*>(link);
	if (game_out) *game_out = game;
	if (!game || !eng_main_device) return nullptr;
	return game->graphics;
}

void Car::Render()
{
	Game* g = nullptr;
	Graphics* graphics = CarRenderGraphics(game, &g);
	if (!graphics) return;
	int n = NumberOfCars();

	// Drawing order: the track, then the cars on the lower floor, the bridge part of the picture,
	// the cars on the upper floor, the race texts and last the flags. Each layer covers the one
	// before.
	eng_main_device->SetTransformMatrixIdentity();
	// Scaling the whole track picture is the dearest part of a frame: it is done once and
	// copied after.
	if (!graphics->track_cache.Draw(g ? g->track : 0))
	{
		// The cache had nothing for this track, so the picture is drawn in full and captured for
		// the frames after.
		graphics->track.Draw();
		graphics->track_cache.Capture(g ? g->track : 0);
	}
	const TrackInfo* info = game->GetTrackInfo();
	if (info && info->floors == 2)
	{
		for (int c = 0; c < n; c++)
			if (motion[c].floor == 0) RenderPlayer((char)c);
		// The bridge part of the picture covers the cars below it.
		eng_main_device->SetTransformMatrixIdentity();
		const float* r = track_info_vars.screen_rect;
		const float* t = track_info_vars.tex_coords;
		// The screen rectangle and texture coordinates of track_info_vars pick out the bridge part
		// of the picture.
		graphics->track.PositionRatioed(r[0], r[1], r[2], r[3]);
		eng_main_device->EnableBlendingType(0);
		if (track_info_vars.alpha != 1.0f)
			graphics->track.DrawPartWithColour(t[0], t[1], t[2], t[3], 1.0f, 1.0f, 1.0f, track_info_vars.alpha);
		else
			graphics->track.DrawPart(t[0], t[1], t[2], t[3]);
		graphics->track.SetColour(1.0f, 1.0f, 1.0f, 1.0f);
		eng_main_device->DisableBlending();
		// The texture coordinates and the full 640 by 480 placement are put back, so the next
		// frame's full track draw is whole.
		graphics->track.RestoreTexCoordinates();
		graphics->track.PositionRatioed(0.0f, 0.0f, 640.0f, 480.0f);
		for (int c = 0; c < n; c++)
			if (motion[c].floor != 0) RenderPlayer((char)c);
	}
	else
	{
		for (int c = 0; c < n; c++) RenderPlayer((char)c);
	}

	eng_main_device->SetTransformMatrixIdentity();
	RenderText();

	if (finish_flag_state != 0)
	{
		// Ten flag pictures are cycled: the frame counter grows by the frame rate times 50 and
		// wraps below 10. A negative count falls back to picture 0.
		flag_frame += eng_main_frames_per_second * 50.0f;
		while (flag_frame >= 10.0f) flag_frame -= 10.0f;
		int frame = (int)flag_frame;
		if (frame < 0 || frame > 9) frame = 0;
		EngTexture* flag = &graphics->flags[frame];
		eng_main_device->EnableBlendingType(0);
		// In state 1 the flags fade in through flag_alpha; any other non-zero state draws them
		// opaque.
		if (finish_flag_state == 1) flag->SetColour(1.0f, 1.0f, 1.0f, flag_alpha);
		for (int i = 0; i < 2; i++)
		{
			// Each flag is 30 by 30 pixels, and its stored point is its lower edge. Flipped flags
			// swap the horizontal texture coordinates to draw mirrored.
			flag->PositionRatioed(flag_positions[2 * i], flag_positions[2 * i + 1] - 30.0f, 30.0f, 30.0f);
			if (flag_flip) flag->DrawPart(1.0f, 0.0f, 0.0f, 1.0f);
			else flag->DrawPart(0.0f, 0.0f, 1.0f, 1.0f);
		}
		flag->RestoreTexCoordinates();
		if (finish_flag_state == 1) flag->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
		eng_main_device->DisableBlending();
		eng_main_device->SetTransformMatrixIdentity();
	}
}

// Draws the shadow body and wheels before the car, so the car covers its own shadow. The shadow
// sits a small offset away that grows with car_width. The wheel picture comes from wheel_phase,
// and values outside 0..3 use picture 0. Fading cars are tinted with their fade value. For car 0,
// the ghost is drawn with blending type 12, using car 0's picture and the same wheel picture.
void Car::RenderPlayer(char car)
{
	Game* g = nullptr;
	Graphics* graphics = CarRenderGraphics(game, &g);
	int c = (int)car;
	if (!graphics || c < 0 || c >= CAR_MAX_CARS) return;
	const _CarRace& r = race[c];
	if (r.finish_state == CAR_FINISHED_GONE) return;
	const _CarMotion& m = motion[c];
	char fading = r.finish_state == CAR_FINISHED_FADING;
	float alpha = r.fade;

	// Pushed here and popped at the end, so no car's transform is left behind for the next draw.
	eng_main_device->PushTransformMatrix();
	eng_main_device->EnableBlendingType(0);

	int frame = (int)m.wheel_phase;
	if (frame < 0 || frame > 3) frame = 0;
	float sx = 0.0003f * car_width, sy = -0.0004f * car_width;
	EngMatrix body, shadow_body, left, right, shadow_left, shadow_right;
	CarRenderBodyMatrix(m.x, m.y, 0.0f, 0.0f, &car_matrix[c], &body);
	CarRenderBodyMatrix(m.x, m.y, sx, sy, &car_matrix[c], &shadow_body);
	CarRenderWheelMatrix(&body, &left_wheel_translation, &steering_matrix[c], &left);
	CarRenderWheelMatrix(&body, &right_wheel_translation, &steering_matrix[c], &right);
	CarRenderWheelMatrix(&shadow_body, &left_wheel_translation, &steering_matrix[c], &shadow_left);
	CarRenderWheelMatrix(&shadow_body, &right_wheel_translation, &steering_matrix[c], &shadow_right);

	CarRenderDraw(&graphics->car_shadow, &shadow_body, fading, alpha);
	CarRenderDraw(&graphics->wheel_shadow, &shadow_left, fading, alpha);
	CarRenderDraw(&graphics->wheel_shadow, &shadow_right, fading, alpha);
	CarRenderDraw(&graphics->cars[c][frame], &body, fading, alpha);
	CarRenderDraw(&graphics->wheels[frame], &left, fading, alpha);
	CarRenderDraw(&graphics->wheels[frame], &right, fading, alpha);

	if (c == 0 && game->GetGhost() && ghost.playing && ghost.count > 0)
	{
		eng_main_device->EnableBlendingType(12);
		EngMatrix heading, steering;
		heading.SetRotateZMatrix(ghost.heading);
		steering.SetRotateZMatrix(ghost.steering);
		CarRenderBodyMatrix(ghost.x, ghost.y, 0.0f, 0.0f, &heading, &body);
		CarRenderWheelMatrix(&body, &left_wheel_translation, &steering, &left);
		CarRenderWheelMatrix(&body, &right_wheel_translation, &steering, &right);
		CarRenderDraw(&graphics->cars[0][frame], &body, 0, 1.0f);
		CarRenderDraw(&graphics->wheels[frame], &left, 0, 1.0f);
		CarRenderDraw(&graphics->wheels[frame], &right, 0, 1.0f);
	}

	eng_main_device->PopTransformMatrix();
	eng_main_device->DisableBlending();
}

// Five text rows of a text box given in grid units.
static void CarRenderBoxLayout(const int* box, EngInt32* centre_x, EngInt32* rows)
{
	// Turns a box in grid units into pixels. Rows 0 to 2 sit a third of the height apart around
	// the middle, and rows 3 and 4 at the box's thirds. For example, box (0, 0, 1024, 300) gives
	// y2 = 140, h = 140, middle 70, rows 26, 72, 118, 46 and 95, with centre_x 320.
	int x1 = box[0] * 640 / 1024, y1 = box[1] * 480 / 1024;
	int x2 = box[2] * 640 / 1024, y2 = box[3] * 480 / 1024;
	*centre_x = x1 + (x2 - x1) / 2;
	int h = y2 - y1, c = y1 + h / 2;
	rows[0] = c - h / 3 + 2;
	rows[1] = c + 2;
	rows[2] = c + h / 3 + 2;
	rows[3] = y1 + h / 3;
	rows[4] = y1 + 2 * h / 3 + 2;
}

void Car::RenderText()
{
	Game* g = nullptr;
	CarRenderGraphics(game, &g);
	if (!g) return;
	// The driver's switches: race_texts[0] shows the first three places (races only), [1] the
	// times, [2] the lap and [3] the position (races only). With all four off, or no font yet,
	// nothing is drawn.
	const unsigned char* on = g->current_driver->race_texts;
	if (!on[0] && !on[1] && !on[2] && !on[3]) return;
	EngFont* font = g->GetFont();
	if (!font->IsCreated()) return;

	if (!text_layout_done)
	{
		// The layout of every track is built together, the first time any text is drawn.
		for (int t = 0; t < CAR_NUM_TRACKS; t++)
		{
			const TrackInfo* info = TrackInfoGetRow(t);
			CarRenderBoxLayout(info->text_box_b, &text_box_b_centre_x[t], text_box_b_rows[t]);
			CarRenderBoxLayout(info->text_box_a, &text_box_a_centre_x[t], text_box_a_rows[t]);
		}
		text_layout_done = 1;
	}
	int t = game->GetTrack();
	if (t < 0 || t >= CAR_NUM_TRACKS) t = 0;
	char trial = game->GetGameType() == GAME_TYPE_TIME_TRIAL;
	float ax = (float)text_box_a_centre_x[t], bx = (float)text_box_b_centre_x[t];
	const EngInt32* arow = text_box_a_rows[t];
	const EngInt32* brow = text_box_b_rows[t];
	const _CarRace& player = race[0];
	char finished = player.finish_state != CAR_RACING;

	EngFontPrepareForDrawing(1);
	if (!trial && on[0])
	{
		font->SetScale(0.65f, 1.2f);
		int n = NumberOfCars();
		// At most three places are listed; a place with no car has colour -1 and is skipped.
		for (int p = 0; p < 3 && p < n; p++)
		{
			int colour = colour_by_position[p];
			if (colour < 0 || colour >= CAR_MAX_CARS) continue;
			font->SetColour(colour_table[colour].r, colour_table[colour].g, colour_table[colour].b, 1.0f);
			font->DrawStringAlign(bx, (float)brow[p], 1, 1, position_texts[p], 0);
		}
	}
	font->SetScale(0.95f, 1.3f);
	if (on[2])
	{
		// The lap text is rebuilt only when the lap number changes, and it is cut to 16 bytes.
		if (player.lap != last_lap_shown)
		{
			char text[48];
			if (finished) snprintf(text, sizeof(text), "RACE OVER");
			else if (player.lap >= 0) snprintf(text, sizeof(text), "LAP  %d  / %d", (int)player.lap + 1, (int)laps);
			else snprintf(text, sizeof(text), "LAP - / %d", (int)laps);
			EngSafeStrcpy(lap_text, text, sizeof(lap_text));
			last_lap_shown = player.lap;
		}
		font->SetColour(1.0f, 0.9f, 0.9f, 1.0f);
		// Time trials use the lower rows 3 and 4 of box a; races use rows 0 to 2.
		font->DrawStringAlign(ax, (float)arow[trial ? 3 : 0], 1, 1, lap_text, 0);
	}
	if (on[1])
	{
		font->SetColour(1.0f, 0.4f, 0.4f, 1.0f);
		// The running lap time is hidden before the first crossing of the start line and once the
		// car has finished.
		if (!finished && player.lap >= 0)
			font->DrawStringAlign(ax, (float)arow[trial ? 4 : 1], 1, 1, player.lap_time_text, 0);
		if (trial)
		{
			font->DrawStringAlign(bx, (float)brow[4], 1, 1, player.last_lap_text, 0);
			font->SetColour(1.0f, 0.9f, 0.9f, 1.0f);
			font->DrawStringAlign(bx, (float)brow[3], 1, 1, player.total_text, 0);
		}
	}
	if (on[3] && !trial)
	{
		// Like the lap text, the position text is rebuilt only when the player's place changes.
		if (player.position != last_position_shown)
		{
			char text[48];
			if (player.position >= 0) snprintf(text, sizeof(text), "POS  %d", (int)player.position + 1);
			else snprintf(text, sizeof(text), "POS  -");
			EngSafeStrcpy(position_text, text, sizeof(position_text));
			last_position_shown = player.position;
		}
		font->SetColour(1.0f, 0.9f, 0.9f, 1.0f);
		font->DrawStringAlign(ax, (float)arow[2], 1, 1, position_text, 0);
	}
	EngFontRestoreAfterDrawing();
}
