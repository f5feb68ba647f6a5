// The web links of a product: its page and the tell-a-friend page, opened in the player's
// browser. This platform downloads and runs nothing: a product's download is its page.
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"
#include "Multi_Engine/GameAds/GameAdsState.h"
#include "Multi_Engine/Misc/Various.h"

namespace
{
// Appends text percent-encoded as a URL query component (RFC 3986: only the unreserved letters
// stay) at out[*at], bounded by size. 0 when it does not fit.
char AppendEncoded(char* out, size_t size, size_t* at, const char* text)
{
	static const char hex[] = "0123456789ABCDEF";
	for (const unsigned char* c = (const unsigned char*)text; *c; c++)
	{
		char plain = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '-' ||
		             *c == '.' || *c == '_' || *c == '~';
		size_t need = plain ? 1 : 3;
		if (*at + need >= size) return 0;
		if (plain)
			out[(*at)++] = (char)*c;
		else
		{
			out[(*at)++] = '%';
			out[(*at)++] = hex[*c >> 4];
			out[(*at)++] = hex[*c & 15];
		}
	}
	out[*at] = 0;
	return 1;
}

char AppendPlain(char* out, size_t size, size_t* at, const char* text)
{
	size_t length = strlen(text);
	if (*at + length >= size) return 0;
	memcpy(out + *at, text, length + 1);
	*at += length;
	return 1;
}
}  // namespace

char GameAdsSetBufferString()
{
	const _GameAdsRowInfo* info = GameAdsGetRowInfo(GameAdsGetCurGameAd());
	game_ads_buffer[0] = 0;
	if (!info || !info->page[0] || !game_ads.links_path[0])
	{
		DebugErrorAlt(ENG_FUNC, "No page for ad %d", GameAdsGetCurGameAd());
		return 0;
	}
	int written = snprintf(game_ads_buffer, sizeof(game_ads_buffer), "%sm_%s.html", game_ads.links_path, info->page);
	if (written < 0 || written >= (int)sizeof(game_ads_buffer))
	{
		DebugErrorAlt(ENG_FUNC, "Link too long");
		game_ads_buffer[0] = 0;
		return 0;
	}
	return 1;
}

char GameAdsSetTellAFriendString()
{
	const _GameAdsRowInfo* info = GameAdsGetRowInfo(GameAdsGetCurGameAd());
	size_t at = 0;
	char ok = info && AppendPlain(game_ads_buffer, sizeof(game_ads_buffer), &at, VariousGetMakerWebSite()) &&
	          AppendPlain(game_ads_buffer, sizeof(game_ads_buffer), &at, GAME_ADS_TELL_A_FRIEND_PATH "?from_prog=") &&
	          AppendEncoded(game_ads_buffer, sizeof(game_ads_buffer), &at, game_ads.from_prog) &&
	          AppendPlain(game_ads_buffer, sizeof(game_ads_buffer), &at, "&rec=") &&
	          AppendEncoded(game_ads_buffer, sizeof(game_ads_buffer), &at, info->tell_a_friend) &&
	          AppendPlain(game_ads_buffer, sizeof(game_ads_buffer), &at, "&&user_name=") &&
	          AppendEncoded(game_ads_buffer, sizeof(game_ads_buffer), &at, game_ads.user_name);
	if (!ok)
	{
		DebugErrorAlt(ENG_FUNC, "Link too long");
		game_ads_buffer[0] = 0;
	}
	return ok;
}

void GameAdsDownloadCB()
{
	GameAdsHomePageCB();
}

void GameAdsHomePageCB()
{
	if (GameAdsSetBufferString()) GameAdsGoOnline();
}

void GameAdsTellAFriendCB()
{
	if (GameAdsSetTellAFriendString()) GameAdsGoOnline();
}

void GameAdsGoOnline()
{
	// Windowed, the browser opens beside the game; in full screen the game ends first.
	VariousGoOnline(game_ads.mwin, nullptr, game_ads_buffer, 0, 0, 1, game_ads.exit_going_online_if_windowed);
}

void GameAdsShowIOSAppStorePopupCB(MWin* mwin)
{
	if (!mwin)
	{
		DebugErrorAlt(ENG_FUNC, "No mwinp");
		return;
	}
	if (!mwin->IsOn())
	{
		DebugErrorAlt(ENG_FUNC, "MWin is on");
		return;
	}
	if (mwin->PopupIsOn())
	{
		DebugErrorAlt(ENG_FUNC, "Popup is already on");
		return;
	}
	mwin->PopupMessage(GameAdsIsCurrentAdAnIPadApp()
	                       ? "Search the App Store on your iPad for \"Brindlecot\" (one word) to get this game."
	                       : "Search the App Store on your iPhone for \"Brindlecot\" (one word) to get this game.");
}
