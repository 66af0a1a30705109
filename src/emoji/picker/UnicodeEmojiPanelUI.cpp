#include "emoji/picker/UnicodeEmojiPanelUI.h"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "chat/ChatUIManager.h"
#include "chat/items/RowBuilderCallback.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/HighContrast.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/ProgressUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "duilib/ScrollBarUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiItem.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/EmojiPanelOwner.h"
#include "emoji/picker/UnicodeEmojiCategoryContainerUI.h"
#include "emoji/picker/UnicodeEmojiCategoryTitleUI.h"
#include "emoji/picker/UnicodeEmojiItemUI.h"
#include "emoji/picker/UnicodeEmojiSkintoneSelectWindow.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "skarn/LoadResString.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

struct EmojiCategoryOption {
  const WCHAR* name;
  const WCHAR* label;
};

// The bar's options in order; option i shows text kStringEmojiCategoryFirst + i.
constexpr EmojiCategoryOption kEmojiCategoryOptions[CUnicodeEmojiPanelUI::kCategoryCount] = {
    {u"opt_emojis_frequently", u"Frequently used"},
    {u"opt_emojis_people", u"Smileys & People"},
    {u"opt_emojis_nature", u"Animals & Nature"},
    {u"opt_emojis_food", u"Food & Drink"},
    {u"opt_emojis_activity", u"Activity"},
    {u"opt_emojis_travel", u"Travel & Places"},
    {u"opt_emojis_objects", u"Objects"},
    {u"opt_emojis_symbols", u"Symbols"},
    {u"opt_emojis_flags", u"Flags"},
};

constexpr const WCHAR* kEmojiSkinTones[] = {u"1f3fb", u"1f3fc", u"1f3fd", u"1f3fe", u"1f3ff"};

constexpr DWORD kEmojiTipColor = 0xFF232333;
constexpr DWORD kEmojiTipFailedColor = 0xFFE02828;
constexpr DWORD kEmojiSearchCancelFocusColor = 0x0000FFFF;

CEmojiHelper* EmojiPanelCatalogue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

void EmojiPanelShow(DuiLib::CControlUI* control, bool shown) {
  if (control) control->SetVisible(shown);
}

}  // namespace

CUnicodeEmojiPanelUI::CUnicodeEmojiPanelUI(DuiLib::IDialogBuilderCallback* callback,
                                           DuiLib::CPaintManagerUI* manager)
    : m_pCallback(callback), m_pOwner(dynamic_cast<IEmojiPanelOwner*>(callback)) {
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutUnicodeEmojiPanel), kXmlResourceType, &builder,
                     manager, this))
    ::OutputDebugStringW(u"CUnicodeEmojiPanelUI: the panel's layout is missing\n");
}

CUnicodeEmojiPanelUI::~CUnicodeEmojiPanelUI() {
  m_preloadTimer.Stop();
  m_searchFocusTimer.Stop();
  for (DuiLib::CButtonUI* button : {m_pDownloadStart, m_pDownloadCancel, m_pDownloadRetry}) {
    if (!button) continue;
    button->OnNotify -= DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnControlNotify);
    button->OnEvent -= DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnDownloadButtonEvent);
  }
  if (m_pMainList) {
    m_pMainList->OnNotify -= DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnControlNotify);
    if (DuiLib::CScrollBarUI* bar = m_pMainList->GetVerticalScrollBar())
      bar->OnNotify -= DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnControlNotify);
  }
  SetSkinToneButton(nullptr);
  m_pSkinToneWindow.reset();
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CUnicodeEmojiPanelUI::GetClass() const { return u"UnicodeEmojiPanelUI"; }

LPVOID CUnicodeEmojiPanelUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"UnicodeEmojiPanel") == 0) return this;
  return DuiLib::CVerticalLayoutUI::GetInterface(name);
}

void CUnicodeEmojiPanelUI::BindControls() {
  m_pDownloadPane = FindSubControl(u"win_unicode_emojis_download");
  m_pDownloadTip =
      dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_unicode_emojis_download_tip"));
  m_pDownloadProgress =
      dynamic_cast<DuiLib::CProgressUI*>(FindSubControl(u"progress_unicode_emojis_download"));
  m_pDownloadStart =
      dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_unicode_emojis_download_start"));
  m_pDownloadCancel =
      dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_unicode_emojis_download_cancel"));
  m_pDownloadRetry =
      dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_unicode_emojis_download_retry"));
  m_pEmojiPane = FindSubControl(u"win_unicode_emojis");
  m_pSearchEdit = dynamic_cast<DuiLib::CRichEditUI*>(FindSubControl(u"emoji_panel_search_edit"));
  m_pSearchCancel = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_emoji_search_cancel"));
  m_pMainList = dynamic_cast<CListUIEx*>(FindSubControl(u"unicode_emoji_panel_list"));
  m_pSearchList = dynamic_cast<CListUIEx*>(FindSubControl(u"unicode_emoji_panel_search_list"));
  for (int i = 0; i < kCategoryCount; ++i)
    m_options[i] = dynamic_cast<DuiLib::COptionUI*>(FindSubControl(kEmojiCategoryOptions[i].name));
}

void CUnicodeEmojiPanelUI::DoInit() {
  BindControls();
  const auto notify = DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnControlNotify);
  const auto buttonEvent = DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnDownloadButtonEvent);
  const UINT buttonTexts[] = {kStringEmojiDownloadStart, kStringEmojiDownloadCancel,
                              kStringEmojiDownloadRetry};
  DuiLib::CButtonUI* buttons[] = {m_pDownloadStart, m_pDownloadCancel, m_pDownloadRetry};
  for (int i = 0; i < 3; ++i) {
    if (!buttons[i]) continue;
    buttons[i]->OnNotify += notify;
    buttons[i]->OnEvent += buttonEvent;
    buttons[i]->SetText(Skarn::LoadResStringEx(buttonTexts[i]));
  }
  if (m_pMainList) {
    m_pMainList->OnNotify += notify;
    if (DuiLib::CScrollBarUI* bar = m_pMainList->GetVerticalScrollBar()) bar->OnNotify += notify;
  }
  if (m_pSearchEdit) {
    m_pSearchEdit->OnNotify += notify;
    m_pSearchEdit->SetEventMask(m_pSearchEdit->GetEventMask() | ENM_CHANGE);
    m_pSearchEdit->SetPromptText(Skarn::LoadResStringEx(kStringEmojiSearchPrompt));
  }
  if (m_pSearchCancel) {
    m_pSearchCancel->OnNotify += notify;
    m_pSearchCancel->SetFocusBorderColor(kEmojiSearchCancelFocusColor);
    m_pSearchCancel->GetAccProxyObject()->SetDisplayName(
        Skarn::LoadResStringEx(kStringEmojiSearchCancelName));
  }
  if (m_pSearchList) {
    CUnicodeEmojiCategoryTitleUI* title = NewTitle();
    title->SetTitleText(u"Search Results");
    m_pSearchList->Add(title);
    m_pSearchList->AddDockItem(title);
    m_pSearchResults = new CUnicodeEmojiCategoryContainerUI;
    m_pSearchList->Add(m_pSearchResults);
  }
  for (int i = 0; i < kCategoryCount; ++i) {
    if (!m_options[i]) continue;
    m_options[i]->OnNotify +=
        DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnCategorySelectChanged);
    m_options[i]->SetToolTip(Skarn::LoadResStringEx(kStringEmojiCategoryFirst + i));
    m_options[i]->SetUserData(kEmojiCategoryOptions[i].label);
  }
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (catalogue && catalogue->IsEmojiLoaded()) BuildCategories();
  RegisterNotifications();
  StartPreload();
}

void CUnicodeEmojiPanelUI::PaintBkColor(HDC hDC) {
  if (DuiLib::HighContrastSupportAndModeON()) {
    DuiLib::CRenderEngine::DrawColor(hDC, m_rcItem,
                                     DuiLib::HighContrastGetColor(DuiLib::kHcBackground));
    return;
  }
  DuiLib::CVerticalLayoutUI::PaintBkColor(hDC);
}

void CUnicodeEmojiPanelUI::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyBannerBarHidden, kNotifyEmojiPackProgress, kNotifySkinToneChanged,
                  kNotifyRecentEmojiAdded})
    hub->AddHandler(id, this);
}

void CUnicodeEmojiPanelUI::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyBannerBarHidden: OnCatalogueLoaded(); break;
    case kNotifyEmojiPackProgress:
      OnDownloadProgress(HubValue1<kNotifyEmojiPackProgress>(value1));
      break;
    case kNotifyRecentEmojiAdded:
      if (const Vrel::CStringW* name = HubValue1<kNotifyRecentEmojiAdded>(value1))
        OnRecentEmojiAdded(*name, value2 != 0);
      break;
    case kNotifySkinToneChanged:
      if (HubValue1<kNotifySkinToneChanged>(value1)) OnSkinToneChanged();
      break;
    default: break;
  }
}

CUnicodeEmojiCategoryTitleUI* CUnicodeEmojiPanelUI::NewTitle() {
  auto* title = new CUnicodeEmojiCategoryTitleUI(m_pCallback, m_pManager);
  title->SetPanel(this);
  return title;
}

bool CUnicodeEmojiPanelUI::IsHiddenCode(const CEmojiHelper& catalogue, IEmojiItem* emoji) {
  return catalogue.GetHiddenCodes().count(emoji->GetCode()) != 0;
}

CUnicodeEmojiItemUI* CUnicodeEmojiPanelUI::AddCell(CEmojiHelper& catalogue,
                                                   CUnicodeEmojiCategoryContainerUI* container,
                                                   IEmojiItem* emoji, int at) {
  auto* cell = new CUnicodeEmojiItemUI(m_pCallback, m_pManager);
  if (at < 0) {
    container->Add(cell);
  } else {
    container->AddAt(cell, at);
  }
  cell->SetPanel(this);
  cell->SetEmojiItem(emoji);
  ApplySkinToneToItem(catalogue, cell);
  return cell;
}

void CUnicodeEmojiPanelUI::BuildCategories() {
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (!catalogue || !m_pMainList) return;
  // The old grid goes with every pointer into it.
  m_tonableCells.clear();
  m_searchEntries.clear();
  m_searchNames.clear();
  m_pMainList->RemoveAll();
  m_pRecentTitle = nullptr;
  m_pRecentContainer = nullptr;
  SetKeyboardPosition(0, 0);
  const auto& byText = catalogue->GetEmojiByBaseText();
  const auto& byName = catalogue->GetEmojiByShortName();
  const auto& byOrder = catalogue->GetCategoriesByOrder();
  if (byText.empty() || byOrder.empty() || byName.empty()) return;

  m_pRecentTitle = NewTitle();
  m_pRecentTitle->SetTitleText(Skarn::LoadResStringEx(kStringEmojiCategoryFirst));
  m_pRecentTitle->SetUserData(kEmojiCategoryOptions[0].label);
  m_pMainList->Add(m_pRecentTitle);
  m_pMainList->AddDockItem(m_pRecentTitle);
  m_pRecentContainer = new CUnicodeEmojiCategoryContainerUI;
  m_pMainList->Add(m_pRecentContainer);
  for (const Vrel::CStringW& name : catalogue->GetRecentEmojis()) {
    auto it = byName.find(name);
    if (it == byName.end() || !it->second || IsHiddenCode(*catalogue, it->second)) continue;
    AddCell(*catalogue, m_pRecentContainer, it->second);
  }
  if (catalogue->GetRecentEmojis().empty()) {
    m_pRecentTitle->SetVisible(false);
    m_pRecentContainer->SetVisible(false);
  }

  for (const auto& [order, category] : byOrder) {
    if (!category) continue;
    CUnicodeEmojiCategoryTitleUI* title = NewTitle();
    for (int i = 0; i < kCategoryCount; ++i) {
      if (category->label.View() == std::u16string_view(kEmojiCategoryOptions[i].label)) {
        title->SetTitleText(Skarn::LoadResStringEx(kStringEmojiCategoryFirst + i));
        break;
      }
    }
    title->SetUserData(category->label.GetString());
    m_pMainList->Add(title);
    m_pMainList->AddDockItem(title);
    auto* container = new CUnicodeEmojiCategoryContainerUI;
    if (!m_pMainList->Add(container)) {
      delete container;
      m_pMainList->Remove(title);
      continue;
    }
    for (const auto& [place, text] : category->baseTextByOrder) {
      auto it = byText.find(text);
      if (it == byText.end() || !it->second) continue;
      IEmojiItem* emoji = it->second.get();
      if (!emoji->GetDiversity().IsEmpty() || emoji->HasGenders() != 0 ||
          IsHiddenCode(*catalogue, emoji))
        continue;
      CUnicodeEmojiItemUI* cell = AddCell(*catalogue, container, emoji);
      const IEmojiItem::DiversitySet* variants = emoji->GetDiversities();
      if (variants && !variants->empty()) m_tonableCells.push_back({cell, {}, 0});
      if (emoji->GetType() == CEmojiItem::kTypeCatalogue) {
        const Vrel::CStringW name = emoji->GetShortCut();
        m_searchEntries.push_back(
            {cell, emoji, uint32_t(m_searchNames.size()), uint32_t(name.GetLength())});
        m_searchNames.append(name.View());
      }
    }
  }
}

void CUnicodeEmojiPanelUI::SelectEmoji(CUnicodeEmojiItemUI* cell) {
  IEmojiSelectWndSink* sink = m_pOwner ? m_pOwner->GetEmojiSelectSink() : nullptr;
  if (!sink || !cell || !cell->GetEmojiItem()) return;
  IEmojiItem* base = cell->GetEmojiItem();
  sink->OnEmojiSelected(cell->GetSkinToneItem() ? cell->GetSkinToneItem() : base);
  // The recents keep base emojis; the tone is applied each time they are shown.
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (catalogue && base->GetType() == CEmojiItem::kTypeCatalogue)
    catalogue->AddRecentEmoji(base->GetShortCut());
}

void CUnicodeEmojiPanelUI::OnRecentEmojiAdded(const Vrel::CStringW& shortName, bool moved) {
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (!catalogue || !m_pRecentTitle || !m_pRecentContainer) return;
  const auto& byName = catalogue->GetEmojiByShortName();
  auto it = byName.find(shortName);
  IEmojiItem* emoji = it == byName.end() ? nullptr : it->second;
  if (emoji && !IsHiddenCode(*catalogue, emoji)) {
    CUnicodeEmojiItemUI* existing = nullptr;
    for (int i = 0; moved && i < m_pRecentContainer->GetCount(); ++i) {
      auto* cell = static_cast<CUnicodeEmojiItemUI*>(m_pRecentContainer->GetItemAt(i));
      if (cell->GetEmojiItem() == emoji) existing = cell;
    }
    if (existing) {
      m_pRecentContainer->SetItemIndex(existing, 0);
    } else {
      // Also when the row lost the cell it should move (a hidden code, a shorter row).
      AddCell(*catalogue, m_pRecentContainer, emoji, 0);
    }
  }
  if (m_pRecentContainer->GetCount() > kMaxRecentCells)
    m_pRecentContainer->RemoveAt(m_pRecentContainer->GetCount() - 1);
  m_pRecentTitle->SetVisible(true);
  m_pRecentContainer->SetVisible(true);
  // A new cell loads even while the picker is hidden, ready for the keyboard.
  StartPreload();
}

void CUnicodeEmojiPanelUI::Search(const Vrel::CStringW& text) {
  if (text.IsEmpty() || !m_pMainList || !m_pSearchResults || !m_pSearchList) return;
  m_pSearchResults->RemoveAll();
  const std::u16string_view needle = text.View();
  const std::u16string_view names(m_searchNames);
  for (const SearchEntry& entry : m_searchEntries) {
    if (names.substr(entry.offset, entry.length).find(needle) == std::u16string_view::npos)
      continue;
    auto* result = new CUnicodeEmojiItemUI(m_pCallback, m_pManager);
    m_pSearchResults->Add(result);
    result->SetPanel(this);
    result->SetEmojiItem(entry.emoji);
    result->SetSkinToneItem(entry.cell->GetSkinToneItem());
  }
  if (m_pSearchResults->GetCount() > 0) {
    m_pMainList->SetVisible(false);
    m_pSearchList->SetVisible(true);
  }
}

void CUnicodeEmojiPanelUI::ClearSearch() {
  if (m_pSearchResults) m_pSearchResults->RemoveAll();
  EmojiPanelShow(m_pSearchList, false);
  EmojiPanelShow(m_pMainList, true);
}

bool CUnicodeEmojiPanelUI::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  const std::u16string_view type = msg->sType.View();
  if (sender == m_pSearchEdit && type == u"textchanged") {
    const Vrel::CStringW text(m_pSearchEdit->GetText().View());
    if (!text.IsEmpty()) {
      Search(text);
      EmojiPanelShow(m_pSearchCancel, true);
    } else {
      ClearSearch();
      m_pSearchEdit->SetFocus();
      EmojiPanelShow(m_pSearchCancel, false);
    }
  } else if (sender == m_pSearchCancel && type == u"click") {
    if (m_pSearchEdit) m_pSearchEdit->SetText(u"");
  } else if ((sender == m_pDownloadStart || sender == m_pDownloadRetry ||
              sender == m_pDownloadCancel) &&
             type == u"click") {
    RunDownloadButton(sender);
  } else if (m_pMainList && sender == m_pMainList->GetVerticalScrollBar() &&
             type == u"listscroll") {
    if (msg->wParam == 1 && m_options[0]) m_options[0]->Selected(true, false);
  } else if (sender == m_pMainList && type == u"ExtendedListScrollWheel") {
    if (m_pMainList->IsVisible())
      if (CUnicodeEmojiItemUI* cell = GetCurrentItem()) cell->StopTooltip();
  } else if (m_pSkinToneButton && sender == m_pSkinToneButton) {
    if (type == u"click") {
      ShowSkinToneWindow();
    } else if (type == u"mouseleave" && m_pSkinToneWindow && m_pSkinToneWindow->IsShown()) {
      // The way from the button to the window: arriving there in time stops this timer.
      m_pSkinToneWindow->StartHideTimer();
    }
  }
  return true;
}

bool CUnicodeEmojiPanelUI::OnDownloadButtonEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || event->Type != DuiLib::UIEVENT_KEYDOWN) return true;
  if (event->chKey != VK_RETURN && event->chKey != VK_SPACE) return true;
  RunDownloadButton(event->pSender);
  return false;
}

void CUnicodeEmojiPanelUI::RunDownloadButton(DuiLib::CControlUI* button) {
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (!catalogue || !button) return;
  if (button == m_pDownloadStart || button == m_pDownloadRetry) {
    Vrel::CStringW version;
    if (catalogue->CheckEmojiPack(version)) {
      catalogue->DownloadEmojiPack(version);
    } else {
      catalogue->LoadEmojiAsync();
    }
  } else if (button == m_pDownloadCancel) {
    catalogue->CancelEmojiPackDownload();
  } else {
    return;
  }
  UpdateDownloadPane();
}

bool CUnicodeEmojiPanelUI::OnCategorySelectChanged(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType.View() != u"selectchanged") return true;
  auto* option = dynamic_cast<DuiLib::COptionUI*>(msg->pSender);
  if (!option || !option->IsSelected()) return true;
  if (m_pSearchEdit) m_pSearchEdit->SetText(u"");
  if (!m_pMainList) return true;
  const DuiLib::CDuiString label = option->GetUserData();
  for (int i = 0; i < m_pMainList->GetCount(); i += 2) {
    auto* title = dynamic_cast<CUnicodeEmojiCategoryTitleUI*>(m_pMainList->GetItemAt(i));
    if (title && DuiLib::CompareNoCase(title->GetUserData().View(), label.View()) == 0) {
      m_pMainList->AnchorToIndex(i, CListUIEx::kAnchorTopFromTop, true, 0);
      break;
    }
  }
  return true;
}

void CUnicodeEmojiPanelUI::SelectCategoryOption(const Vrel::CStringW& text) {
  for (DuiLib::COptionUI* option : m_options) {
    if (option && DuiLib::CompareNoCase(option->GetToolTip().View(), text.View()) == 0) {
      option->Selected(true, false);
      return;
    }
  }
}

void CUnicodeEmojiPanelUI::UpdateDownloadPane() {
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (!catalogue || !m_pDownloadPane || !m_pEmojiPane || !m_pDownloadTip || !m_pDownloadProgress ||
      !m_pDownloadStart || !m_pDownloadCancel || !m_pDownloadRetry)
    return;
  const bool ready = catalogue->NeedEmojiPack() == 0 && catalogue->IsEmojiLoaded();
  m_pDownloadPane->SetVisible(!ready);
  m_pEmojiPane->SetVisible(ready);
  if (ready) return;
  const bool downloading = catalogue->IsDownloadingEmojiPack() != 0;
  const bool failed = !downloading && catalogue->GetPackFailureState() != 0;
  m_pDownloadStart->SetVisible(!downloading && !failed);
  m_pDownloadCancel->SetVisible(downloading);
  m_pDownloadRetry->SetVisible(failed);
  m_pDownloadProgress->SetVisible(downloading);
  m_pDownloadTip->SetTextColor(failed ? kEmojiTipFailedColor : kEmojiTipColor);
  if (downloading) {
    const int percent = catalogue->GetPackProgress().percent;
    m_pDownloadProgress->SetValue(percent);
    Vrel::CStringW tip;
    tip.Format(Skarn::LoadResStringEx(kStringEmojiDownloading), percent);
    m_pDownloadTip->SetText(tip.GetString());
  } else {
    m_pDownloadTip->SetText(
        Skarn::LoadResStringEx(failed ? kStringEmojiDownloadFailed : kStringEmojiDownloadIdle));
  }
  // A failure is shown once: the next update, a reopened picker, shows the idle state.
  if (failed && IsVisible() && m_pManager && ::IsWindowVisible(m_pManager->GetPaintWindow()))
    catalogue->ResetPackFailureState();
}

void CUnicodeEmojiPanelUI::OnDownloadProgress(const EmojiPackProgress* progress) {
  if (!progress) return;
  if (progress->state == 0 && progress->result != 0) {
    UpdateDownloadPane();
    return;
  }
  if (m_pDownloadProgress) m_pDownloadProgress->SetValue(progress->percent);
  if (m_pDownloadTip) {
    Vrel::CStringW tip;
    tip.Format(Skarn::LoadResStringEx(kStringEmojiDownloading), progress->percent);
    m_pDownloadTip->SetText(tip.GetString());
  }
}

void CUnicodeEmojiPanelUI::OnCatalogueLoaded() {
  UpdateSkinToneButton();
  BuildCategories();
  EmojiPanelShow(m_pDownloadPane, false);
  EmojiPanelShow(m_pEmojiPane, true);
  if (m_pOwner) m_pOwner->UpdateSkinToneBar();
  StartPreload();
}

const Vrel::CStringW& CUnicodeEmojiPanelUI::GetCurrentSkinTone() const {
  static const Vrel::CStringW kNoTone;
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  return catalogue ? catalogue->GetSkinTone() : kNoTone;
}

void CUnicodeEmojiPanelUI::ApplySkinToneToItem(CEmojiHelper& catalogue, CUnicodeEmojiItemUI* cell) {
  if (!cell) return;
  if (catalogue.GetSkinTone().IsEmpty()) {
    cell->SetSkinToneItem(nullptr);
    return;
  }
  IEmojiItem* base = cell->GetEmojiItem();
  // Most emojis have no tones: no lookup for them.
  if (!base) return;
  const IEmojiItem::DiversitySet* variants = base->GetDiversities();
  if (!variants || variants->empty()) {
    cell->SetSkinToneItem(nullptr);
    return;
  }
  if (IEmojiItem* toned = catalogue.ApplySkinTone(base))
    cell->SetSkinToneItem(toned == base ? nullptr : toned);
}

void CUnicodeEmojiPanelUI::ApplySkinToneToContainer(CEmojiHelper& catalogue,
                                                    DuiLib::CControlUI* control) {
  auto* container = dynamic_cast<CUnicodeEmojiCategoryContainerUI*>(control);
  if (!container) return;
  for (int j = 0; j < container->GetCount(); ++j)
    ApplySkinToneToItem(catalogue, static_cast<CUnicodeEmojiItemUI*>(container->GetItemAt(j)));
}

void CUnicodeEmojiPanelUI::OnSkinToneChanged() {
  if (CEmojiHelper* catalogue = EmojiPanelCatalogue()) {
    ApplySkinToneToContainer(*catalogue, m_pRecentContainer);
    if (m_pSearchList)
      for (int i = 1; i < m_pSearchList->GetCount(); i += 2)
        ApplySkinToneToContainer(*catalogue, m_pSearchList->GetItemAt(i));
    const Vrel::CStringW& tone = catalogue->GetSkinTone();
    int known = -1;
    for (int t = 0; t < int(std::size(kEmojiSkinTones)); ++t)
      if (tone.View() == std::u16string_view(kEmojiSkinTones[t])) known = t;
    for (TonableCell& entry : m_tonableCells) {
      if (tone.IsEmpty()) {
        entry.cell->SetSkinToneItem(nullptr);
      } else if (known < 0) {
        ApplySkinToneToItem(*catalogue, entry.cell);
      } else {
        const uint8_t bit = uint8_t(1u << known);
        if (!(entry.looked & bit)) {
          IEmojiItem* base = entry.cell->GetEmojiItem();
          IEmojiItem* toned = catalogue->ApplySkinTone(base);
          entry.variants[size_t(known)] = toned == base ? nullptr : toned;
          entry.looked |= bit;
        }
        entry.cell->SetSkinToneItem(entry.variants[size_t(known)]);
      }
    }
  }
  UpdateSkinToneButton();
  StartPreload();
}

Vrel::CStringW CUnicodeEmojiPanelUI::GetSkinToneButtonImagePath(const CEmojiHelper& catalogue,
                                                                const Vrel::CStringW& tone) {
  Vrel::CStringW path = catalogue.GetResourceFolder();
  path += u"Emojis\\";
  path += kSkinToneButtonEmojiCode;
  for (const WCHAR* known : kEmojiSkinTones) {
    if (tone.View() == std::u16string_view(known)) {
      path += u"-";
      path += known;
      break;
    }
  }
  path += u".svg";
  return path;
}

// The button is the picker's: it may go before the panel, which then forgets it.
void CUnicodeEmojiPanelUI::SetSkinToneButton(CEmojiGifImageUI* button) {
  const auto notify = DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnControlNotify);
  const auto gone = DuiLib::MakeDelegate(this, &CUnicodeEmojiPanelUI::OnSkinToneButtonDestroy);
  if (m_pSkinToneButton) {
    m_pSkinToneButton->OnNotify -= notify;
    m_pSkinToneButton->OnDestroy -= gone;
  }
  m_pSkinToneButton = button;
  if (!button) return;
  button->OnNotify += notify;
  button->OnDestroy += gone;
}

bool CUnicodeEmojiPanelUI::OnSkinToneButtonDestroy(void*) {
  m_pSkinToneButton = nullptr;
  return true;
}

void CUnicodeEmojiPanelUI::UpdateSkinToneButton() {
  CEmojiHelper* catalogue = EmojiPanelCatalogue();
  if (!m_pSkinToneButton || !catalogue) return;
  const Vrel::CStringW path = GetSkinToneButtonImagePath(*catalogue, catalogue->GetSkinTone());
  m_pSkinToneButton->LoadImage(path.GetString(), nullptr);
  m_pSkinToneButton->SetImageSize(m_pSkinToneButton->GetFixedWidth(true),
                                  m_pSkinToneButton->GetFixedHeight(true));
  if (m_pSkinToneWindow) m_pSkinToneWindow->FillButtons();
}

HWND CUnicodeEmojiPanelUI::GetPickerWindow() const {
  return m_pOwner && m_pManager ? m_pManager->GetPaintWindow() : nullptr;
}

void CUnicodeEmojiPanelUI::ShowSkinToneWindow() {
  if (!m_pManager || !m_pSkinToneButton) return;
  if (!m_pSkinToneWindow) m_pSkinToneWindow = std::make_unique<CUnicodeEmojiSkintoneSelectWindow>();
  CUnicodeEmojiSkintoneSelectWindow* window = m_pSkinToneWindow.get();
  if (!window->GetHWND() || !::IsWindow(window->GetHWND())) {
    window->SetOwnerPanel(this);
    window->CreateDuiWindow(m_pManager->GetPaintWindow(), u"",
                            WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                            WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, m_pManager->GetScale());
    if (!window->GetHWND()) return;
  } else {
    window->SyncDpi(this);
  }
  // Above the button, its right part over the button's right edge.
  const RECT& button = m_pSkinToneButton->GetPos();
  POINT at = {button.right - m_pManager->ToPixel(173), button.top - m_pManager->ToPixel(47)};
  ::ClientToScreen(m_pManager->GetPaintWindow(), &at);
  window->ShowAt(at);
}

void CUnicodeEmojiPanelUI::Reset() {
  if (m_pSearchEdit) m_pSearchEdit->SetText(u"");
  if (m_pMainList) m_pMainList->SetScrollPos({0, 0});
}

void CUnicodeEmojiPanelUI::SetKeyboardPosition(int container, int cell) {
  m_nContainerIndex = container;
  m_nCellIndex = cell;
}

void CUnicodeEmojiPanelUI::StartPreload() {
  if (!m_preloadTimer.IsRunning()) m_preloadTimer.Start(kPreloadMs, this, true);
}

void CUnicodeEmojiPanelUI::PreloadImages() {
  int loaded = 0;
  if (m_pMainList) {
    for (int i = 1; i < m_pMainList->GetCount() && loaded < kPreloadPerTick; i += 2) {
      auto* container = dynamic_cast<CUnicodeEmojiCategoryContainerUI*>(m_pMainList->GetItemAt(i));
      if (!container) continue;
      for (int j = 0; j < container->GetCount() && loaded < kPreloadPerTick; ++j) {
        auto* cell = static_cast<CUnicodeEmojiItemUI*>(container->GetItemAt(j));
        if (cell->IsImageLoaded()) continue;
        cell->LoadCellImage();
        ++loaded;
      }
    }
  }
  if (loaded == 0) m_preloadTimer.Stop();
}

void CUnicodeEmojiPanelUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_preloadTimer) {
    PreloadImages();
  } else if (timer == &m_searchFocusTimer) {
    m_searchFocusTimer.Stop();
    if (m_pSearchEdit) m_pSearchEdit->SetFocus();
  }
}
