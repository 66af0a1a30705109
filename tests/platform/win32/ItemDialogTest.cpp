// The common item dialog played from the script: each selection reaches the advised
// handler with the dialog's window and its Open button, the thread's queue runs between the
// selections as in a modal loop, OK hands back the last selection and cancel nothing; the
// handler's references and the apartment set-up as the platform keeps them.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/Com.h"
#include "testing/FileDialogs.h"

namespace pt::testing {
namespace {

constexpr UINT kIdEnableMessage = WM_APP + 0x14;

// Counts the selections it hears, sets the title to the count and has the owner's window
// enable the Open button through a posted message while at most two are selected.
class CountingEvents final : public IFileDialogEvents {
 public:
  explicit CountingEvents(HWND owner) : m_owner(owner) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    static const QITAB table[] = {QITABENT(CountingEvents, IFileDialogEvents), {nullptr, 0}};
    return QISearch(this, table, riid, ppv);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override { return ++fileOks, S_OK; }
  HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog* dialog) override {
    IFileOpenDialog* open = nullptr;
    if (FAILED(dialog->QueryInterface(IID_IFileOpenDialog, reinterpret_cast<void**>(&open))))
      return E_FAIL;
    IShellItemArray* items = nullptr;
    DWORD count = 0;
    if (SUCCEEDED(open->GetSelectedItems(&items))) {
      items->GetCount(&count);
      items->Release();
    }
    const std::u16string title = std::u16string(u"n=") + char16_t(u'0' + count);
    open->SetTitle(title.c_str());
    IOleWindow* window = nullptr;
    HWND hwnd = nullptr;
    if (SUCCEEDED(open->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)))) {
      window->GetWindow(&hwnd);
      window->Release();
    }
    open->Release();
    PostMessageW(m_owner, kIdEnableMessage, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, IDOK)),
                 count <= 2 ? 1 : 0);
    ++selections;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*,
                                             FDE_SHAREVIOLATION_RESPONSE*) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*,
                                        FDE_OVERWRITE_RESPONSE*) override {
    return S_OK;
  }

  int refs = 1;
  int selections = 0;
  int fileOks = 0;

 private:
  HWND m_owner;
};

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kIdEnableMessage) {
    EnableWindow(reinterpret_cast<HWND>(wParam), lParam ? TRUE : FALSE);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class ItemDialogTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = u"PtItemDialogOwner";
    RegisterClassW(&wc);
    owner = CreateWindowExW(0, u"PtItemDialogOwner", u"", WS_POPUP, 0, 0, 100, 100, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    DestroyWindow(owner);
    DesktopFixture::TearDown();
  }
  IFileOpenDialog* Create() {
    IFileOpenDialog* dialog = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog)),
              S_OK);
    return dialog;
  }
  static std::vector<std::u16string> Results(IFileOpenDialog* dialog) {
    std::vector<std::u16string> paths;
    IShellItemArray* items = nullptr;
    if (FAILED(dialog->GetResults(&items))) return paths;
    DWORD count = 0;
    items->GetCount(&count);
    for (DWORD i = 0; i < count; ++i) {
      IShellItem* item = nullptr;
      if (FAILED(items->GetItemAt(i, &item))) continue;
      LPWSTR name = nullptr;
      if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        paths.emplace_back(name);
        CoTaskMemFree(name);
      }
      item->Release();
    }
    IShellItem* past = reinterpret_cast<IShellItem*>(1);
    EXPECT_EQ(items->GetItemAt(count, &past), E_INVALIDARG);
    EXPECT_EQ(past, nullptr);
    items->Release();
    return paths;
  }
  HWND owner = nullptr;
};

TEST_F(ItemDialogTest, EachSelectionReachesTheHandlerAndOkHandsBackTheLastOne) {
  const std::vector<std::u16string> three = {u"C:\\a\\1.txt", u"C:\\a\\2.txt", u"C:\\a\\3.txt"};
  const std::vector<std::u16string> two = {u"C:\\a\\1.txt", u"C:\\a\\3.txt"};
  QueueItemDialogAnswer({three, two}, true);
  IFileOpenDialog* dialog = Create();
  ASSERT_NE(dialog, nullptr);
  CountingEvents events(owner);
  DWORD cookie = 0;
  ASSERT_EQ(dialog->Advise(&events, &cookie), S_OK);
  EXPECT_EQ(events.refs, 2) << "the dialog holds its own reference";
  DWORD options = 0;
  ASSERT_EQ(dialog->GetOptions(&options), S_OK);
  EXPECT_EQ(dialog->SetOptions(options | FOS_ALLOWMULTISELECT), S_OK);
  const COMDLG_FILTERSPEC spec[] = {{u"All Files (*.*)", u"*.*"}};
  EXPECT_EQ(dialog->SetFileTypes(1, spec), S_OK);
  EXPECT_EQ(dialog->SetFileTypes(1, spec), E_UNEXPECTED) << "the types are set once";
  EXPECT_EQ(dialog->SetFileTypeIndex(0), S_OK);
  EXPECT_EQ(dialog->SetTitle(u"Pick"), S_OK);
  EXPECT_EQ(dialog->GetResults(nullptr), E_POINTER);

  EXPECT_EQ(dialog->Show(owner), S_OK);
  EXPECT_EQ(events.selections, 2);
  EXPECT_EQ(events.fileOks, 1);
  EXPECT_EQ(Results(dialog), two);
  EXPECT_TRUE(IsWindowEnabled(owner)) << "the owner takes input again";

  const std::vector<ItemDialogCall> calls = ItemDialogCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].owner, owner);
  EXPECT_EQ(calls[0].options, options | FOS_ALLOWMULTISELECT);
  ASSERT_EQ(calls[0].fileTypes.size(), 1u);
  EXPECT_EQ(calls[0].fileTypes[0].second, u"*.*");
  EXPECT_EQ(calls[0].title, u"Pick");
  ASSERT_EQ(calls[0].steps.size(), 2u);
  // The posted message was delivered before each step was read, as a modal loop runs it.
  EXPECT_EQ(calls[0].steps[0].title, u"n=3");
  EXPECT_FALSE(calls[0].steps[0].openEnabled);
  EXPECT_EQ(calls[0].steps[1].title, u"n=2");
  EXPECT_TRUE(calls[0].steps[1].openEnabled);
  EXPECT_TRUE(calls[0].confirmed);

  EXPECT_EQ(dialog->Unadvise(cookie), S_OK);
  EXPECT_EQ(dialog->Unadvise(cookie), E_INVALIDARG);
  EXPECT_EQ(events.refs, 1);
  dialog->Release();
}

TEST_F(ItemDialogTest, CancelAndAnOkTheDisabledButtonRefusesGiveNoResults) {
  struct Row {
    const char* name;
    bool script;
    std::vector<std::vector<std::u16string>> selections;
    bool ok;
  } rows[] = {
      {"nothing scripted", false, {}, true},
      {"cancel after a selection", true, {{u"C:\\x.txt"}}, false},
      {"OK while three are selected", true, {{u"C:\\1", u"C:\\2", u"C:\\3"}}, true},
      {"OK with nothing selected", true, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetFileDialogs();
    if (row.script) QueueItemDialogAnswer(row.selections, row.ok);
    IFileOpenDialog* dialog = Create();
    ASSERT_NE(dialog, nullptr);
    CountingEvents events(owner);
    DWORD cookie = 0;
    dialog->Advise(&events, &cookie);
    EXPECT_EQ(dialog->Show(owner), HRESULT_FROM_WIN32(ERROR_CANCELLED));
    IShellItemArray* items = nullptr;
    EXPECT_EQ(dialog->GetResults(&items), E_UNEXPECTED);
    EXPECT_EQ(items, nullptr);
    EXPECT_EQ(events.fileOks, 0);
    ASSERT_EQ(ItemDialogCalls().size(), 1u);
    EXPECT_FALSE(ItemDialogCalls()[0].confirmed);
    dialog->Release();
    EXPECT_EQ(events.refs, 1) << "the dialog's end releases a handler still advised";
  }
}

TEST_F(ItemDialogTest, TheDialogsWindowExistsOnlyWhileShownWithItsOpenButton) {
  IFileOpenDialog* dialog = Create();
  ASSERT_NE(dialog, nullptr);
  IOleWindow* window = nullptr;
  ASSERT_EQ(dialog->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)), S_OK);
  HWND hwnd = reinterpret_cast<HWND>(1);
  EXPECT_EQ(window->GetWindow(&hwnd), E_FAIL);
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(GetDlgItem(owner, IDOK), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));
  window->Release();
  dialog->Release();
}

TEST_F(ItemDialogTest, QiSearchAnswersTheTablesInterfacesAndIUnknown) {
  CountingEvents events(owner);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(events.QueryInterface(IID_IFileDialogEvents, &out), S_OK);
  EXPECT_EQ(out, static_cast<IFileDialogEvents*>(&events));
  EXPECT_EQ(events.QueryInterface(IID_IUnknown, &out), S_OK);
  EXPECT_EQ(events.QueryInterface(IID_IShellItem, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(events.refs, 3);
}

TEST_F(ItemDialogTest, ApartmentSetUpFailsOnRequestAndWorksAgainAfter) {
  SetCoInitializeFailure(E_OUTOFMEMORY);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), E_OUTOFMEMORY);
  SetCoInitializeFailure(S_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE) << "already set up";
  CoUninitialize();
}

}  // namespace
}  // namespace pt::testing
