#pragma once
// What the image views do with a chat picture: save a copy where the user chooses, and add
// it to the user's custom emoji.

#include <cstdint>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Asks where to save a copy of the picture (the filter and default extension chosen by the
// picture's kind, the name "Image" and the local date and time) and copies it there.
// Answers the error text to show: empty on success, on a cancel, for an owner that is no
// window and when no path is known; the missing-file text when the picture is not on disk,
// the save-failed text when the copy fails. A chosen path too long for the dialog shows
// the path-too-long tip on the main window instead.
Vrel::CStringW SaveImageAs(int imageKind, Vrel::CStringW sourcePath, HWND owner);

// Adds the picture of a message's file to the user's custom emoji through the app module's
// custom-emoji service: by the file's emoji key when it has one, else by its file on disk.
// False when nothing could be added.
bool AddMessageImageToStickers(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                               int64_t fileIndex);
