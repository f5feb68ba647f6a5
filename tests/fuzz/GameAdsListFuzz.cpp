// The maker's product list read into the cross-promotion tables, then walked as the screen does.
#include <string.h>

#include <string>

#include "Multi_Engine/GameAds/GameAds.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    int rows = GameAdsParseList(text.c_str());
    FUZZ_CHECK(rows >= 0);
    GameAdsSetupAdsToBeIncluded();
    int shown = GameAdsGetNumAdsIncluded();
    for (int step = 0; step < shown; step++)
    {
        int row = GameAdsGetCurGameAd();
        GameAdsGoToNextAdNum(&row);
        GameAdsSetCurGameAd(row);
        const auto* texts = GameAdsGetCurrentGameAdTexts();
        if (texts) FUZZ_CHECK(strlen(texts->title) < sizeof(texts->title));
    }
    return 0;
}
