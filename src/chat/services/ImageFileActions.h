#pragma once
// What the image views do with a chat picture: save a copy where the user chooses, and add
// it to the user's custom emoji.

#include <cstdint>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Asks where to save a copy of the picture (the dialog named after the picture's type,
// offering "Image" and the local date and time) and copies it there. Answers the error text
// to show: empty on success or when the user cancels, the missing-file text when the
// picture is not on disk, the save-failed text when the copy fails.
Vrel::CStringW SaveImageFileAs(int messageType, const Vrel::CStringW& localPath, HWND owner);

// Adds the picture of a message's file to the user's custom emoji through the app module's
// custom-emoji service: by the file's emoji key when it has one, else by its file on disk.
// False when nothing could be added.
bool AddMessageImageToStickers(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                               int64_t fileIndex);
