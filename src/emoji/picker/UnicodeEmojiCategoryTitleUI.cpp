#include "emoji/picker/UnicodeEmojiCategoryTitleUI.h"

#include "chat/items/RowBuilderCallback.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

CUnicodeEmojiCategoryTitleUI::CUnicodeEmojiCategoryTitleUI(DuiLib::IDialogBuilderCallback* callback,
                                                           DuiLib::CPaintManagerUI* manager) {
  SetFixedHeight(kHeight);
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutUnicodeEmojiCategoryTitle), kXmlResourceType,
                     &builder, manager, this))
    ::OutputDebugStringW(u"CUnicodeEmojiCategoryTitleUI: the title's layout is missing\n");
  m_pLabel = static_cast<DuiLib::CLabelUI*>(FindSubControl(u"unicode_emoji_category_title_label"));
}

CUnicodeEmojiCategoryTitleUI::~CUnicodeEmojiCategoryTitleUI() = default;

LPVOID CUnicodeEmojiCategoryTitleUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"DockItem") == 0)
    return static_cast<IDockItem*>(this);
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

void CUnicodeEmojiCategoryTitleUI::SetTitleText(LPCTSTR text) {
  if (m_pLabel) m_pLabel->SetText(text);
}

Vrel::CStringW CUnicodeEmojiCategoryTitleUI::GetTitleText() const {
  return m_pLabel ? Vrel::CStringW(m_pLabel->GetText().View()) : Vrel::CStringW();
}

void CUnicodeEmojiCategoryTitleUI::SetDocked(bool atTop) {
  IDockItem::SetDocked(atTop);
  if (m_pPanel) m_pPanel->SelectCategoryOption(GetTitleText());
}
