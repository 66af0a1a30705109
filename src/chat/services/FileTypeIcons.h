#pragma once
// The file-type icons of the chat views: a lower-case extension with its leading dot maps to
// one of twelve icon images (numbered 0 to 11); every other extension, and every number of
// 12 or more, means the generic image. The file cards of the lists and the compose box's
// attachment tiles read the same table, so a type looks the same wherever a file is shown.

#include <span>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct FileTypeIconRow {
  const WCHAR* extension;
  int icon;
};

// The 66 extensions of the table, in image order.
std::span<const FileTypeIconRow> FileTypeIconRows();
// The image of an icon number; the generic image for a number outside 0 to 11.
const WCHAR* FileTypeIconImage(int icon);
// The icon number of a file name: its last extension (from the last dot), lower-cased and
// looked up exactly; the generic image's number 0 for a name without a dot or an unknown
// extension.
int FileTypeIconForName(const WCHAR* fileName);
// The image attribute text of a file icon control that shows `image`.
void FormatFileIconMarkup(Vrel::CStringW& markup, const WCHAR* image);
