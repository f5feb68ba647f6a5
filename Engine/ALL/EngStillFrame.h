// A frame that mostly stands still (a menu) put back whole from a copy while it would come out
// as before. Each frame a signature pass (EngDrawSignature.h) runs the drawing without drawing;
// when its signature is the kept copy's, the copy is put back, otherwise the frame is drawn. A
// frame drawn alike twice in a row is kept, so a screen that moves every frame costs only the
// pass and never a copy.
#ifndef ENG_STILL_FRAME_H
#define ENG_STILL_FRAME_H

#include <stdint.h>

#include "Engine/ALL/EngScreenCache.h"

class EngStillFrame
{
public:
  // Draws the frame through draw(user), or puts back the kept copy of it.
  void Render(void (*draw)(void* user), void* user);
  // Releases the copy (while the device that made it is still there).
  void Destroy();
  char IsKept() const { return m_cache.IsValid(); }
  // Frames put back from the copy so far.
  long Reused() const { return m_reused; }

private:
  EngScreenCache m_cache;
  uint64_t m_kept = 0;         // signature of the kept copy
  uint64_t m_last = 0;         // signature of the frame before
  char m_last_known = 0;
  long m_reused = 0;
};

#endif
