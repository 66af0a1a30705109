#pragma once
// Toast images as files on disk: both notifiers show a logo from a file path. A resource
// image is written once under the user's data folder, named by the digest of its bytes, and
// its path is remembered for the rest of the process.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The file of an image resource (type "TKIMGRES"); false when it cannot be had.
bool GetResourceImageFile(const Vrel::CStringW& resourceName, Vrel::CStringW& path);
// The file name of image bytes: their digest as lower-case hexadecimal; false without one.
bool GetAvatarFileName(const void* data, size_t length, Vrel::CStringW& name);
// "<data folder>\<JID>\NotificationAvatar\"; false without a signed-in user, or for a JID
// that would leave that folder.
bool GetNotificationAvatarFolder(Vrel::CStringW& folder);
// Whether the system's apps use the light theme; false before Windows 10 or when unknown.
bool IsSystemLightTheme();
// Forgets the remembered files (a new module start may have another user).
void ClearToastImageCache();
