#pragma once
// The base of the compose box's attachment tiles: what a tile knows of its file (where it
// is, what it is called, the message it may come from) and the keys every tile shares.

#include "chat/input/IInputFileNotifyHandler.h"
#include "duilib/ListUI.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The kinds a tile shows.
enum InputItemKind : int {
  kInputItemJpeg = 1,
  kInputItemPng = 2,
  kInputItemGif = 3,
  kInputItemFile = 5,
  kInputItemInlinePicture = 8,
};

// A byte count as a tile shows it: "0 byte", "%d bytes", then KB, MB and GB with two
// decimals, each step a division by 1024 in single precision.
Vrel::CStringW FormatFileSize(UINT size);

class CInputItemBase : public DuiLib::CListContainerElementUI {
 public:
  CInputItemBase() = default;

  virtual void SetDisplayName(const Vrel::CStringW& name) { m_displayName = name; }
  virtual SIZE GetImageSize() { return {0, 0}; }
  // The size of the file at the local path when it opens for reading; kept otherwise.
  virtual void UpdateFileSize();

  UINT GetControlFlags() const override;
  void DoEvent(DuiLib::TEventUI& event) override;

  void SetSink(IFileInputItemSink* sink) { m_pSink = sink; }
  void SetFileHelper(IInputFileNotifyHandler* helper) { m_pFileHelper = helper; }
  void SetSessionId(const Vrel::CStringW& id) { m_sessionId = id; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  const Vrel::CStringW& GetMessageId() const { return m_messageId; }
  void SetLocalPath(const Vrel::CStringW& path) { m_localPath = path; }
  const Vrel::CStringW& GetLocalPath() const { return m_localPath; }
  const Vrel::CStringW& GetDisplayName() const { return m_displayName; }
  void SetFileId(const Vrel::CStringW& id) { m_fileId = id; }
  const Vrel::CStringW& GetFileId() const { return m_fileId; }
  void SetFlagA(int flag) { m_flagA = flag; }
  int GetFlagA() const { return m_flagA; }
  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  void SetOwnerList(DuiLib::CControlUI* list) { m_pOwnerList = list; }
  DuiLib::CControlUI* GetOwnerList() const { return m_pOwnerList; }
  UINT GetSize() const { return m_size; }
  void SetFileIndex(int index) { m_fileIndex = index; }
  int GetFileIndex() const { return m_fileIndex; }
  void SetFlagB(int flag) { m_flagB = flag; }

 private:
  friend class InputItemBaseTestApi;

  int GetFlagB() const { return m_flagB; }

 protected:
  // The arrow keys move between the tiles: the list takes the focus and the key.
  bool PassArrowKeyToList(DuiLib::TEventUI& event);
  // The user closed the tile: the list takes the focus, then the sink removes the tile.
  void ReportRemoved();
  // Keeps the action bar's fixed size and puts it 8 below the main area's top and `right`
  // left of its right edge (logical pixels).
  void PlaceActionBarIn(DuiLib::CControlUI* bar, DuiLib::CControlUI* main, int right);
  // The file-name part of the local path.
  Vrel::CStringW FileNameOfPath() const;

  IFileInputItemSink* m_pSink = nullptr;
  IInputFileNotifyHandler* m_pFileHelper = nullptr;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  Vrel::CStringW m_localPath;
  Vrel::CStringW m_displayName;
  Vrel::CStringW m_fileId;
  int m_flagA = 1;
  int m_kind = 0;
  DuiLib::CControlUI* m_pOwnerList = nullptr;
  UINT m_size = 0;
  int m_fileIndex = 0;
  int m_flagB = 1;
};
