// PlaySoundW without an audio device: the sound is looked up and checked as Windows does
// before playing, and what would have been heard is recorded.

#include <cstring>
#include <mutex>

#include "testing/Sound.h"
#include "win32/WinRes.h"
#include "win32/WinSound.h"

namespace {

std::mutex gMutex;
std::vector<pt::testing::PlayedSound> gPlayed;

void Record(pt::testing::PlayedSound sound) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPlayed.push_back(std::move(sound));
}

// A RIFF file whose form is WAVE; the chunks inside are the device's business.
bool IsWave(const void* data, DWORD size) {
  if (!data || size < 12) return false;
  const char* p = static_cast<const char*>(data);
  return std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0;
}

bool HasFlags(DWORD flags, DWORD want) { return (flags & want) == want; }

}  // namespace

BOOL PlaySoundW(LPCWSTR pszSound, HMODULE hmod, DWORD fdwSound) {
  if (!pszSound) return TRUE;  // stops the sound playing; there is none to stop
  pt::testing::PlayedSound sound;
  sound.flags = fdwSound;
  bool found = false;
  if (HasFlags(fdwSound, SND_RESOURCE)) {
    sound.module = hmod;
    if (IS_INTRESOURCE(pszSound))
      sound.resourceId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszSound));
    else sound.name = pszSound;
    HRSRC info = FindResourceW(hmod, pszSound, u"WAVE");
    HGLOBAL data = info ? LoadResource(hmod, info) : nullptr;
    DWORD size = info ? SizeofResource(hmod, info) : 0;
    found = data && IsWave(LockResource(data), size);
    sound.bytes = size;
  } else if (fdwSound & SND_MEMORY) {
    // The caller's bytes: a RIFF header tells its size.
    const auto* p = reinterpret_cast<const unsigned char*>(pszSound);
    DWORD size = p ? 8u + (p[4] | p[5] << 8 | p[6] << 16 | static_cast<DWORD>(p[7]) << 24) : 0;
    found = IsWave(p, size);
    sound.bytes = size;
  } else if (fdwSound & SND_ALIAS) {
    // The system's event sounds always exist.
    sound.name = pszSound;
    found = *pszSound != 0;
  }
  // Files are not played: there is no sound device to read them for.
  if (found) {
    Record(std::move(sound));
    return TRUE;
  }
  if (fdwSound & SND_NODEFAULT) return FALSE;
  pt::testing::PlayedSound fallback;
  fallback.name = u"SystemDefault";
  fallback.flags = fdwSound;
  Record(std::move(fallback));
  return TRUE;
}

namespace pt::testing {

std::vector<PlayedSound> PlayedSounds() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gPlayed;
}

void ClearPlayedSounds() {
  std::lock_guard<std::mutex> lock(gMutex);
  gPlayed.clear();
}

}  // namespace pt::testing
