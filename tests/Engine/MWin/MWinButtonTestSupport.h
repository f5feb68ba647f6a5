// Controls in a window of a toolkit switched on without a graphics device, with the sounds the
// toolkit asked for recorded and a screen controller that counts its calls.
#ifndef MWIN_BUTTON_TEST_SUPPORT_H
#define MWIN_BUTTON_TEST_SUPPORT_H

#include <vector>

#include "Engine/MWin/MWinCollectionController.h"
#include "tests/Engine/MWin/MWinCoreTestSupport.h"

namespace mwin_test
{
// A screen controller that records what its controls report and answers with `result`.
class CountingController : public MWinCollectionController
{
public:
    char CreateCollection(MWin*) override { return 1; }
    void RemoveVars() override {}
    void StartingCB(void*) override {}
    void TickCB() override {}
    void RenderCB(_MWinRenderStage) override {}
    char ButtonsCallback(MWinButton*, _MWinButtonCallbackInfo* info) override
    {
        infos.push_back(*info);
        return result;
    }

    char result = 1;
    std::vector<_MWinButtonCallbackInfo> infos;
};

class ButtonTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        mwin->SetSoundPlayCallback(RecordSound, this);
        window = AddScreen("Screen", "Window", 100, 100, 300, 200);
        ASSERT_NE(window, nullptr);
        layout = mwin->GetLayoutSettings();
        ASSERT_NE(layout, nullptr);
    }

    static void RecordSound(_MWinSoundEvent event, void* user)
    {
        static_cast<ButtonTest*>(user)->sounds.push_back(event);
    }
    int SoundCount(_MWinSoundEvent event) const
    {
        int n = 0;
        for (_MWinSoundEvent e : sounds)
            n += e == event ? 1 : 0;
        return n;
    }

    // A control of the given kind at window coordinates, focused so that it takes input.
    MWinButton* Add(const char* id, _MWinButtonType kind, float x = 10, float y = 10, float w = 120, float h = 20)
    {
        MWinButton* b = window->AddButton(id, kind, "MWIN_TEXBUT_NONE", "", x, y, w, h);
        if (b)
            b->Activate();
        return b;
    }

    // Types a text into a focused control, character by character.
    static void Type(MWinButton* b, const char* text)
    {
        for (const char* p = text; *p; p++)
            b->HandleKeyDownUChar((unsigned char)*p);
    }

    MWinWindow* window = nullptr;
    MWinLayoutSettings* layout = nullptr;
    std::vector<_MWinSoundEvent> sounds;
};
}  // namespace mwin_test

#endif
