// The on-screen keyboard: refused on the desktop; on an emulated tablet it shows its page, takes
// key presses into the caller's buffer and hands the text back with Done.
#include <string>

#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
int done_results = 0;
int key_sounds = 0;

void Done(MWin*, char result, void*)
{
	done_results += result;
}

void CountSounds(_MWinSoundEvent event, void*)
{
	if (event == MWIN_SOUND_KEY)
		key_sounds++;
}

class MWinPopupKeyboardTest : public MWinToolkitTest
{
protected:
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		done_results = key_sounds = 0;
		mw->SetSoundPlayCallback(CountSounds, nullptr);
	}
	void TearDown() override
	{
		EngWhichDeviceSetDesktopMode(nullptr);
		MWinToolkitTest::TearDown();
	}
	void UseTablet()
	{
		EngWhichDeviceSetTabletMode(0, nullptr);
		mw->SetScreenLayout((_EngLayout)4);
	}
	MWinButton* Control(const char* id)
	{
		return mw->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, "MainWin", id, 0);
	}
	void PressKeys(const char* keys)
	{
		for (const char* k = keys; *k; k++)
		{
			std::string id = std::string("KEY_") + *k;
			MWinButton* key = Control(id.c_str());
			ASSERT_NE(key, nullptr) << id;
			ClickOn(key);
		}
	}
};
} // namespace

TEST_F(MWinPopupKeyboardTest, TheDesktopKeepsItsTextField)
{
	char buffer[16] = "";
	EXPECT_EQ(0, mw->PopupGetText_Mobile("Name", nullptr, buffer, 15, Done, nullptr));
	EXPECT_TRUE(LogCheckHas("Not mobile."));
	EXPECT_EQ(0, mw->PopupIsOn());
	EXPECT_EQ(0, mw->PopupRenderFullScreenTextEntryMobile(1));
	// The text-entry popup stays the desktop one.
	ASSERT_EQ(1, mw->PopupGetText("Name", nullptr, buffer, 15, Done, nullptr));
	EXPECT_NE(nullptr, mw->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "TEXTEDIT", 0));
}

TEST_F(MWinPopupKeyboardTest, PlainTextWithFirstLetterCapitalsThenDone)
{
	UseTablet();
	char buffer[13] = "";
	mw->PopupGetTextSetType_Mobile(MWIN_TEXTEDIT_TYPE_TEXT, 0, 1);
	ASSERT_EQ(1, mw->PopupGetText("Driver", "Your name", buffer, 12, Done, nullptr));
	EXPECT_EQ(1, mw->PopupRenderFullScreenTextEntryMobile(1));
	EXPECT_STREQ("Driver", Control("Title")->GetTextP());
	EXPECT_STREQ("Q", Control("KEY_Q")->GetTextP());
	ASSERT_NE(Control("KEY_ "), nullptr);
	EXPECT_STREQ("Space", Control("KEY_ ")->GetTextP());
	EXPECT_EQ(0, Control("KeysBack")->IsShown());

	PressKeys("HI THERE.");
	EXPECT_STREQ("Hi There.", buffer);
	EXPECT_STREQ("Hi There.", Control("Text")->GetTextP());
	EXPECT_STREQ("Q", Control("KEY_Q")->GetTextP());  // after a dot the next letter is a capital
	EXPECT_EQ(9, key_sounds);
	ClickOn(Control("Del"));
	EXPECT_STREQ("Hi There", buffer);
	ClickOn(Control("Shift"));
	PressKeys("S");
	EXPECT_STREQ("Hi ThereS", buffer);
	// Full: further characters change nothing and make no sound; Delete still works.
	PressKeys("ABCDE");
	EXPECT_STREQ("Hi ThereSabc", buffer);
	int sounds = key_sounds;
	PressKeys("X");
	EXPECT_EQ(sounds, key_sounds);
	ClickOn(Control("Done"));
	EXPECT_EQ(1, done_results);
	EXPECT_EQ(0, mw->PopupIsOn());
	EXPECT_EQ(0, mw->PopupRenderFullScreenTextEntryMobile(1));
	EXPECT_STREQ("Hi ThereSabc", buffer);
}

TEST_F(MWinPopupKeyboardTest, NumberPadAndHiddenText)
{
	UseTablet();
	char buffer[9] = "";
	mw->PopupGetTextSetType_Mobile(MWIN_TEXTEDIT_TYPE_NUMBER, 1, 0);
	ASSERT_EQ(1, mw->PopupGetText_Mobile(nullptr, nullptr, buffer, 8, Done, nullptr));
	EXPECT_EQ(0, Control("Shift")->IsShown());
	EXPECT_EQ(0, Control("Title")->IsShown());
	EXPECT_EQ(nullptr, Control("KEY_A"));
	PressKeys("-1.5.-");
	EXPECT_STREQ("-1.5", buffer);
	EXPECT_STREQ("****", Control("Text")->GetTextP());
	mw->PopupTurnOff();
	// A keyboard closed from outside is gone: the next ordinary popup is not drawn as one.
	ASSERT_EQ(1, mw->PopupMessage("Note", "An ordinary popup"));
	EXPECT_EQ(0, mw->PopupRenderFullScreenTextEntryMobile(1));
	mw->PopupTurnOff();
	// Delete on an empty text does nothing, not even the sound.
	mw->PopupGetTextSetType_Mobile(MWIN_TEXTEDIT_TYPE_IP_ADDRESS, 0, 0);
	char ip[16] = "";
	ASSERT_EQ(1, mw->PopupGetText_Mobile(nullptr, nullptr, ip, 15, Done, nullptr));
	EXPECT_EQ(nullptr, Control("KEY_-"));
	key_sounds = 0;
	ClickOn(Control("Del"));
	EXPECT_EQ(0, key_sounds);
	PressKeys("10.0.0.255");
	EXPECT_STREQ("10.0.0.255", ip);
}
