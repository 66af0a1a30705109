// The rich edit's embedded objects: each takes one character, follows the text as it is
// edited, and keeps one reference to each of its three interfaces while it is in the text;
// GetObject hands out references of their own as its flags ask.

#include <gtest/gtest.h>

#include <string>

#include "duilib/RichEditUI.h"
#include "support/platform/SolidBitmap.h"
#include "testing/EmbeddedObjects.h"
#include "win32/Win32.h"

using DuiLib::CRichEditUI;
using pt::testing::EmbeddedObject;

namespace {

// The three counts of an object: its object, storage and site interfaces.
struct Refs {
  long object, storage, site;
  bool operator==(const Refs&) const = default;
};
Refs RefsOf(const EmbeddedObject& e) {
  return {e.object.References(), e.storage.References(), e.site.References()};
}
void PrintTo(const Refs& r, std::ostream* os) {
  *os << "{" << r.object << ", " << r.storage << ", " << r.site << "}";
}

HRESULT Insert(IRichEditOle* ole, EmbeddedObject& e, DWORD user, LONG cp = REO_CP_SELECTION) {
  REOBJECT r = e.Record(user, cp);
  return ole->InsertObject(&r);
}

REOBJECT Query(IRichEditOle* ole, LONG iob, DWORD flags, HRESULT* hr, LONG cp = 0) {
  REOBJECT r = {};
  r.cbStruct = sizeof(r);
  r.cp = cp;
  *hr = ole->GetObject(iob, &r, flags);
  return r;
}

}  // namespace

TEST(RichEditOle, ObjectsTakeOneCharacterAndFollowTheText) {
  EmbeddedObject first, second;  // outlives the field, which lets its objects go last
  CRichEditUI edit;
  edit.SetText(u"abcd");
  IRichEditOle* ole = edit.GetRichEditOle();
  edit.SetSel(2, 2);
  ASSERT_EQ(Insert(ole, first, 11), S_OK);
  ASSERT_EQ(Insert(ole, second, 22, 0), S_OK);
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"\uFFFCab\uFFFCcd"));
  EXPECT_EQ(ole->GetObjectCount(), 2);
  EXPECT_EQ(RefsOf(first), (Refs{1, 1, 1})) << "the field holds each interface once";

  struct Row {
    const char* name;
    LONG iob;
    LONG cp;  // for REO_IOB_USE_CP
    HRESULT hr;
    LONG wantCp;
    DWORD wantUser;
  };
  const Row rows[] = {
      {.name = "numbered in text order",
       .iob = 0,
       .cp = 0,
       .hr = S_OK,
       .wantCp = 0,
       .wantUser = 22},
      {.name = "the second", .iob = 1, .cp = 0, .hr = S_OK, .wantCp = 3, .wantUser = 11},
      {.name = "by position",
       .iob = REO_IOB_USE_CP,
       .cp = 3,
       .hr = S_OK,
       .wantCp = 3,
       .wantUser = 11},
      {.name = "a position without an object",
       .iob = REO_IOB_USE_CP,
       .cp = 1,
       .hr = E_INVALIDARG,
       .wantCp = 0,
       .wantUser = 0},
      {.name = "past the last", .iob = 2, .cp = 0, .hr = E_INVALIDARG, .wantCp = 0, .wantUser = 0},
      {.name = "a negative number",
       .iob = -7,
       .cp = 0,
       .hr = E_INVALIDARG,
       .wantCp = 0,
       .wantUser = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HRESULT hr = S_OK;
    REOBJECT r = Query(ole, row.iob, REO_GETOBJ_NO_INTERFACES, &hr, row.cp);
    EXPECT_EQ(hr, row.hr);
    if (hr != S_OK) continue;
    EXPECT_EQ(r.cp, row.wantCp);
    EXPECT_EQ(r.dwUser, row.wantUser);
    EXPECT_EQ(r.poleobj, nullptr);
  }

  // Text typed before an object moves it on; deleting its character lets it go.
  edit.SetSel(0, 0);
  edit.ReplaceSel(u"xy");
  HRESULT hr = S_OK;
  EXPECT_EQ(Query(ole, 1, 0, &hr).cp, 5);
  edit.SetSel(5, 6);
  HRESULT selected = S_OK;
  EXPECT_EQ(Query(ole, REO_IOB_SELECTION, 0, &selected).dwUser, 11u);
  EXPECT_EQ(selected, S_OK);
  edit.ReplaceSel(u"");
  EXPECT_EQ(ole->GetObjectCount(), 1);
  EXPECT_EQ(RefsOf(first), (Refs{0, 0, 0}));
  EXPECT_EQ(RefsOf(second), (Refs{1, 1, 1}));
  // Setting the text anew lets every object go.
  edit.SetText(u"plain");
  EXPECT_EQ(ole->GetObjectCount(), 0);
  EXPECT_EQ(RefsOf(second), (Refs{0, 0, 0}));
  ole->Release();
}

TEST(RichEditOle, GetObjectHandsOutAReferenceForEachInterfaceAsked) {
  EmbeddedObject e;  // outlives the field, which lets its objects go last
  CRichEditUI edit;
  IRichEditOle* ole = edit.GetRichEditOle();
  ASSERT_EQ(Insert(ole, e, 7), S_OK);
  struct Row {
    const char* name;
    DWORD flags;
    Refs want;  // with the field's own
  };
  const Row rows[] = {
      {"none", REO_GETOBJ_NO_INTERFACES, {1, 1, 1}},
      {"the object", REO_GETOBJ_POLEOBJ, {2, 1, 1}},
      {"the storage", REO_GETOBJ_PSTG, {1, 2, 1}},
      {"the site", REO_GETOBJ_POLESITE, {1, 1, 2}},
      {"all three", REO_GETOBJ_ALL_INTERFACES, {2, 2, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HRESULT hr = E_FAIL;
    REOBJECT r = Query(ole, 0, row.flags, &hr);
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(RefsOf(e), row.want);
    EXPECT_EQ(r.poleobj != nullptr, (row.flags & REO_GETOBJ_POLEOBJ) != 0);
    if (r.poleobj) r.poleobj->Release();
    if (r.pstg) r.pstg->Release();
    if (r.polesite) r.polesite->Release();
    EXPECT_EQ(RefsOf(e), (Refs{1, 1, 1}));
  }
  REOBJECT wrongSize = {};
  wrongSize.cbStruct = sizeof(wrongSize) - 4;
  EXPECT_EQ(ole->GetObject(0, &wrongSize, REO_GETOBJ_ALL_INTERFACES), E_INVALIDARG);
  EXPECT_EQ(RefsOf(e), (Refs{1, 1, 1}));
  ole->Release();
}

TEST(RichEditOle, InsertionsTheFieldCannotTakeChangeNothing) {
  EmbeddedObject e;  // outlives the field, which lets its objects go last
  CRichEditUI edit;
  edit.SetText(u"abc");
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  ASSERT_EQ(edit.TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer),
            S_OK);
  ASSERT_NE(ole, nullptr);
  EXPECT_EQ(answer, 1);
  REOBJECT noObject = e.Record(1);
  noObject.poleobj = nullptr;
  EXPECT_EQ(ole->InsertObject(&noObject), E_INVALIDARG);
  EXPECT_EQ(Insert(ole, e, 1, 4), E_INVALIDARG) << "past the end of the text";
  edit.SetLimitText(3);
  edit.SetSel(3, 3);
  EXPECT_EQ(Insert(ole, e, 1), E_FAIL) << "the limit leaves no room";
  EXPECT_EQ(ole->GetObjectCount(), 0);
  EXPECT_EQ(RefsOf(e), (Refs{0, 0, 0}));
  // The object character typed or set as text stands for no object.
  edit.SetLimitText(0);
  edit.ReplaceSel(u"\uFFFC");
  edit.SetText(u"x\uFFFC");
  EXPECT_EQ(ole->GetObjectCount(), 0);
  EXPECT_EQ(edit.GetText().Str(), std::u16string(u"x\uFFFD"));
  ole->Release();
}

TEST(RichEditOle, AFieldThatGoesLetsItsObjectsGoAndItsFaceAnswersNoMore) {
  EmbeddedObject e;
  IRichEditOle* ole = nullptr;
  {
    CRichEditUI edit;
    ole = edit.GetRichEditOle();
    ASSERT_EQ(Insert(ole, e, 3), S_OK);
  }
  EXPECT_EQ(RefsOf(e), (Refs{0, 0, 0}));
  EXPECT_EQ(ole->GetObjectCount(), 0);
  HRESULT hr = S_OK;
  Query(ole, 0, REO_GETOBJ_ALL_INTERFACES, &hr);
  EXPECT_EQ(hr, CO_E_RELEASED);
  EXPECT_EQ(Insert(ole, e, 3), CO_E_RELEASED);
  ole->Release();
}

TEST(RichEditOle, AnObjectGivenWithoutASizeReportsItsPicturesExtentInHimetric) {
  EmbeddedObject e;
  CRichEditUI edit;
  // 20 x 23 pixels at 96 per inch; HIMETRIC is 2540 units an inch, halves rounded up.
  HBITMAP picture = pt::test::SolidBitmap(20, 23, 0xFF336699);
  ASSERT_TRUE(edit.InsertBitmapWithID(picture, 1));
  DeleteObject(picture);
  IRichEditOle* ole = edit.GetRichEditOle();
  REOBJECT sized = e.Record(2);
  sized.sizel = {1000, 500};
  ASSERT_EQ(ole->InsertObject(&sized), S_OK);
  ASSERT_EQ(Insert(ole, e, 3), S_OK);
  struct Row {
    const char* name;
    SIZEL want;
  };
  const Row rows[] = {
      {"a picture without a size", {529, 609}},
      {"a size given", {1000, 500}},
      {"no picture to measure", {0, 0}},
  };
  for (LONG i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].name);
    HRESULT hr = E_FAIL;
    const REOBJECT r = Query(ole, i, REO_GETOBJ_NO_INTERFACES, &hr);
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(r.sizel.cx, rows[i].want.cx);
    EXPECT_EQ(r.sizel.cy, rows[i].want.cy);
  }
  ole->Release();
}
