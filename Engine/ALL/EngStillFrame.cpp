/*
 * Runs the caller's drawing once as a signature pass and puts back the kept copy when the
 * signatures match; otherwise it draws for real and captures the frame once two frames in a row
 * share a signature.
 */
#include "Engine/ALL/EngStillFrame.h"

#include "Engine/ALL/EngDrawSignature.h"

namespace
{
const int kStillFrameKey = 1;
}

void EngStillFrame::Render(void (*draw)(void* user), void* user)
{
  uint64_t signature = 0;
  EngDrawSignatureBegin();
  draw(user);
  const char known = EngDrawSignatureEnd(&signature);
  if (known && m_cache.IsValid() && signature == m_kept && m_cache.Draw(kStillFrameKey))
  {
    m_reused++;
    m_last = signature;
    m_last_known = 1;
    return;
  }
  draw(user);
  if (known && m_last_known && signature == m_last)
  {
    if (m_cache.Capture(kStillFrameKey))
      m_kept = signature;
  }
  m_last = signature;
  m_last_known = known;
}

void EngStillFrame::Destroy()
{
  m_cache.Destroy();
  m_last_known = 0;
}
