#pragma once
// What the upload button of a message being edited with its files hands the page: the page
// offers its upload sources at the button, and what the user picks there joins that edit.
// The sender fills one on its stack and sends it while the send runs.

#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

struct UploadFileRequest {
  Vrel::CStringW sessionId;
  // The edited message the picked files go with.
  Vrel::CStringW messageId;
  // Where the sources are offered, not owned.
  DuiLib::CControlUI* anchor = nullptr;
};
