#include "win32/Win32.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr const char16_t* kAppId = u"Ostrel.Ostrel Meetings";
constexpr const char16_t* kExe = u"C:\\opt\\ostrel\\ptui-host";
constexpr const char16_t* kResources = u"C:\\opt\\ostrel\\kWinRes.dll";
constexpr const char16_t* kTitle = u"Quit";

template <typename T>
T* Create(REFCLSID clsid, REFIID iid) {
  T* object = nullptr;
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid,
                             reinterpret_cast<void**>(&object)),
            S_OK);
  return object;
}

enum class Variant { kAsTheModule, kTitleNotCommitted, kLinkChangedAfterAdding, kAborted };

// Builds the jump list step by step as the client's start-up does.
HRESULT BuildJumpList(Variant variant) {
  auto* list = Create<ICustomDestinationList>(CLSID_DestinationList, IID_ICustomDestinationList);
  if (!list) return E_FAIL;
  EXPECT_EQ(list->SetAppID(kAppId), S_OK);
  UINT slots = 0;
  IObjectArray* removed = nullptr;
  EXPECT_EQ(list->BeginList(&slots, IID_IObjectArray, reinterpret_cast<void**>(&removed)), S_OK);
  EXPECT_GT(slots, 0u);
  UINT removedCount = 99;
  EXPECT_EQ(removed->GetCount(&removedCount), S_OK);
  EXPECT_EQ(removedCount, 0u);

  auto* collection =
      Create<IObjectCollection>(CLSID_EnumerableObjectCollection, IID_IObjectCollection);
  auto* link = Create<IShellLinkW>(CLSID_ShellLink, IID_IShellLinkW);
  EXPECT_EQ(link->SetPath(kExe), S_OK);
  EXPECT_EQ(link->SetArguments(u"--initparam=exit"), S_OK);
  EXPECT_EQ(link->SetIconLocation(kResources, -4013), S_OK);
  EXPECT_EQ(link->SetDescription(kTitle), S_OK);
  IPropertyStore* store = nullptr;
  EXPECT_EQ(link->QueryInterface(IID_IPropertyStore, reinterpret_cast<void**>(&store)), S_OK);
  PROPVARIANT title;
  EXPECT_EQ(InitPropVariantFromString(kTitle, &title), S_OK);
  EXPECT_EQ(store->SetValue(PKEY_Title, title), S_OK);
  if (variant != Variant::kTitleNotCommitted) {
    EXPECT_EQ(store->Commit(), S_OK);
  }
  PropVariantClear(&title);
  store->Release();
  EXPECT_EQ(collection->AddObject(link), S_OK);

  IObjectArray* tasks = nullptr;
  EXPECT_EQ(collection->QueryInterface(IID_IObjectArray, reinterpret_cast<void**>(&tasks)), S_OK);
  EXPECT_EQ(list->AddUserTasks(tasks), S_OK);
  if (variant == Variant::kLinkChangedAfterAdding) link->SetArguments(u"--changed");
  tasks->Release();
  collection->Release();
  link->Release();
  const HRESULT hr = variant == Variant::kAborted ? list->AbortList() : list->CommitList();
  removed->Release();
  list->Release();
  return hr;
}

class ShellJumpList : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetShell();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    EXPECT_EQ(pt::testing::LiveComObjects(), 0) << "a COM object was not released";
  }
};

TEST_F(ShellJumpList, CommittedListIsDesktopState) {
  struct Row {
    const char* name;
    Variant variant;
    bool listKept;
    const char16_t* title;
  } rows[] = {
      {"built as the client builds it", Variant::kAsTheModule, true, kTitle},
      {"a title set but never committed is not part of the link", Variant::kTitleNotCommitted, true,
       u""},
      {"the list keeps the link as it was when added", Variant::kLinkChangedAfterAdding, true,
       kTitle},
      {"an aborted list leaves nothing", Variant::kAborted, false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    EXPECT_EQ(BuildJumpList(row.variant), S_OK);
    auto list = pt::testing::FindJumpList(kAppId);
    ASSERT_EQ(list.has_value(), row.listKept);
    if (!list) continue;
    EXPECT_EQ(list->appId, kAppId);
    ASSERT_EQ(list->userTasks.size(), 1u);
    const pt::JumpListTask& task = list->userTasks[0];
    EXPECT_EQ(task.path, kExe);
    EXPECT_EQ(task.arguments, u"--initparam=exit");
    EXPECT_EQ(task.iconPath, kResources);
    EXPECT_EQ(task.iconIndex, -4013);
    EXPECT_EQ(task.description, kTitle);
    EXPECT_EQ(task.title, row.title);
  }
}

TEST_F(ShellJumpList, DeleteListRemovesOnlyThatAppsList) {
  ASSERT_EQ(BuildJumpList(Variant::kAsTheModule), S_OK);
  auto* other = Create<ICustomDestinationList>(CLSID_DestinationList, IID_ICustomDestinationList);
  ASSERT_TRUE(other);
  UINT slots = 0;
  IObjectArray* removed = nullptr;
  ASSERT_EQ(other->SetAppID(u"Other.App"), S_OK);
  ASSERT_EQ(other->BeginList(&slots, IID_IObjectArray, reinterpret_cast<void**>(&removed)), S_OK);
  ASSERT_EQ(other->CommitList(), S_OK);
  removed->Release();
  other->Release();
  ASSERT_EQ(pt::testing::JumpLists().size(), 2u);

  auto* list = Create<ICustomDestinationList>(CLSID_DestinationList, IID_ICustomDestinationList);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->DeleteList(kAppId), S_OK);
  EXPECT_FALSE(pt::testing::FindJumpList(kAppId));
  EXPECT_TRUE(pt::testing::FindJumpList(u"Other.App"));
  EXPECT_EQ(list->DeleteList(kAppId), S_OK) << "deleting a list that is gone is not an error";
  list->Release();
}

TEST_F(ShellJumpList, ListRulesOutsideBeginAndCommit) {
  auto* list = Create<ICustomDestinationList>(CLSID_DestinationList, IID_ICustomDestinationList);
  ASSERT_TRUE(list);
  auto* empty = Create<IObjectArray>(CLSID_EnumerableObjectCollection, IID_IObjectArray);
  EXPECT_EQ(list->AddUserTasks(empty), E_UNEXPECTED);
  EXPECT_EQ(list->CommitList(), E_UNEXPECTED);
  EXPECT_EQ(list->AbortList(), E_UNEXPECTED);
  UINT slots = 0;
  IObjectArray* removed = nullptr;
  ASSERT_EQ(list->BeginList(&slots, IID_IObjectArray, reinterpret_cast<void**>(&removed)), S_OK);
  EXPECT_EQ(list->SetAppID(kAppId), E_UNEXPECTED);
  IObjectArray* again = nullptr;
  EXPECT_EQ(list->BeginList(&slots, IID_IObjectArray, reinterpret_cast<void**>(&again)),
            E_UNEXPECTED);
  EXPECT_EQ(again, nullptr);
  // Anything but a shell link is refused as a task.
  auto* notALink =
      Create<IObjectCollection>(CLSID_EnumerableObjectCollection, IID_IObjectCollection);
  notALink->AddObject(empty);
  EXPECT_EQ(list->AddUserTasks(notALink), E_INVALIDARG);
  notALink->Release();
  empty->Release();
  removed->Release();
  list->Release();  // an open list is dropped with its object
  EXPECT_TRUE(pt::testing::JumpLists().empty());
}

TEST_F(ShellJumpList, CreateInstanceRules) {
  const CLSID unknown = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
  auto* outer = Create<IUnknown>(CLSID_EnumerableObjectCollection, IID_IUnknown);
  struct Row {
    const char* name;
    const CLSID& clsid;
    IUnknown* outer;
    DWORD context;
    const IID& iid;
    HRESULT result;
  } rows[] = {
      {"destination list", CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER,
       IID_ICustomDestinationList, S_OK},
      {"shell link as its property store", CLSID_ShellLink, nullptr, CLSCTX_ALL, IID_IPropertyStore,
       S_OK},
      {"collection as an array", CLSID_EnumerableObjectCollection, nullptr, CLSCTX_INPROC_SERVER,
       IID_IObjectArray, S_OK},
      {"unknown class", unknown, nullptr, CLSCTX_ALL, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"interface the class lacks", CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
       IID_IObjectArray, E_NOINTERFACE},
      {"aggregation", CLSID_ShellLink, outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
       CLASS_E_NOAGGREGATION},
      {"out-of-process only", CLSID_ShellLink, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
       REGDB_E_CLASSNOTREG},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(row.clsid, row.outer, row.context, row.iid, &object), row.result);
    if (SUCCEEDED(row.result)) {
      ASSERT_NE(object, nullptr);
      // Each interface pointer is released through its own IUnknown.
      if (row.iid == IID_ICustomDestinationList)
        static_cast<ICustomDestinationList*>(object)->Release();
      if (row.iid == IID_IPropertyStore) static_cast<IPropertyStore*>(object)->Release();
      if (row.iid == IID_IObjectArray) static_cast<IObjectArray*>(object)->Release();
    } else {
      EXPECT_EQ(object, nullptr);
    }
  }
  outer->Release();
}

TEST_F(ShellJumpList, ApartmentRulesPerThread) {
  std::thread([] {
    void* object = nullptr;
    EXPECT_EQ(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, &object),
        CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    EXPECT_EQ(CoInitialize(nullptr), RPC_E_CHANGED_MODE);
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, &object),
        CO_E_NOTINITIALIZED);
  }).join();
}

TEST_F(ShellJumpList, CollectionHoldsItsObjects) {
  auto* collection =
      Create<IObjectCollection>(CLSID_EnumerableObjectCollection, IID_IObjectCollection);
  auto* link = Create<IShellLinkW>(CLSID_ShellLink, IID_IShellLinkW);
  ASSERT_EQ(link->SetPath(kExe), S_OK);
  ASSERT_EQ(collection->AddObject(link), S_OK);
  link->Release();
  EXPECT_EQ(pt::testing::LiveComObjects(), 2) << "the collection keeps the link alive";
  EXPECT_EQ(collection->AddObject(nullptr), E_INVALIDARG);

  IShellLinkW* back = nullptr;
  ASSERT_EQ(collection->GetAt(0, IID_IShellLinkW, reinterpret_cast<void**>(&back)), S_OK);
  WCHAR path[8];
  EXPECT_EQ(back->GetPath(path, 8, nullptr, 0), S_OK);
  EXPECT_EQ(std::u16string(path), std::u16string(kExe).substr(0, 7))
      << "cut to the buffer, terminated";
  back->Release();
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(collection->GetAt(1, IID_IShellLinkW, &none), E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
  collection->Release();
}

TEST_F(ShellJumpList, PropertyStoreValues) {
  auto* store = Create<IPropertyStore>(CLSID_ShellLink, IID_IPropertyStore);
  PROPVARIANT value;
  ASSERT_EQ(store->GetValue(PKEY_Title, &value), S_OK);
  EXPECT_EQ(value.vt, VT_EMPTY);
  ASSERT_EQ(InitPropVariantFromString(kTitle, &value), S_OK);
  ASSERT_EQ(store->SetValue(PKEY_Title, value), S_OK);
  PropVariantClear(&value);
  EXPECT_EQ(value.vt, VT_EMPTY);
  ASSERT_EQ(store->GetValue(PKEY_Title, &value), S_OK);
  ASSERT_EQ(value.vt, VT_LPWSTR);
  EXPECT_EQ(std::u16string(value.pwszVal), kTitle);
  PropVariantClear(&value);
  EXPECT_EQ(InitPropVariantFromString(nullptr, &value), E_INVALIDARG);
  EXPECT_EQ(value.vt, VT_EMPTY);
  store->Release();
}

}  // namespace
