#pragma once
// Playing a short sound: a wave resource of a module (type "WAVE"), a file or a system alias.
// The stand-in has no audio device: it checks that the sound exists and is a RIFF wave, and
// records what was played for tests (testing/Sound.h).

#include "win32/WinTypes.h"

#define SND_SYNC 0x00000000
#define SND_ASYNC 0x00000001
#define SND_NODEFAULT 0x00000002
#define SND_MEMORY 0x00000004
#define SND_LOOP 0x00000008
#define SND_NOSTOP 0x00000010
#define SND_NOWAIT 0x00002000
#define SND_ALIAS 0x00010000
#define SND_ALIAS_ID 0x00110000
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004
#define SND_PURGE 0x00000040
#define SND_APPLICATION 0x00000080
#define SND_SYSTEM 0x00200000

// pszSound null stops what is playing and succeeds. With SND_RESOURCE, pszSound names a
// "WAVE" resource of hmod (an id through MAKEINTRESOURCEW, or a name). FALSE when the sound
// is missing or is not a wave; without SND_NODEFAULT the system's default sound plays then.
BOOL PlaySoundW(LPCWSTR pszSound, HMODULE hmod, DWORD fdwSound);
