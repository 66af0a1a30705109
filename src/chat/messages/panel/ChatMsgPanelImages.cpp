// Pictures leave the panel as image messages: pasted bitmaps saved as PNG into the session's
// folder, pasted files and attachments that are pictures, large PNG files converted to JPEG,
// and for encrypted sessions a small JPEG preview. The panel is also the screenshot's sink.

#include <cmath>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/PrepareFileForSending.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/TipXWndMgr.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/Clipboard.h"
#include "skarn/DrawMenu.h"
#include "skarn/ImageFormat.h"
#include "skarn/TKImage.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/FileSystem.h"
#include "vadorar/Guid.h"
#include "vadorar/Time.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kImgNewChatSessionId[] = u"special_session_new_chat";

// The size of the file, or -1 when it cannot be opened for reading.
LONGLONG ImgFileSize(const Vrel::CStringW& path) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  LARGE_INTEGER size{};
  const BOOL ok = ::GetFileSizeEx(file, &size);
  ::CloseHandle(file);
  return ok ? size.QuadPart : -1;
}

// The encoder of the MIME type, found among the listed ones.
bool ImgEncoderOf(const std::u16string& mime, CLSID* clsid) {
  UINT count = 0, size = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  std::vector<BYTE> block(size);
  auto* info = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.data());
  if (Gdiplus::GetImageEncoders(count, size, info) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (info[i].MimeType && mime == info[i].MimeType) {
      *clsid = info[i].Clsid;
      return true;
    }
  }
  return false;
}

// Ends the folder with one "\".
Vrel::CStringW ImgFolderPrefix(const Vrel::CStringW& folder) {
  std::u16string text(folder.GetString());
  for (char16_t& c : text)
    if (c == u'/') c = u'\\';
  if (!text.empty() && text.back() != u'\\') text += u'\\';
  return Vrel::CStringW(text.c_str());
}

}  // namespace

int CChatMsgPanel::GetImageTypeByName(const Vrel::CStringW& path) {
  std::u16string name(path.GetString());
  for (char16_t& c : name)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  if (name.ends_with(u".jpg")) return kImageTypeJpeg;
  if (name.ends_with(u".png")) return kImageTypePng;
  if (name.ends_with(u".gif")) return kImageTypeGif;
  if (name.ends_with(u".jpeg")) return kImageTypeJpeg;
  return 0;
}

bool CChatMsgPanel::CanSendImages() {
  ISessionService* service = GetSessionService();
  CChatDataManager* data = GetChatDataManager();
  if (!service || !data || service->IsBotSession(m_strSessionId.GetString())) return false;
  if (!data->IsFileSharingBlocked()) return true;
  return data->IsScreenshotEnabled();
}

void CChatMsgPanel::ShowImageTip(UINT textId, int kind) {
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      module_res::Text(textId), GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100,
      kind, kImageTipTimeoutMs, Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}

int CChatMsgPanel::SendPastedBitmap(HBITMAP bitmap, const Vrel::CStringW& path,
                                    const Vrel::CStringW& threadId) {
  if (!CanSendImages()) {
    ShowImageTip(chat_res::kStringFileNotSent, 1);
    return 0;
  }
  Vrel::CStringW target = path;
  if (target.IsEmpty()) {
    Vrel::CStringW folder;
    GetSavePath(folder);
    if (folder.IsEmpty()) return 0;
    target = ImgFolderPrefix(folder) + Vrel::CmmGUID::GetStr() + Vrel::CStringW(u".png");
  }
  int result = 0;
  if (ImgFileSize(target) >= 0) {
    result = SendPngImage(target, 1, threadId);
  } else if (IsFileTypeBlocked(target)) {
    ShowImageTip(chat_res::kStringTypeNotSent, 2);
    return 0;
  } else {
    CLSID png{};
    Gdiplus::Bitmap picture(bitmap, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)));
    if (picture.GetLastStatus() == Gdiplus::Ok && ImgEncoderOf(u"image/png", &png) &&
        picture.Save(target.GetString(), &png, nullptr) == Gdiplus::Ok)
      result = SendPngImage(target, 0, threadId);
  }
  SendHub<kNotifyPanelMessageAdded>(m_strSessionId.GetString(), 0);
  return result;
}

int CChatMsgPanel::SendPastedImageFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId) {
  if (path.IsEmpty()) return 0;
  if (!CanSendImages()) {
    ShowImageTip(chat_res::kStringFileNotSent, 1);
    return 0;
  }
  return SendPngImage(path, 1, threadId);
}

int CChatMsgPanel::SendAttachmentAsImage(const Vrel::CStringW& path, int& reason,
                                         const Vrel::CStringW& threadId, bool copy) {
  if (path.IsEmpty()) return 1;
  const int type = GetImageTypeByName(path);
  if (!Skarn::IsImageFileFormatSupported(path.GetString()) || type == 0) return 0;
  Vrel::CStringW prepared;
  if (!CopyFileToTransferFolder(m_strSessionId, path, 0, prepared, reason, copy)) return 0;
  SendImageFile(prepared, type, 0, threadId, true);
  return 1;
}

int CChatMsgPanel::SendImageByPath(const Vrel::CStringW& path, const Vrel::CStringW& threadId) {
  const int type = GetImageTypeByName(path);
  if (type == 0) return 0;
  Vrel::CStringW prepared;
  int reason = 0;
  if (!CopyFileToTransferFolder(m_strSessionId, path, 0, prepared, reason, true)) return 0;
  return SendImageFile(prepared, type, 0, threadId, false);
}

int CChatMsgPanel::SendPngImage(const Vrel::CStringW& path, int existing,
                                const Vrel::CStringW& threadId) {
  const int result = SendPngOrConvert(path, existing, threadId);
  if (result == 0) {
    AddLocalNotice(module_res::Text(chat_res::kStringPictureNotSent),
                   Vrel::Time::ToTimeT(Vrel::Time::MM_Now()));
    RequestScrollToLatest(true);
  }
  RestoreLayeredWindow();
  return result;
}

int CChatMsgPanel::SendPngOrConvert(const Vrel::CStringW& path, int existing,
                                    const Vrel::CStringW& threadId) {
  const LONGLONG size = ImgFileSize(path);
  if (size < 0) return 0;
  if (existing || size < kPngSendLimit)
    return SendImageFile(path, kImageTypePng, existing ? 1 : 0, threadId, !existing);
  const Vrel::CStringW jpeg = path + Vrel::CStringW(u".jpg");
  Skarn::CTKImage picture;
  if (!picture.LoadFromFile(path.GetString()) || picture.IsNull()) return 0;
  if (!picture.SaveToJpegFile(jpeg.GetString(), kJpegConvertQuality)) return 0;
  // At most six encodings: a picture that stays large is sent as it came out of the last.
  for (int pass = 1; ImgFileSize(jpeg) >= kPngSendLimit && pass < kJpegConvertPasses; ++pass) {
    Skarn::CTKImage again;
    if (!again.LoadFromFile(jpeg.GetString())) return 0;
    if (!again.SaveToJpegFile(jpeg.GetString(), kJpegConvertQuality)) return 0;
  }
  return SendImageFile(jpeg, kImageTypeJpeg, 0, threadId, true);
}

int CChatMsgPanel::SendImageFile(const Vrel::CStringW& path, int type, int resend,
                                 const Vrel::CStringW& threadId, bool showBlockedTip) {
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  if (!service->IsConnected()) {
    AddLocalNotice(module_res::Text(chat_res::kStringSendNotConnected),
                   Vrel::Time::ToTimeT(Vrel::Time::MM_Now()));
    if (threadId.IsEmpty()) ScrollToLatestMessage();
    return 0;
  }
  if (showBlockedTip && IsFileTypeBlocked(path)) {
    ShowImageTip(chat_res::kStringTypeNotSent, 2);
    return 0;
  }
  Vrel::CStringA previewBytes;
  ImagePreviewBlock preview;
  BuildImagePreview(path, type, previewBytes, preview);
  Vrel::CStringW messageId;
  const bool sent = service->SendLocalFileMessage(
      m_strSessionId.GetString(), path, messageId, type, reinterpret_cast<UINT_PTR>(preview.bytes),
      preview.count, preview.one, service->IsEncryptedSession(m_strSessionId.GetString()) ? 1 : 0,
      resend, threadId);
  if (!sent) return 0;
  auto* sessions = dynamic_cast<CChatSessionService*>(service);
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(m_strSessionId.GetString(), messageId.GetString());
  if (sessions && message) {
    ChatMessageInfo record;
    sessions->FillMessageRecord(record, message);
    AddMessageToList(record);
    if (threadId.IsEmpty()) ScrollToLatestMessage();
    else OpenThreadReply(threadId);
  }
  return 1;
}

int CChatMsgPanel::BuildImagePreview(const Vrel::CStringW& path, int type, Vrel::CStringA& bytes,
                                     ImagePreviewBlock& block) {
  block = ImagePreviewBlock();
  if (type == kImageTypeGif || !IsSessionEncrypted()) return 0;
  Vrel::CStringW folder;
  GetSavePath(folder);
  if (folder.IsEmpty()) return 0;
  const LONGLONG size = ImgFileSize(path);
  if (size < 0) return 0;
  Vrel::CStringW preview = path;
  if (size >= kPreviewMaxBytes) {
    preview = ImgFolderPrefix(folder) + Vrel::CmmGUID::GetStr() + Vrel::CStringW(u".jpg");
    if (!::CopyFileW(path.GetString(), preview.GetString(), TRUE)) return 0;
    // Each pass shrinks the area by the ratio of the size to the goal; at most six passes, and
    // a picture still too large goes without a preview.
    LONGLONG now = size;
    for (int pass = 0; now >= kPreviewMaxBytes; ++pass) {
      if (pass == kPreviewPasses) return 0;
      Skarn::CTKImage picture;
      if (!picture.LoadFromFile(preview.GetString())) return 0;
      const double s = std::sqrt(static_cast<double>(now) / static_cast<double>(kPreviewMaxBytes));
      const int width = std::max(1, static_cast<int>(picture.GetImageWidth() / s));
      const int height = std::max(1, static_cast<int>(picture.GetImageHeight() / s));
      picture.ResizeImage(width, height, 1);
      if (!picture.IsNull() && !picture.SaveToJpegFile(preview.GetString(), kPreviewQuality))
        return 0;
      now = ImgFileSize(preview);
      if (now < 0) return 0;
    }
  }
  if (!vrel_fs_read(preview.GetString(), bytes)) return 0;
  block.bytes = bytes.Str().data();
  block.count = static_cast<int32_t>(bytes.GetLength());
  block.one = 1;
  return 1;
}

// ---- the screenshot's sink ----

void CChatMsgPanel::OnCaptureDone(HBITMAP bitmap, const Vrel::CStringW& fileName) {
  m_bCaptureBusy = 1;
  const bool minimized = m_bMinimizedForCapture;
  RestoreLayeredWindow();
  if (IsHideOnCaptureChecked() && !bitmap && minimized) RestoreAfterCapture();
  if (!m_pInput) return;
  if (bitmap) Skarn::BitmapToClipboard(bitmap, GetPanelHwnd());
  if (!fileName.IsEmpty()) AttachCapturedImage(fileName);
  m_bCaptureBusy = 0;
}

void CChatMsgPanel::GetSavePath(Vrel::CStringW& folder) {
  folder.Empty();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  std::u16string path;
  messenger->GetSessionFileFolder(
      path, IsNewChatMode() ? kImgNewChatSessionId : m_strSessionId.GetString());
  folder = Vrel::CStringW(path.c_str());
}

int CChatMsgPanel::IsHideOnCaptureChecked() {
  return g_pCaptureOptionMenu && g_pCaptureOptionMenu->GetMenuChecked(panel_menu::kCaptureOption)
             ? 1
             : 0;
}

void CChatMsgPanel::MinimizeForCapture() {
  HWND hwnd = GetPanelHwnd();
  if (hwnd && ::IsWindow(hwnd) && !::IsIconic(hwnd))
    ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void CChatMsgPanel::RestoreAfterCapture() {
  HWND hwnd = GetPanelHwnd();
  if (!hwnd || !::IsWindow(hwnd)) return;
  ::SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
}

bool CChatMsgPanel::IsShownForCapture() {
  HWND hwnd = GetPanelHwnd();
  if (!hwnd || !::IsWindowVisible(hwnd)) return false;
  // A window the capture minimised on purpose still takes its result.
  if (::IsIconic(hwnd) && !(IsHideOnCaptureChecked() && m_bMinimizedForCapture)) return false;
  return IsRootVisible();
}

void CChatMsgPanel::AttachCapturedImage(const Vrel::CStringW& fileName) {
  if (!IsShownForCapture()) return;
  Vrel::CStringW folder;
  GetSavePath(folder);
  if (folder.IsEmpty()) return;
  const Vrel::CStringW path = ImgFolderPrefix(folder) + fileName;
  m_inputBoxHelper.AddFileItem(
      path, IsNewChatMode() ? Vrel::CStringW(kImgNewChatSessionId) : m_strSessionId,
      Vrel::CStringW(), Vrel::CStringW(), 0, 0, 0, 1);
  if (m_pInput) m_pInput->SetFocus();
}
