// The compose box's attachments: files and pictures wait as tiles under the box until the
// next message takes them. Adding checks the list's room, duplicates, the kind of file and
// what the file itself allows, with a warning tip for each refusal; sending checks every
// local file again, because it may have gone or changed since it was attached.

#include <map>
#include <set>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputFileHelper.h"
#include "chat/input/InputFileItem.h"
#include "chat/input/InputImageItem.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/ImageFormat.h"
#include "win32/Win32.h"

namespace {

constexpr LONGLONG kBytesPerMiB = 1048576;
// A stored tile size is 32 bits: a file this large never matches it.
constexpr LONGLONG kStoredSizeLimit = 0x100000000LL;

// The attachment masks of a draft's styles; the last two are pictures shown inline.
constexpr int64_t kAttachmentMasks[] = {0x2000000, 0x800000, 0x100000, 0x1000000};
constexpr int64_t kInlinePictureMasks[] = {0x20800000, 0x20100000};

struct Warning {
  UINT text;
  int kind;
  int timeoutMs;
  bool option;
};
constexpr Warning kWarnListFull{chat_res::kStringAttachmentsFull, 1, 0, false};
constexpr Warning kWarnAttached{chat_res::kStringAlreadyAttached, 1, 5000, false};
constexpr Warning kWarnGone{chat_res::kStringFileGone, 1, 5000, true};
constexpr Warning kWarnFileType{chat_res::kStringFileTypeRefused, 2, 3000, false};
constexpr Warning kWarnPictureType{chat_res::kStringTypeNotSent, 2, 3000, false};
constexpr Warning kWarnUnopenable{chat_res::kStringFileUnopenable, 2, 0, true};
constexpr Warning kWarnTooLarge{chat_res::kStringFileTooLarge, 2, 5000, true};
constexpr Warning kWarnEmpty{chat_res::kStringFileEmpty, 1, 0, false};
constexpr int kSendCheckKind = 2;
constexpr int kSendCheckTimeoutMs = 10000;

// Why the check before sending took a tile away, and the text each reason shows.
enum SendProblem {
  kSendOk = 0,
  kSendUnopenable = 1,
  kSendGone = 2,
  kSendRefused = 3,
  kSendEmpty = 4,
  kSendTooLarge = 5,
  kSendChanged = 6,
};
constexpr UINT kSendProblemTexts[] = {0,
                                      chat_res::kStringFileUnopenable,
                                      chat_res::kStringFileGone,
                                      chat_res::kStringFileTypeRefused,
                                      chat_res::kStringFileEmpty,
                                      chat_res::kStringFileTooLarge,
                                      chat_res::kStringFileChanged};

void ShowWarning(const Vrel::CStringW& text, int kind, int timeoutMs, bool option) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowTipOnMainFrame(text, kind, timeoutMs, Vrel::CString(), 0, nullptr,
                                  Vrel::CString(), false, 0, option);
}

void ShowWarning(const Warning& warning, const Vrel::CStringW& text) {
  ShowWarning(text, warning.kind, warning.timeoutMs, warning.option);
}

// The name a warning shows for the path's file.
Vrel::CStringW WarningName(const Vrel::CStringW& path) {
  return ShortenedFileName(LastPathComponent(path));
}

// The messenger's limit is in MiB; the tip shows that number.
Vrel::CStringW TooLargeText(const Vrel::CStringW& name, LONGLONG limitMiB) {
  return module_res::Formatted(chat_res::kStringFileTooLarge, name, limitMiB);
}

bool FileExists(const Vrel::CStringW& path) {
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The file's whole size when it opens for reading.
bool ReadFileSize(const Vrel::CStringW& path, LONGLONG& size) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER read{};
  const bool ok = ::GetFileSizeEx(file, &read) != FALSE;
  ::CloseHandle(file);
  size = read.QuadPart;
  return ok;
}

// The extension of the path's file name with its dot; empty without one.
Vrel::CStringW ExtensionOf(const Vrel::CStringW& path) {
  const Vrel::CStringW name = LastPathComponent(path);
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? Vrel::CStringW() : name.Mid(dot);
}

// Without an app module nothing is refused.
bool IsExtensionAllowed(const Vrel::CStringW& path) {
  IYLPTAppAPI* app = GetPTAppAPI();
  return !app || app->IsFileExtensionAllowed(ExtensionOf(path).GetString()) != 0;
}

bool IsPictureKind(int kind) {
  return kind == kInputItemJpeg || kind == kInputItemPng || kind == kInputItemGif ||
         kind == kInputItemInlinePicture;
}

// The first reason, in the order the check tests them, why the tile's file may not go out.
SendProblem FindSendProblem(const CInputItemBase& item, LONGLONG limitBytes) {
  const Vrel::CStringW& path = item.GetLocalPath();
  if (!FileExists(path)) return kSendGone;
  LONGLONG size = 0;
  if (!ReadFileSize(path, size)) return kSendUnopenable;
  if (size == 0) return kSendEmpty;
  if (size > limitBytes) return kSendTooLarge;
  if (!IsExtensionAllowed(path)) return kSendRefused;
  if (size >= kStoredSizeLimit || size != static_cast<LONGLONG>(item.GetSize()))
    return kSendChanged;
  if (IsPictureKind(item.GetKind())) {
    if (size > CChatInputBoxHelper::kMaxPictureBytes) return kSendChanged;
    if (!Skarn::IsImageFileFormatSupported(path.GetString())) return kSendRefused;
  }
  return kSendOk;
}

}  // namespace

int CChatInputBoxHelper::ClassifyAttachmentFile(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return 0;
  LONGLONG size = 0;
  if (!ReadFileSize(path, size) || size > kMaxPictureBytes) return kInputItemFile;
  Vrel::CStringW extension = ExtensionOf(path);
  extension.MakeLower();
  if (extension == u".jpg" || extension == u".jpeg") return kInputItemJpeg;
  if (extension == u".png") return kInputItemPng;
  if (extension == u".gif") return kInputItemGif;
  return kInputItemFile;
}

void CChatInputBoxHelper::AddFileItem(const Vrel::CStringW& path, const Vrel::CStringW& sessionId,
                                      const Vrel::CStringW& messageId, const Vrel::CStringW& fileId,
                                      int inlineFlag, int kind, int fileIndex, int pictureFlag) {
  if (!m_pAttachmentList) return;
  if (m_pAttachmentList->GetCount() >= kMaxAttachments) {
    ShowWarning(kWarnListFull, module_res::Text(kWarnListFull.text));
    return;
  }
  if (path.IsEmpty() || sessionId.IsEmpty()) return;
  const bool known = !fileId.IsEmpty();
  if (!known && IsAlreadyAttached(path, m_pAttachmentList)) return;
  if (kind == 0) kind = ClassifyAttachmentFile(path);

  AttachmentFields fields{path, sessionId, messageId, fileId, kind, fileIndex, pictureFlag};
  bool added = false;
  if (IsPictureKind(kind) && (known || CheckImageAttachable(path))) {
    if (inlineFlag) fields.kind = kInputItemInlinePicture;
    if (known) fields.pictureFlag = 1;
    added = AddImageInputItem(fields);
  }
  if (!added) {
    // A picture the picture checks refused may still go as a plain file.
    if (!known && !CheckFileAttachable(path)) return;
    fields.kind = kInputItemFile;
    added = AddFileInputItem(fields);
  }
  if (!added) return;
  if (!m_pAttachmentList->IsVisible()) m_pAttachmentList->SetVisible(true);
  m_attachmentScrollTimer.Start(kAttachmentScrollDelayMs, &m_timerProc, false);
}

bool CChatInputBoxHelper::IsAlreadyAttached(const Vrel::CStringW& path,
                                            DuiLib::CContainerUI* list) {
  if (!list) return false;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* item = dynamic_cast<CInputItemBase*>(list->GetItemAt(i));
    if (item && item->GetLocalPath().CompareNoCase(path) == 0) {
      ShowWarning(kWarnAttached, module_res::Text(kWarnAttached.text));
      return true;
    }
  }
  return false;
}

bool CChatInputBoxHelper::CheckFileAttachable(const Vrel::CStringW& path) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (path.IsEmpty() || !messenger) return false;
  const Vrel::CStringW name = WarningName(path);
  auto refuse = [&name](const Warning& warning) {
    ShowWarning(warning, module_res::Formatted(warning.text, name));
    return false;
  };
  if (!FileExists(path)) return refuse(kWarnGone);
  if (!IsExtensionAllowed(path)) return refuse(kWarnFileType);
  LONGLONG size = 0;
  if (!ReadFileSize(path, size)) return refuse(kWarnUnopenable);
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  if (size > limitMiB * kBytesPerMiB) {
    ShowWarning(kWarnTooLarge, TooLargeText(name, limitMiB));
    return false;
  }
  if (size == 0) return refuse(kWarnEmpty);
  return true;
}

bool CChatInputBoxHelper::CheckImageAttachable(const Vrel::CStringW& path) {
  if (!Skarn::IsImageFileFormatSupported(path.GetString())) return false;
  if (IsExtensionAllowed(path)) return true;
  ShowWarning(kWarnPictureType, module_res::Text(kWarnPictureType.text));
  return false;
}

namespace {

// A new tile of the helper's list, made with the helper as its builder callback and sink,
// added to the list and told the fields every tile keeps; null when the list refused it.
template <class Item>
Item* AddTile(CChatInputBoxHelper& helper, DuiLib::CContainerUI* list,
              const CChatInputBoxHelper::AttachmentFields& fields) {
  if (!list) return nullptr;
  auto* item = new Item(helper.GetPaintManager(), &helper, &helper, list, 0);
  if (!list->Add(item)) {
    delete item;
    return nullptr;
  }
  CChatUIManager* chat = GetChatUIManager();
  item->SetFileHelper(chat ? chat->GetInputFileHelper() : nullptr);
  item->SetSessionId(fields.sessionId);
  item->SetMessageId(fields.messageId);
  item->SetLocalPath(fields.path);
  item->SetFileId(fields.fileId);
  item->SetKind(fields.kind);
  item->SetFileIndex(fields.fileIndex);
  return item;
}

}  // namespace

bool CChatInputBoxHelper::AddFileInputItem(const AttachmentFields& fields) {
  CInputFileItem* item = AddTile<CInputFileItem>(*this, m_pAttachmentList, fields);
  if (!item) return false;
  if (item->GetDisplayName().IsEmpty()) item->SetDisplayName(LastPathComponent(fields.path));
  item->UpdateFileSize();
  item->UpdateLayout();
  return true;
}

bool CChatInputBoxHelper::AddImageInputItem(const AttachmentFields& fields) {
  CInputImageItem* item = AddTile<CInputImageItem>(*this, m_pAttachmentList, fields);
  if (!item) return false;
  item->SetFlagB(fields.pictureFlag);
  item->LoadImage();
  return true;
}

void CChatInputBoxHelper::OnRemoveInputItem(DuiLib::CControlUI* list, const Vrel::CStringW& path) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(list);
  if (!m_pAttachmentList || !container) return;
  for (int i = 0; i < container->GetCount(); ++i) {
    auto* item = dynamic_cast<CInputItemBase*>(container->GetItemAt(i));
    if (!item || item->GetLocalPath().CompareNoCase(path) != 0) continue;
    container->Remove(item);
    break;
  }
  if (container->GetCount() == 0) container->SetVisible(false);
}

void CChatInputBoxHelper::RestoreAttachments(const FontStyleMaskMap& styles) {
  // One file per start, in the order of the starts.
  std::map<int32_t, const FontStyleRange*> byStart;
  std::set<int32_t> inlineStarts;
  auto collect = [&](int64_t mask, bool inlinePicture) {
    auto found = styles.find(mask);
    if (found == styles.end()) return;
    for (const FontStyleRange& range : found->second) {
      byStart.emplace(range.rangeStart, &range);
      if (inlinePicture) inlineStarts.insert(range.rangeStart);
    }
  };
  for (int64_t mask : kAttachmentMasks) collect(mask, false);
  for (int64_t mask : kInlinePictureMasks) collect(mask, true);
  for (const auto& [start, range] : byStart)
    AddFileItem(Vrel::CStringW(range->rangeTextB.c_str()), m_sSessionId, Vrel::CStringW(),
                Vrel::CStringW(), inlineStarts.count(start) ? 1 : 0, 0, 0, 1);
}

bool CChatInputBoxHelper::CheckAttachmentsBeforeSend() {
  if (!m_pAttachmentList || m_pAttachmentList->GetCount() == 0) return true;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  // By file name: two tiles of one name give one warning, the first found.
  std::map<std::u16string, SendProblem> removed;
  for (int i = m_pAttachmentList->GetCount() - 1; i >= 0; --i) {
    auto* item = dynamic_cast<CInputItemBase*>(m_pAttachmentList->GetItemAt(i));
    // A file of a sent message is the backend's, not on this computer to check.
    if (!item || !item->GetFileId().IsEmpty() || item->GetLocalPath().IsEmpty()) continue;
    const SendProblem problem = FindSendProblem(*item, limitMiB * kBytesPerMiB);
    if (problem == kSendOk) continue;
    removed.emplace(LastPathComponent(item->GetLocalPath()).GetString(), problem);
    m_pAttachmentList->Remove(item);
  }
  if (removed.empty()) return true;
  if (m_pAttachmentList->GetCount() == 0) m_pAttachmentList->SetVisible(false);
  for (const auto& [fileName, problem] : removed) {
    const Vrel::CStringW name = ShortenedFileName(Vrel::CStringW(fileName.c_str()));
    const Vrel::CStringW text = problem == kSendTooLarge
                                    ? TooLargeText(name, limitMiB)
                                    : module_res::Formatted(kSendProblemTexts[problem], name);
    ShowWarning(text, kSendCheckKind, kSendCheckTimeoutMs, true);
  }
  return false;
}

void CChatInputBoxHelper::ClearAttachments() {
  if (!m_pAttachmentList) return;
  m_pAttachmentList->RemoveAll();
  m_pAttachmentList->SetVisible(false);
}

void CChatInputBoxHelper::ScrollAttachmentsToEnd() {
  if (!m_pAttachmentList) return;
  const SIZE range = m_pAttachmentList->GetScrollRange();
  const SIZE pos = m_pAttachmentList->GetScrollPos();
  m_pAttachmentList->SetScrollPos({range.cx, pos.cy});
}
