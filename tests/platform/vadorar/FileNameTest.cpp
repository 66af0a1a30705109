#include "vadorar/FileName.h"

#include <gtest/gtest.h>

namespace {

TEST(CFileName, MakeSlashEndsWithExactlyOneSeparator) {
  struct Row {
    const char* name;
    const WCHAR* path;
    const WCHAR* want;
  };
  const Row rows[] = {
      {"folder", u"C:\\app", u"C:\\app\\"},
      {"already", u"C:\\app\\", u"C:\\app\\"},
      {"doubled", u"C:\\app\\\\", u"C:\\app\\"},
      {"forward slash", u"C:/app/", u"C:/app\\"},
      {"drive", u"C:", u"C:\\"},
      {"empty stays empty", u"", u""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Vrel::CFileName f(r.path);
    EXPECT_EQ(f.MakeSlash(), r.want);
    Vrel::CStringW s(r.path);
    Vrel::CFileName::MakeSlash(s);
    EXPECT_EQ(s, r.want);
  }
}

TEST(CFileName, GetExtNameIsTheLastComponentsOwnExtension) {
  struct Row {
    const char* name;
    const WCHAR* path;
    const WCHAR* want;
  };
  const Row rows[] = {
      {"plain", u"C:\\voice\\a.opus", u".opus"},
      {"case kept", u"C:\\voice\\a.OPUS", u".OPUS"},
      {"last dot only", u"C:\\voice\\a.amr.opus", u".opus"},
      {"a dot in a folder only", u"C:\\v.1\\note", u""},
      {"forward slash", u"C:/v.1/note", u""},
      {"leading dot is a name", u"C:\\voice\\.opus", u""},
      {"no folder", u"note.amr", u".amr"},
      {"trailing dot", u"note.", u"."},
      {"empty", u"", u""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Vrel::CFileName(r.path).GetExtName(), r.want);
    EXPECT_EQ(Vrel::CFileName(r.path).GetExt(true), r.want);
    const Vrel::CStringW bare = *r.want ? Vrel::CStringW(r.want + 1) : Vrel::CStringW();
    EXPECT_EQ(Vrel::CFileName(r.path).GetExt(false), bare);
  }
}

TEST(CFileName, GetNameIsTheLastComponent) {
  const struct {
    const WCHAR* path;
    const WCHAR* want;
  } rows[] = {
      {u"C:\\code\\main.cpp", u"main.cpp"},
      {u"C:/code/main.cpp", u"main.cpp"},
      {u"main.cpp", u"main.cpp"},
      {u"C:\\code\\", u""},
      {u"", u""},
  };
  for (const auto& r : rows) EXPECT_EQ(Vrel::CFileName(r.path).GetName(), r.want);
}

}  // namespace
