// A picture that covers the whole drawing buffer and costs a full pass through the general
// drawing path each frame (a scaled backdrop) is drawn once, kept in a buffer of the window's
// size and put back each frame after with a 1:1 block copy, which software renderers do as a
// plain memory copy.
//
//   if (!cache.Draw(key)) { backdrop.Draw(); cache.Capture(key); }
//
// The kept copy is used only for the same key, at the same buffer size and on the same device;
// the owner calls Invalidate when the picture itself changes and Destroy before the device goes.
#ifndef ENG_SCREEN_CACHE_H
#define ENG_SCREEN_CACHE_H

class EngScreenCache
{
public:
  EngScreenCache();
  ~EngScreenCache();

  // Copies the kept picture of key into the drawing buffer; 0 (nothing drawn) when there is none
  // for this key, size and device, or where block copies can not serve.
  char Draw(int key);
  // Keeps what the drawing buffer now holds as the picture of key; 0 when it can not.
  char Capture(int key);
  // The picture changed: the copy is not used again.
  void Invalidate() { m_valid = 0; }
  // Releases the copy's buffers (while the device that made them is still there).
  void Destroy();
  char IsValid() const { return m_valid; }

private:
  char CanServeDrawBuffer(int* width, int* height);
  char MakeBuffer(int width, int height);

  unsigned int m_framebuffer, m_colour;
  unsigned int m_context_serial;
  int m_width, m_height;
  int m_key;
  char m_valid;
};

#endif
