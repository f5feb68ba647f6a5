// The text field: typing under the field's type rules, the maximum length, editing keys, starting
// and ending an edit, and the bound variable.
#include <string>

#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Drives a text field set up in SetUp for 20 characters, with a callback that stores each report's
// textedit_result in results, which is emptied per test. StartEditing begins an edit with Enter
// and checks that the field is editing, so every typing test starts from the same state; Text
// reads the field's current text. Several tests clear sounds after starting, so that the start's
// click is not counted with the key sounds.
std::vector<signed char> results;
void RecordResult(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
    results.push_back(info->textedit_result);
}

class MWinButtonTextEditTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        results.clear();
        field = Add("Field", MWIN_BUTTON_TYPE_TEXTEDIT);
        ASSERT_NE(field, nullptr);
        field->TextEditSetup(20);
        field->SetCallback(RecordResult, 0, 0, 1);
    }
    // Starts an edit the way Enter does.
    void StartEditing()
    {
        ASSERT_EQ(field->HandleKeyDown(ENG_KEY_RETURN), 1);
        ASSERT_EQ(field->IsTextBeingEditing(), 1);
    }
    std::string Text() { return field->TextEditGetText(); }

    MWinButton* field = nullptr;
};

TEST_F(MWinButtonTextEditTest, NumberFieldKeepsOneSignInFrontAndOneDot)
{
    field->TextEditSetType(MWIN_TEXTEDIT_TYPE_NUMBER);
    StartEditing();
    sounds.clear();
    // A minus is taken only as the first character, and a dot only once.
    EXPECT_EQ(field->HandleKeyDownUChar('-'), 1);
    EXPECT_EQ(field->HandleKeyDownUChar('1'), 1);
    EXPECT_EQ(field->HandleKeyDownUChar('.'), 1);
    EXPECT_EQ(field->HandleKeyDownUChar('5'), 1);
    EXPECT_EQ(field->HandleKeyDownUChar('.'), 0);
    EXPECT_EQ(field->HandleKeyDownUChar('-'), 0);
    EXPECT_EQ(field->HandleKeyDownUChar('x'), 0);
    EXPECT_EQ(Text(), "-1.5");
    EXPECT_EQ(SoundCount(MWIN_SOUND_KEY), 7);  // refused characters sound too
}

TEST_F(MWinButtonTextEditTest, AddressFieldRules)
{
    struct Case
    {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"1234", "123"},          // at most three digits in a group
        {"1.2.3.4", "1.2.3.4"},   // four one-digit groups
        {".1", "1"},              // no dot first
        {"1..2", "1.2"},          // no dot after a dot
        {"12a.3", "12.3"},        // digits and dots only
        {"255.255.0.1", "255.255.0.1"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty address, since ending with Escape keeps what was typed.
        field->TextEditSetIpAddress("");
        StartEditing();
        Type(field, c.typed);
        EXPECT_EQ(Text(), c.kept) << c.typed;
        field->HandleKeyDown(ENG_KEY_ESCAPE);
    }
}

TEST_F(MWinButtonTextEditTest, EmailFieldRefusesSpacesAndTextFieldTakesThem)
{
    field->TextEditSetEmail("", 30);
    StartEditing();
    Type(field, "a b@c");
    // The space is refused in an email field.
    EXPECT_EQ(Text(), "ab@c");
    field->HandleKeyDown(ENG_KEY_ESCAPE);
    field->TextEditSetType(MWIN_TEXTEDIT_TYPE_TEXT);
    // Switching the type leaves the old text, so it is emptied first.
    field->TextEditSetText("");
    StartEditing();
    Type(field, "a b");
    EXPECT_EQ(Text(), "a b");
}

TEST_F(MWinButtonTextEditTest, FullFieldRefusesTheNextCharacterWithTheKeySound)
{
    field->TextEditSetLength(5);
    StartEditing();
    Type(field, "abcde");
    sounds.clear();
    // A full field still reports the key as handled (1), unlike a refused character in a number
    // field (0), and plays one key sound.
    EXPECT_EQ(field->HandleKeyDownUChar('f'), 1);
    EXPECT_EQ(Text(), "abcde");
    EXPECT_EQ(SoundCount(MWIN_SOUND_KEY), 1);
}

TEST_F(MWinButtonTextEditTest, EditingKeysMoveTheCaretAndRemoveCharacters)
{
    StartEditing();
    Type(field, "abc");
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_DELETE), 1);  // forward delete at the end: nothing
    EXPECT_EQ(Text(), "abc");
    field->HandleKeyDown(ENG_KEY_HOME);
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_BACKSPACE), 1);  // backspace at the start: nothing
    EXPECT_EQ(Text(), "abc");
    field->HandleKeyDown(ENG_KEY_DELETE);
    EXPECT_EQ(Text(), "bc");
    field->HandleKeyDown(ENG_KEY_RIGHT);
    // After Home, Delete and Right the caret sits between b and c.
    field->HandleKeyDownUChar('X');
    EXPECT_EQ(Text(), "bXc");
    field->HandleKeyDown(ENG_KEY_END);
    field->HandleKeyDown(ENG_KEY_BACKSPACE);
    EXPECT_EQ(Text(), "bX");
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_UP), 1);  // kept so the focus stays
    // Page Up and Tab are left to the caller (0).
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_PAGE_UP), 0);
    EXPECT_EQ(field->HandleKeyDownUChar('\t'), 0);
}

TEST_F(MWinButtonTextEditTest, EnterStartsAndAcceptsAndEscapeCancelsKeepingTheText)
{
    EXPECT_EQ(field->HandleKeyDownUChar('a'), 0);  // not editing yet
    StartEditing();
    // Starting an edit plays a click.
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 1);
    Type(field, "Kim");
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_RETURN), 1);
    EXPECT_EQ(field->IsTextBeingEditing(), 0);
    EXPECT_STREQ(field->GetTextP(), "Kim");
    ASSERT_EQ(results.size(), 1u);
    // Accepting with Enter reports 1 and plays a second click.
    EXPECT_EQ(results[0], 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 2);

    StartEditing();
    // Typing carries on after the kept text, so bo follows Kim.
    Type(field, "bo");
    EXPECT_EQ(field->HandleKeyDown(ENG_KEY_ESCAPE), 1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], 0);
    EXPECT_STREQ(field->GetTextP(), "Kimbo");  // a cancel keeps what was typed
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 3);  // the start only: no sound on a cancel
}

TEST_F(MWinButtonTextEditTest, PerKeyCallbackReportsEveryChange)
{
    field->TextEditCallCallbackForEachKeyPress();
    StartEditing();
    Type(field, "ab");
    field->HandleKeyDown(ENG_KEY_BACKSPACE);
    ASSERT_EQ(results.size(), 3u);
    // Each change, two characters and one backspace, reports -1 while the edit goes on.
    EXPECT_EQ(results[0], -1);
    EXPECT_EQ(results[2], -1);
}

TEST_F(MWinButtonTextEditTest, BoundNumberTakesItsLengthAndIsWrittenWhenEditingEnds)
{
    int v = 42;
    field->TextEditRegisterIntVariable(&v, 4);
    // A length of 4 leaves room for 3 digits, so 42 followed by 12345 keeps only 421.
    EXPECT_EQ(field->TextEditGetMaxLength(), 3);
    EXPECT_STREQ(field->GetTextP(), "42");
    StartEditing();
    Type(field, "12345");
    EXPECT_EQ(Text(), "421");
    field->HandleKeyDown(ENG_KEY_ESCAPE);  // a cancel writes the variable as well
    EXPECT_EQ(v, 421);
    EXPECT_EQ(field->TextEditGetNumber(), 421);
}

TEST_F(MWinButtonTextEditTest, BoundStringIsWrittenWhole)
{
    char name[8] = "Ann";
    field->TextEditRegisterStringVariable(name, sizeof(name));
    // An 8-byte buffer holds 7 characters and the terminator.
    EXPECT_EQ(field->TextEditGetMaxLength(), 7);
    StartEditing();
    Type(field, "abelle!!");
    field->HandleKeyDown(ENG_KEY_RETURN);
    // Typing stops at 7 characters, so Ann followed by abelle!! gives Annabel.
    EXPECT_STREQ(name, "Annabel");
}

TEST_F(MWinButtonTextEditTest, CopyingOutNeedsRoomForTheWholeField)
{
    field->TextEditSetText("Hello");
    char small[10] = "junk";
    // The field was set up for 20 characters, so a 10-byte buffer is refused even though Hello
    // fits, and the buffer is emptied.
    EXPECT_EQ(field->TextEditGetText2(small, sizeof(small)), 0);
    EXPECT_STREQ(small, "");
    char big[32];
    EXPECT_EQ(field->TextEditGetText2(big, sizeof(big)), 1);
    EXPECT_STREQ(big, "Hello");
}

TEST_F(MWinButtonTextEditTest, LengthsOfFiveHundredTwelveAndMoreAreCapped)
{
    field->TextEditSetLength(600);
    EXPECT_TRUE(LogContains("Length too long: 600"));
    // 600 is logged and capped at 511.
    EXPECT_EQ(field->TextEditGetMaxLength(), 511);
}

TEST_F(MWinButtonTextEditTest, SetTextCutsToTheMaximumLength)
{
    field->TextEditSetLength(4);
    // Text set from code is cut to the length of 4.
    field->TextEditSetText("abcdefgh");
    EXPECT_STREQ(field->GetTextP(), "abcd");
}

TEST_F(MWinButtonTextEditTest, LosingTheFocusEndsTheEditAsACancel)
{
    StartEditing();
    Type(field, "x");
    // Losing the focus ends the edit with result 0, as Escape does.
    field->Deactivate();
    EXPECT_EQ(field->IsTextBeingEditing(), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(field->IsActive(), 0);
}
}  // namespace

// A field takes only what its font draws (here, without a font, the printable ASCII characters):
// the text typed is the text seen. A refused character sounds like one a full field refuses.
TEST_F(MWinButtonTextEditTest, CharactersTheFontCannotDrawAreRefusedWithTheKeySound)
{
    StartEditing();
    sounds.clear();
    // The two bytes outside printable ASCII are dropped and the six others kept, while all eight
    // typed characters make a key sound.
    Type(field, "Zo\xe9 M\xfcll");
    EXPECT_EQ(Text(), "Zo Mll");
    EXPECT_EQ(SoundCount(MWIN_SOUND_KEY), 8);
    // 0x7f, 0xa0, 0xff and 1 all lie outside printable ASCII, and each returns 0.
    for (unsigned char c : { (unsigned char)0x7f, (unsigned char)0xa0, (unsigned char)0xff, (unsigned char)1 })
        EXPECT_EQ(field->HandleKeyDownUChar(c), 0) << (int)c;
    EXPECT_EQ(Text(), "Zo Mll");
}
