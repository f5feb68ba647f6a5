// The music player on libmpg123 and a streaming OpenAL source. A feeder thread keeps a few
// buffers queued; every queued buffer remembers where in the song it starts, so the play
// position is the first queued buffer's start plus the source's offset into the queue.
#include "Engine/LNX/EngBgMusic_LNX.h"

#include <AL/al.h>
#include <mpg123.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/ALL/AL/EngALContext.h"
#include "Engine/ALL/EngDebug.h"

namespace
{
// Four buffers of 4096 frames: at 44100 Hz each holds about 93 ms, so about 0.37 s is queued
// ahead, far more than the feeder's 10 ms wake-up.
const int music_buffer_count = 4;
const int music_buffer_frames = 4096;

// Start is the decoder's tell before the buffer was decoded; a looping buffer can run past the
// song's end into its start, which is why CurrentTime wraps the sum.
struct QueuedBuffer
{
  ALuint buffer;
  off_t start;   // song sample where it begins
  int frames;
};
}  // namespace

class EngBgMusicSong_LNX
{
public:
  ~EngBgMusicSong_LNX();
  char Open(const char* path, char loop);
  void Play();
  void Stop();
  void SetVolume(float volume);
  double CurrentTime();
  double Duration() const { return m_rate > 0 ? (double)m_length / (double)m_rate : 0.0; }
  void Seek(double seconds);
  char IsPlaying();

private:
  void FeederLoop();
  // With the lock held.
  void Unqueue();
  void FillFreeBuffers();
  int Decode(std::vector<short>& pcm);
  void Restart();

  mpg123_handle* m_mh = nullptr;
  long m_rate = 0;
  int m_channels = 0;
  off_t m_length = 0;
  char m_loop = 0;
  char m_have_context = 0;
  ALuint m_source = 0;
  ALuint m_buffers[music_buffer_count] = {};
  // Each of the four buffers is either here or in m_queued; Unqueue and Restart move buffers back
  // here, FillFreeBuffers moves them out.
  std::vector<ALuint> m_free;
  // Kept in the same order as the source's queue, so popping the front matches the buffer OpenAL
  // unqueues.
  std::deque<QueuedBuffer> m_queued;
  // Set by Decode when an unlooped song or a read error ends decoding; cleared by Restart and
  // Seek.
  bool m_at_end = false;
  // What the caller asked for, not the source state: the feeder restarts a starved source while it
  // is set and clears it when an unlooped song has drained.
  bool m_want_playing = false;
  bool m_stop = false;
  // Guards the decoder, the source and both buffer lists between the caller's thread and the
  // feeder.
  std::mutex m_lock;
  std::condition_variable m_wake;
  std::thread m_feeder;
};

EngBgMusicSong_LNX::~EngBgMusicSong_LNX()
{
  // The feeder must be gone before its source and buffers are deleted; setting m_stop under the
  // lock and notifying cuts its 10 ms wait short.
  if (m_feeder.joinable())
  {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_stop = true;
    }
    m_wake.notify_all();
    m_feeder.join();
  }
  if (m_source)
  {
    alSourceStop(m_source);
    // Every queued buffer is detached first, since OpenAL will not delete a buffer still queued on
    // a source.
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    alDeleteBuffers(music_buffer_count, m_buffers);
  }
  if (m_mh)
  {
    mpg123_close(m_mh);
    mpg123_delete(m_mh);
  }
  if (m_have_context)
    EngALContextRelease();
}

// Returns 0 at the first failure and leaves what was made for the destructor; the buffers are
// filled before the feeder starts, so playback can begin at once.
char EngBgMusicSong_LNX::Open(const char* path, char loop)
{
  m_loop = loop;
  int error = MPG123_OK;
  m_mh = mpg123_new(nullptr, &error);
  if (!m_mh)
    return 0;
  mpg123_param(m_mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  // Always 16-bit samples, at whatever rate and channel count the file has.
  mpg123_format_none(m_mh);
  const long* rates = nullptr;
  size_t rate_count = 0;
  // Every rate mpg123 supports, mono or stereo, but only signed 16-bit, which maps onto
  // AL_FORMAT_MONO16 or AL_FORMAT_STEREO16.
  mpg123_rates(&rates, &rate_count);
  for (size_t i = 0; i < rate_count; i++)
    mpg123_format(m_mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(m_mh, path) != MPG123_OK)
    return 0;
  int encoding = 0;
  if (mpg123_getformat(m_mh, &m_rate, &m_channels, &encoding) != MPG123_OK || m_rate <= 0 ||
      (m_channels != 1 && m_channels != 2))
    return 0;
  // Narrowing to the file's own format keeps all later buffers in the rate and channel count given
  // to alBufferData.
  mpg123_format_none(m_mh);
  mpg123_format(m_mh, m_rate, m_channels, MPG123_ENC_SIGNED_16);
  mpg123_scan(m_mh);  // an exact length, not an estimate from the first frame
  m_length = mpg123_length(m_mh);
  // A positive length is needed by Seek's clamp to m_length - 1 and keeps Duration meaningful.
  if (m_length <= 0)
    return 0;

  if (!EngALContextAcquire())
    return 0;
  m_have_context = 1;
  // Clears any older error so the check below covers only these two generations.
  alGetError();
  alGenSources(1, &m_source);
  alGenBuffers(music_buffer_count, m_buffers);
  if (alGetError() != AL_NO_ERROR)
    return 0;
  alSourcef(m_source, AL_MIN_GAIN, 0.0f);
  alSourcef(m_source, AL_MAX_GAIN, 1.0f);
  alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);  // music is not placed in the scene
  m_free.assign(m_buffers, m_buffers + music_buffer_count);
  {
    std::lock_guard<std::mutex> hold(m_lock);
    // FillFreeBuffers expects the lock; the feeder does not exist yet, but holding it keeps that
    // rule uniform.
    FillFreeBuffers();
  }
  m_feeder = std::thread(&EngBgMusicSong_LNX::FeederLoop, this);
  return 1;
}

// Fills pcm with up to one buffer and returns whole frames read: for stereo, 4096 frames are 8192
// shorts, mpg123's byte count is halved into shorts, then divided by the channels.
int EngBgMusicSong_LNX::Decode(std::vector<short>& pcm)
{
  size_t wanted = (size_t)music_buffer_frames * (size_t)m_channels;
  pcm.resize(wanted);
  size_t have = 0;
  while (have < wanted && !m_at_end)
  {
    size_t done = 0;
    int result = mpg123_read(m_mh, (unsigned char*)(pcm.data() + have), (wanted - have) * sizeof(short), &done);
    have += done / sizeof(short);
    // Done, or success with no bytes, means the stream ended; MPG123_NEW_FORMAT just reads again,
    // any other code ends the song.
    if (result == MPG123_DONE || (result == MPG123_OK && done == 0))
    {
      if (m_loop && mpg123_seek(m_mh, 0, SEEK_SET) >= 0)
        continue;  // the start follows the end in the same buffer: no gap
      m_at_end = true;
    }
    else if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
      m_at_end = true;
  }
  return (int)(have / (size_t)m_channels);
}

void EngBgMusicSong_LNX::Unqueue()
{
  // AL_BUFFERS_PROCESSED counts buffers fully played; they leave the queue from its front, in
  // queue order.
  ALint processed = 0;
  alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0 && !m_queued.empty())
  {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_source, 1, &buffer);
    m_queued.pop_front();
    m_free.push_back(buffer);
  }
}

void EngBgMusicSong_LNX::FillFreeBuffers()
{
  std::vector<short> pcm;
  while (!m_free.empty() && !m_at_end)
  {
    // A negative tell, an error, is stored as 0 below.
    off_t start = mpg123_tell(m_mh);
    int frames = Decode(pcm);
    // Nothing decoded: the buffer stays free and the loop stops, as m_at_end is now set.
    if (frames <= 0)
      break;
    ALuint buffer = m_free.back();
    m_free.pop_back();
    alBufferData(buffer, m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 (ALsizei)((size_t)frames * (size_t)m_channels * sizeof(short)), (ALsizei)m_rate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    m_queued.push_back({buffer, start < 0 ? 0 : start, frames});
  }
}

void EngBgMusicSong_LNX::FeederLoop()
{
  // The lock is held the whole loop except inside wait_for, which releases it while sleeping.
  std::unique_lock<std::mutex> hold(m_lock);
  while (!m_stop)
  {
    Unqueue();
    FillFreeBuffers();
    ALint state = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    // An underrun stops the source; after the refill above, playing again resumes it. Stop pauses
    // and clears m_want_playing, so the feeder leaves a paused source alone.
    if (m_want_playing && state != AL_PLAYING)
    {
      if (!m_queued.empty())
        alSourcePlay(m_source);  // started late or ran dry: go on
      else if (m_at_end)
        m_want_playing = false;  // a song played once has ended
    }
    m_wake.wait_for(hold, std::chrono::milliseconds(10));
  }
}

void EngBgMusicSong_LNX::Play()
{
  std::lock_guard<std::mutex> hold(m_lock);
  // Only a song that has ended is rewound; a paused one resumes where it stopped.
  if (m_at_end && m_queued.empty())
  {
    mpg123_seek(m_mh, 0, SEEK_SET);  // a song that played to its end starts again
    Restart();
  }
  m_want_playing = true;
  if (!m_queued.empty())
    alSourcePlay(m_source);
}

void EngBgMusicSong_LNX::Stop()
{
  std::lock_guard<std::mutex> hold(m_lock);
  m_want_playing = false;
  // Pausing keeps the queue and offset for the next Play.
  alSourcePause(m_source);
}

void EngBgMusicSong_LNX::SetVolume(float volume)
{
  std::lock_guard<std::mutex> hold(m_lock);
  // The gain limit holds it at 1 at most; OpenAL refuses a negative gain and would keep the old
  // one, so a volume below 0 is silence.
  alSourcef(m_source, AL_GAIN, volume < 0.0f ? 0.0f : volume);
}

char EngBgMusicSong_LNX::IsPlaying()
{
  std::lock_guard<std::mutex> hold(m_lock);
  // Stays 1 through a brief underrun; becomes 0 only once the feeder sees an unlooped song
  // drained.
  return m_want_playing ? 1 : 0;
}

double EngBgMusicSong_LNX::CurrentTime()
{
  std::lock_guard<std::mutex> hold(m_lock);
  // AL_SAMPLE_OFFSET counts from the start of the queue, processed buffers included, so unqueueing
  // first makes it an offset into the front buffer.
  Unqueue();
  if (m_queued.empty())
    return m_at_end ? 0.0 : (double)mpg123_tell(m_mh) / (double)m_rate;
  ALint offset = 0;
  alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
  off_t pos = m_queued.front().start + offset;
  // For a loop: length 1000000, front start 998000 and offset 5000 give 1003000, wrapped to 3000,
  // about 0.068 s at 44100 Hz.
  if (m_length > 0)
    pos %= m_length;
  return (double)pos / (double)m_rate;
}

// Drops the queue and decodes again from the decoder's current place.
void EngBgMusicSong_LNX::Restart()
{
  alSourceStop(m_source);
  // Setting the buffer to 0 on the stopped source unqueues every buffer, so all of them return to
  // m_free; callers hold the lock.
  alSourcei(m_source, AL_BUFFER, 0);
  for (const QueuedBuffer& q : m_queued)
    m_free.push_back(q.buffer);
  m_queued.clear();
  m_at_end = false;
  FillFreeBuffers();
}

void EngBgMusicSong_LNX::Seek(double seconds)
{
  std::lock_guard<std::mutex> hold(m_lock);
  // 2.5 s at 44100 Hz is sample 110250; a time past the end is clamped to the last sample.
  off_t sample = (off_t)(seconds * (double)m_rate);
  if (sample < 0)
    sample = 0;
  if (sample >= m_length)
    sample = m_length - 1;
  mpg123_seek(m_mh, sample, SEEK_SET);
  // Restart stops the source, so play resumes only if it was wanted.
  bool playing = m_want_playing;
  m_at_end = false;
  Restart();
  if (playing && !m_queued.empty())
    alSourcePlay(m_source);
}

// The holder.

EngBgMusic_LNX::EngBgMusic_LNX() : m_song(nullptr) {}

EngBgMusic_LNX::~EngBgMusic_LNX()
{
  Stop();
}

char EngBgMusic_LNX::Load(const char* path, char loop)
{
  // Drops any song already loaded; on failure m_song stays null.
  Stop();
  EngBgMusicSong_LNX* song = new EngBgMusicSong_LNX();
  if (!song->Open(path, loop))
  {
    // The destructor frees whatever Open made before failing.
    delete song;
    DebugErrorAlt(ENG_FUNC, "Could not create player [%s].", path);
    return 0;
  }
  m_song = song;
  return 1;
}

void EngBgMusic_LNX::Play()
{
  if (m_song)
    m_song->Play();
}

void EngBgMusic_LNX::Stop()
{
  // Unlike the song's own Stop, this deletes the song: its feeder ends and Play does nothing until
  // the next Load.
  delete m_song;
  m_song = nullptr;
}

void EngBgMusic_LNX::SetVolume(float volume)
{
  if (m_song)
    m_song->SetVolume(volume);
}

double EngBgMusic_LNX::GetCurrentTime()
{
  return m_song ? m_song->CurrentTime() : 0.0;
}

double EngBgMusic_LNX::GetDuration()
{
  return m_song ? m_song->Duration() : 0.0;
}

void EngBgMusic_LNX::SetCurrentTime(double seconds)
{
  if (m_song)
    m_song->Seek(seconds);
}

char EngBgMusic_LNX::IsPlaying()
{
  return m_song ? m_song->IsPlaying() : 0;
}
