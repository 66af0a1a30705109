// The image viewer's actions on the current image: the star, save, the context menu with
// copy, show in folder and add to the custom emoji, and the accessibility texts.

#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ImageFileActions.h"
#include "controls/ImageViewerUI.h"
#include "controls/ResourceIds.h"
#include "controls/UIHelpers.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLWndContainer.h"
#include "skarn/AccHelper.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// OnMenuCommand switches on the same ids that ShowContextMenu puts on the menu entries, so an
// entry and its case must change together.
constexpr UINT kCommandCopy = 57;
constexpr UINT kCommandShowInFolder = 54;
constexpr UINT kCommandAddToEmoji = 25;
constexpr int kItemHeight = 0x20;
constexpr int kSaveTipKind = 1;
constexpr int kSaveTipMs = 5000;

constexpr const WCHAR* kStarred =
    u"res='starred_normal.svg' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";
constexpr const WCHAR* kStarNormal =
    u"res='star_normal.svg' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";
constexpr const WCHAR* kStarHot =
    u"res='star_pressed.svg' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";
constexpr const WCHAR* kStarPushed =
    u"res='star_press_blue.svg' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";

// Mid keeps the dot, so the comparison is with ".gif" whole and without regard to case: "a.b.GIF"
// yields ".GIF" and matches. A path without a dot gives -1 and is no GIF.
bool HasGifExtension(const Vrel::CStringW& path) {
  const int dot = path.ReverseFind(u'.');
  return dot >= 0 && path.Mid(dot).CompareNoCase(u".gif") == 0;
}

}  // namespace

// Brings the star in line with the current item. Without a button, a service or a current item it
// returns early and the star keeps its last look. LoadCurrentImage calls it after storing the
// item, because it reads the restricted flag from m_images.
void CImageViewerUI::UpdateStarButton() {
  auto* star =
      m_pBtnStar ? static_cast<DuiLib::CButtonUI*>(m_pBtnStar->GetInterface(u"Button")) : nullptr;
  CChatSessionService* service = GetChatSessionService();
  if (!star || !service || !HasCurrentItem()) return;
  const tagViewerImageItem& item = m_images[static_cast<size_t>(m_nCurrent)];
  // The starred state is kept per session and message id, so an image that came as a plain file
  // has nothing to star. A restricted image gets no star either.
  if (!item.messageItem || item.restricted) {
    star->SetVisible(false);
    return;
  }
  star->SetVisible(true);
  if (service->IsMessageStarred(item.sessionId.GetString(), item.id.GetString())) {
    // A starred message has the same picture in all three states, so hovering or pressing does not
    // change it. The unstarred branch sets three different ones.
    star->SetForeImage(kStarred);
    star->SetHotForeImage(kStarred);
    star->SetPushedForeImage(kStarred);
  } else {
    star->SetForeImage(kStarNormal);
    star->SetHotForeImage(kStarHot);
    star->SetPushedForeImage(kStarPushed);
  }
}

void CImageViewerUI::ToggleStar() {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !HasCurrentItem()) return;
  const tagViewerImageItem& item = m_images[static_cast<size_t>(m_nCurrent)];
  if (!item.messageItem) return;
  // The button follows when the change comes back from the hub.
  const bool starred = service->IsMessageStarred(item.sessionId.GetString(), item.id.GetString());
  // Sends the opposite of the state read just before. Nothing is redrawn here, so the old star
  // stays until UpdateStarButton runs again.
  service->SetMessageStarred(item.sessionId.GetString(), item.id.GetString(), !starred);
}

void CImageViewerUI::SaveImage() {
  if (!HasCurrentItem() || !GetManager()) return;
  const tagViewerImageItem& item = m_images[static_cast<size_t>(m_nCurrent)];
  const Vrel::CStringW error =
      SaveImageAs(item.type, item.localPath, GetManager()->GetPaintWindow());
  // SaveImageAs answers with a text to show, and an empty one means there is nothing to tell the
  // user. The tip appears on the main frame, not inside the viewer.
  if (error.IsEmpty()) return;
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(error, kSaveTipKind, kSaveTipMs, u"", 0,
                                                     nullptr, u"", false, 0, false);
}

// Builds the menu anew for the current item, then hands it this viewer as its sink, so that the
// chosen id reaches OnMenuCommand. A menu already on screen is left alone, since its entries would
// otherwise be removed under the user.
void CImageViewerUI::ShowContextMenu(POINT screenPoint) {
  if (!HasCurrentItem() || !s_pMenu || s_pMenu->IsMenuShown()) return;
  const tagViewerImageItem& item = m_images[static_cast<size_t>(m_nCurrent)];
  // s_pMenu is static and outlives a single opening, so entries from the previous image must go
  // before new ones are added.
  s_pMenu->RemoveAllMenus();
  auto add = [](UINT command, UINT text, bool fileCommand) {
    s_pMenu->AddMenuItem(command, Skarn::LoadResStringEx(text), u"", 0, 0, FALSE, kItemHeight, 0);
    s_pMenu->SetMenuChecked(command, FALSE);
    s_pMenu->SetMenuHasCheckbox(command, FALSE);
    if (fileCommand) s_pMenu->SetMenuEnabled(command, TRUE);
  };
  // Copy and show in folder work on the file itself and need a local path, which LoadCurrentImage
  // fills in. A GIF item with a path gets copy but not show in folder.
  if (!item.localPath.IsEmpty()) {
    add(kCommandCopy, controls_res::kStringImageViewerCopy, true);
    if (item.type != ChatKind_Gif)
      add(kCommandShowInFolder, controls_res::kStringImageViewerShowInFolder, true);
  }
  if (!item.restricted) add(kCommandAddToEmoji, controls_res::kStringImageViewerAddToEmoji, false);
  // A restricted item without a local path gets none of the three entries, and an empty menu is
  // not opened.
  if (s_pMenu->GetMenuItemCount() == 0) return;
  s_pMenu->ChangeParentWnd(GetManager() ? GetManager()->GetPaintWindow() : nullptr);
  s_pMenu->SetSink(this);
  s_pMenu->TrackMenu(screenPoint);
}

void CImageViewerUI::OnMenuCommand(int id) {
  if (!HasCurrentItem()) return;
  // A copy, not a reference: the calls below work with the item even if m_images changes while
  // they run.
  const tagViewerImageItem item = m_images[static_cast<size_t>(m_nCurrent)];
  HWND owner = GetManager() ? GetManager()->GetPaintWindow() : nullptr;
  switch (static_cast<UINT>(id)) {
    case kCommandCopy:
      // An animation survives the clipboard only as the file itself.
      if (!item.localPath.IsEmpty() && HasGifExtension(item.localPath))
        CopyFileToClipboard(owner, item.localPath);
      else CopyImageFileToClipboard(owner, item.localPath);
      break;
    case kCommandShowInFolder: {
      // The entry was added because a path was known, not because the file was seen on disk. It is
      // checked here, as it may have been removed since.
      if (!IsExistingFile(item.localPath) || !GetManager()) break;
      // Quoted, so that blanks and commas in the path stay part of it.
      Vrel::CStringW parameters;
      parameters.Format(u"/select, \"%s\"", item.localPath.GetString());
      OpenWithShell(kShellOpenProgramWithFile, owner, u"open", u"Explorer.exe",
                    parameters.GetString(), nullptr, SW_SHOWDEFAULT);
      break;
    }
    case kCommandAddToEmoji:
      // item.id has two meanings: a message id when messageItem is set, and a file id otherwise.
      // That is why one branch passes the session, the id and the file index, while the other
      // opens the file by the id alone.
      if (item.messageItem) {
        AddMessageImageToStickers(item.sessionId, item.id, item.fileIndex);
      } else {
        ScopedFileObject file(item.id.GetString());
        const WCHAR* key = file ? file.Get()->GetEmojiKey() : nullptr;
        IStickerMgr* stickers = GetStickerMgr();
        // A missing file, a null key and an empty key all end here without adding anything. The
        // file object stays in scope until the key has been used.
        if (key && *key && stickers) stickers->AddCustomEmoji(key);
      }
      break;
    default: break;
  }
}

// Reads its texts back from the labels, so ShowTexts must have filled them for the new image
// first. The avatar then carries the whole description: the owner as prefix, the file name as
// display name and the time as suffix.
void CImageViewerUI::SetAccessibilityTexts() {
  if (m_pAvatar && m_pOwnerName && m_pImageName && m_pTimestamp) {
    m_pAvatar->SetCustomizeAccRole(u"");
    Skarn::CAccHelper::SetAccPrefixName(m_pAvatar, m_pOwnerName->GetText());
    Skarn::CAccHelper::SetAccDisplayName(m_pAvatar, m_pImageName->GetText());
    Skarn::CAccHelper::SetAccSuffixName(m_pAvatar, m_pTimestamp->GetText());
  }
  const std::pair<DuiLib::CControlUI*, UINT> tooltips[] = {
      {m_pBtnDownload, controls_res::kStringImageViewerSaveAs},
      {m_pBtnShare, controls_res::kStringImageViewerShare},
      {m_pBtnStar, controls_res::kStringImageViewerStar},
      {m_pBtnMore, controls_res::kStringImageViewerMore},
      {m_pBtnClose, controls_res::kStringImageViewerClose},
      {m_pBtnDockOut, controls_res::kStringImageViewerOpenInWindow},
      {m_pBtnPrevious, controls_res::kStringImageViewerPrevious},
      {m_pBtnNext, controls_res::kStringImageViewerNext},
  };
  for (const auto& [control, text] : tooltips) SetControlToolTipById(control, text);
  // The two slider buttons get an accessible name but no tooltip here, because OnControlEvent
  // shows their tip itself when the mouse hovers.
  if (m_pBtnSliderMinus)
    Skarn::CAccHelper::SetAccDisplayName(
        m_pBtnSliderMinus, Skarn::LoadResStringEx(controls_res::kStringImageViewerReduce));
  if (m_pBtnSliderPlus)
    Skarn::CAccHelper::SetAccDisplayName(
        m_pBtnSliderPlus, Skarn::LoadResStringEx(controls_res::kStringImageViewerEnlarge));
}
