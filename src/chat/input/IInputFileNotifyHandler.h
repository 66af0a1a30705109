#pragma once
// What the compose box's attachment tiles ask outside themselves: the input-file helper
// (data of a file that belongs to an existing message, file-type icons, the picture
// preview) and the compose-box logic that removes a tile the user closed.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CInputItemBase;
namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib

class IInputFileNotifyHandler {
 public:
  // The number the backend gives the item's file of its message (its size in bytes); 0
  // when anything on the way is missing.
  virtual UINT QueryMessageFile(CInputItemBase* item) = 0;
  // The local path of the item's file by its file id; empty when there is none.
  virtual Vrel::CStringW& QueryFileText(Vrel::CStringW& text, CInputItemBase* item) = 0;
  // The picture preview above the anchor (logical screen pixels) for the owner's window.
  virtual void ShowImagePreview(const Vrel::CStringW& path, POINT anchor,
                                DuiLib::CPaintManagerUI* owner, int value) = 0;
  virtual void HideImagePreview() = 0;
  virtual bool IsImagePreviewVisible() = 0;
  // The image attribute text of the icon that fits the file name's extension.
  virtual Vrel::CStringW& GetFileIconImage(Vrel::CStringW& markup, const WCHAR* fileName) = 0;

 protected:
  ~IInputFileNotifyHandler() = default;
};

class IFileInputItemSink {
 public:
  // The user closed the tile of this path in the list; the tile may be gone afterwards.
  virtual void OnRemoveInputItem(DuiLib::CControlUI* list, const Vrel::CStringW& path) = 0;

 protected:
  ~IFileInputItemSink() = default;
};
