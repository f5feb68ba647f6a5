// The title pictures shown before the first menu, and the hand-over to the driver screen.
#include "ALL/Source/Main/Game.h"

#include "Multi_Engine/Splash/Splash.h"
#include "ALL/Source/Main/TarvoScreens.h"

void Game::SetupSplash()
{
	SplashSetup("Splash1.jpg", "Splash2.jpg", "Splash3.jpg", "Splash4.jpg", "NormalEffect.bmp", nullptr, nullptr,
	            &font, 1.0f, 1.5f, nullptr, nullptr, AfterIntroCB_Static, this, 0);
}

void Game::StartSplash()
{
	if (!SplashStart()) screens->StartScreen(USERS_SCREEN_ID, -1);
}

void Game::AfterIntroCB()
{
	screens->StartScreen(USERS_SCREEN_ID, -1);
}

void Game::AfterIntroCB_Static(void* game)
{
	if (game) static_cast<Game*>(game)->AfterIntroCB();
}
