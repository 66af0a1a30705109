// The file-open dialog routine and its events handler: the handler's references and
// interfaces, the paths a confirmed pick hands back and the list a cancel leaves, the
// dialog's set-up, COM left as it was found and the handler's reference released however
// the routine ends.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "controls/WinFileDlg.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Com.h"
#include "testing/FileDialogs.h"

namespace {

using pt::testing::ItemDialogCalls;
using pt::testing::QueueItemDialogAnswer;
using Paths = std::vector<Vrel::CStringW>;

// Counts its selections and its end.
class WfdProbe : public WinFileDlg::CDialogEventHandler {
 public:
  // The probe keeps the pointer rather than a copy of the count, so the int behind it must outlive
  // the probe: the destructor writes through it.
  explicit WfdProbe(int* ends, bool answersEvents = true)
      : m_ends(ends), m_answersEvents(answersEvents) {}
  ~WfdProbe() override { ++*m_ends; }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    // A refusing probe turns down every interface, IUnknown included, before the base class is
    // reached, so no reference is added and the count stays as it was.
    if (!m_answersEvents) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    return CDialogEventHandler::QueryInterface(riid, ppv);
  }
  // Counts the calls the dialog makes while it is up; the tests expect none where no dialog is
  // shown.
  HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override {
    ++selections;
    return S_OK;
  }
  int selections = 0;

 private:
  int* m_ends;
  bool m_answersEvents;
};

class WinFileDlgTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    owner = pt::testing::PlainPopup(RECT{0, 0, 200, 100});
    // A fatal failure here makes gtest skip the test body, though TearDown still runs.
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override {
    // The window goes before the base fixture is torn down, the reverse of SetUp.
    DestroyWindow(owner);
    DesktopFixture::TearDown();
  }
  HWND owner = nullptr;
};

TEST_F(WinFileDlgTest, TheHandlerCountsItsReferencesAndAnswersItsInterfaces) {
  int ends = 0;
  // On the heap, because the last Release deletes it.
  auto* probe = new WfdProbe(&ends);
  EXPECT_EQ(probe->AddRef(), 2u) << "created with one reference";
  // A non-null start value, so that a null found after a refused query must have been written by
  // the handler.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(probe->QueryInterface(IID_IFileDialogEvents, &out), S_OK);
  EXPECT_EQ(out, static_cast<IFileDialogEvents*>(probe));
  EXPECT_EQ(probe->QueryInterface(IID_IUnknown, &out), S_OK);
  EXPECT_EQ(out, static_cast<IUnknown*>(probe));
  EXPECT_EQ(probe->QueryInterface(IID_IFileOpenDialog, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(probe->QueryInterface(IID_IFileDialogEvents, nullptr), E_POINTER);
  // Two answered interfaces added two references.
  for (ULONG left : {3u, 2u, 1u}) EXPECT_EQ(probe->Release(), left);
  // The count ran 1 at creation, 2 after AddRef and 4 after the two answered queries; three
  // releases bring it back to 1, so the probe still lives. The refused queries must add nothing,
  // or these numbers shift.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(probe->Release(), 0u);
  EXPECT_EQ(ends, 1) << "the last release deletes it, once";
}

TEST_F(WinFileDlgTest, TheHandlersCountHoldsAcrossThreads) {
  int ends = 0;
  auto* probe = new WfdProbe(&ends);
  std::vector<std::thread> threads;
  // Each thread pairs its calls, so 8000 additions meet 8000 releases. The creation reference
  // keeps the count at 1 or more throughout, so no thread can trigger the delete; a lost update
  // would show as an early end or a final count other than 0.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([probe] {
      for (int i = 0; i < 2000; ++i) {
        probe->AddRef();
        probe->Release();
      }
    });
  // All threads must finish before the last reference is dropped, since they use the probe through
  // a raw pointer.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(probe->Release(), 0u);
  EXPECT_EQ(ends, 1);
}

TEST_F(WinFileDlgTest, TheRoutineHandsBackAPickAndTakesOverTheHandlersReference) {
  const std::vector<std::u16string> picked = {u"C:\\docs\\a.txt", u"C:\\docs\\b.pdf"};
  const Paths before = {Vrel::CStringW(u"C:\\earlier.txt")};
  const Paths pickedPaths = {Vrel::CStringW(picked[0].c_str()), Vrel::CStringW(picked[1].c_str())};
  struct Row {
    const char* name;
    bool comFails;
    bool answersEvents;
    bool script;
    bool ok;
    // Only the COM failure gives 1. A cancel and a refused handler both give 0, like a pick, so
    // the result alone does not tell whether the list changed.
    int result;
    bool shown;
    int selections;
    Paths after;
  } rows[] = {
      {"a confirmed pick replaces the list", false, true, true, true, 0, true, 1, pickedPaths},
      {"a cancel leaves the list", false, true, true, false, 0, true, 1, before},
      {"COM that cannot be set up", true, true, true, true, 1, false, 0, before},
      {"a handler without the events interface: no dialog", false, false, true, true, 0, false, 0,
       before},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the recorded calls, so the size check below counts this row's dialog alone.
    pt::testing::ResetFileDialogs();
    pt::testing::SetCoInitializeFailure(row.comFails ? E_OUTOFMEMORY : S_OK);
    if (row.script) QueueItemDialogAnswer({picked}, row.ok);
    int ends = 0;
    auto* probe = new WfdProbe(&ends, row.answersEvents);
    probe->AddRef();  // the test's own, to read the probe afterwards
    WinFileDlg::OpenDialogParams params;
    params.owner = owner;
    params.title = u"Pick";
    params.eventHandler = probe;
    // Starts with an earlier path, so that replacing, appending and leaving alone give three
    // different lists.
    Paths paths = before;
    EXPECT_EQ(WinFileDlg::ShowOpenFileDialog(params, paths), row.result);
    EXPECT_EQ(paths, row.after);
    EXPECT_EQ(params.eventHandler, nullptr) << "the record no longer holds it";
    EXPECT_EQ(ItemDialogCalls().size(), row.shown ? 1u : 0u);
    EXPECT_EQ(probe->selections, row.selections);
    // Two references existed, one from creation and one from the test; the routine gave up the
    // first on every path, so this release reaches 0. The selections are read above because the
    // probe is gone after this.
    EXPECT_EQ(probe->Release(), 0u) << "only the test's reference was left";
    EXPECT_EQ(ends, 1);
    // Lifted before the check below, which would otherwise meet the forced failure itself.
    pt::testing::SetCoInitializeFailure(S_OK);
    // The routine left the thread's apartment as it found it: not set up.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    // Balances the check's own set-up, so the next row starts with COM not set up again.
    CoUninitialize();
  }
}

TEST_F(WinFileDlgTest, TheDialogIsSetUpAsTheRecordAsks) {
  const COMDLG_FILTERSPEC filters[] = {{u"Text", u"*.txt"}, {u"All Files (*.*)", u"*.*"}};
  struct Row {
    const char* name;
    Vrel::CStringW title;
    const COMDLG_FILTERSPEC* filters;
    UINT count;
    // The name and pattern pairs the dialog should have received; empty when the filter pointer is
    // null, even though that row's count is 2.
    std::vector<std::pair<std::u16string, std::u16string>> types;
  } rows[] = {
      {"a title and two filters",
       u"Pick some",
       filters,
       2,
       {{u"Text", u"*.txt"}, {u"All Files (*.*)", u"*.*"}}},
      {"no title, no filters", u"", nullptr, 2, {}},
  };
  // Answers the bare dialog shown directly below, which serves only to learn the defaults.
  QueueItemDialogAnswer({}, false);
  IFileOpenDialog* probe = nullptr;
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  ASSERT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IFileOpenDialog, reinterpret_cast<void**>(&probe)),
            S_OK);
  DWORD defaults = 0;
  probe->GetOptions(&defaults);
  probe->Show(owner);
  // Copied out now, because the reset in the loop clears the recorded calls. The title is recorded
  // only by showing the dialog, hence the Show above.
  const std::u16string defaultTitle = ItemDialogCalls().at(0).title;
  probe->Release();
  CoUninitialize();

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetFileDialogs();
    WinFileDlg::OpenDialogParams params;
    params.owner = owner;
    params.title = row.title;
    params.options = FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST;
    params.filters = row.filters;
    params.filterCount = row.count;
    params.fileTypeIndex = 2;
    Paths paths;
    EXPECT_EQ(WinFileDlg::ShowOpenFileDialog(params, paths), 0);
    ASSERT_EQ(ItemDialogCalls().size(), 1u);
    const pt::testing::ItemDialogCall call = ItemDialogCalls()[0];
    EXPECT_EQ(call.owner, owner);
    EXPECT_EQ(call.options, defaults | FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST)
        << "OR-ed into the dialog's own";
    EXPECT_EQ(call.fileTypes, row.types);
    // The record always asks for index 2, but without filters the index is not passed on and stays
    // 0.
    EXPECT_EQ(call.fileTypeIndex, row.filters ? 2u : 0u);
    // An empty title must not overwrite the dialog's own, so that row expects the default read
    // earlier.
    EXPECT_EQ(call.title, row.title.IsEmpty() ? defaultTitle : row.title.GetString());
  }
}

}  // namespace
