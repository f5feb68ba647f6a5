// The one OpenAL context that sound effects and music share. Each user takes it and gives it
// back; the device, its context and ALUT are started by the first and shut down after the last.
#ifndef ENG_AL_CONTEXT_H
#define ENG_AL_CONTEXT_H

// 1 when the context is there (started now or before); 0 when no audio device can be opened.
char EngALContextAcquire();
void EngALContextRelease();
char EngALContextExists();

#endif
