// The version check's reply, judged and cut at its download tag as the check does after reading.
#include <string.h>

#include "Multi_Engine/Updater/UpdaterState.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    // The reader stops at a full buffer and ends the text.
    size_t n = size < UPDATER_REPLY_SIZE - 1 ? size : UPDATER_REPLY_SIZE - 1;
    memcpy(updater_reply, data, n);
    updater_reply[n] = 0;
    if (UpdaterTakeReply()) {
        const char* link = UpdaterGetDownloadLink();
        FUZZ_CHECK(link && strlen(link) < UPDATER_LINK_SIZE);
        FUZZ_CHECK(strlen(UpdaterGetReplyText()) < UPDATER_REPLY_SIZE);
        volatile bool out_of_date = strstr(updater_reply, UPDATER_OUT_OF_DATE_TEXT) != nullptr;
        (void)out_of_date;
    }
    return 0;
}
