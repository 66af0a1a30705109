#include "chat/services/FileTypeIcons.h"

#include "chat/ResourceIds.h"

namespace {

constexpr const WCHAR* kFileTypeIconImages[] = {
    chat_res::kImageFileGeneric, chat_res::kImageFileHtml,   chat_res::kImageFileImage,
    chat_res::kImageFileVideo,   chat_res::kImageFileAudio,  chat_res::kImageFilePdf,
    chat_res::kImageFileDoc,     chat_res::kImageFileExcel,  chat_res::kImageFilePpt,
    chat_res::kImageFileZip,     chat_res::kImageFileSketch, chat_res::kImageFileCode,
};

constexpr FileTypeIconRow kFileTypeIconTable[] = {
    {u".txt", 0},  {u".odt", 0},  {u".pages", 0}, {u".html", 1}, {u".htm", 1},   {u".bmp", 2},
    {u".gif", 2},  {u".jpeg", 2}, {u".jpg", 2},   {u".png", 2},  {u".3gp", 3},   {u".asf", 3},
    {u".avi", 3},  {u".m4u", 3},  {u".m4v", 3},   {u".mov", 3},  {u".mp4", 3},   {u".mpe", 3},
    {u".mpeg", 3}, {u".mpg", 3},  {u".mpg4", 3},  {u".wmv", 3},  {u".rmvb", 3},  {u".m3u", 4},
    {u".m4a", 4},  {u".m4b", 4},  {u".m4p", 4},   {u".mp2", 4},  {u".mp3", 4},   {u".mpga", 4},
    {u".ogg", 4},  {u".wav", 4},  {u".wma", 4},   {u".aiff", 4}, {u".pdf", 5},   {u".doc", 6},
    {u".docx", 6}, {u".rtf", 6},  {u".wps", 6},   {u".xls", 7},  {u".xlsx", 7},  {u".csv", 7},
    {u".pps", 8},  {u".ppt", 8},  {u".pptx", 8},  {u".gtar", 9}, {u".gz", 9},    {u".jar", 9},
    {u".tar", 9},  {u".tgz", 9},  {u".z", 9},     {u".zip", 9},  {u".rar", 9},   {u".sketch", 10},
    {u".js", 11},  {u".xml", 11}, {u".json", 11}, {u".cpp", 11}, {u".h", 11},    {u".java", 11},
    {u".log", 11}, {u".rc", 11},  {u".sh", 11},   {u".c", 11},   {u".conf", 11}, {u".prop", 11},
};
static_assert(std::size(kFileTypeIconTable) == 66);

}  // namespace

std::span<const FileTypeIconRow> FileTypeIconRows() { return kFileTypeIconTable; }

const WCHAR* FileTypeIconImage(int icon) {
  return icon >= 0 && icon < int(std::size(kFileTypeIconImages)) ? kFileTypeIconImages[icon]
                                                                 : kFileTypeIconImages[0];
}

int FileTypeIconForName(const WCHAR* fileName) {
  const Vrel::CStringW name(fileName ? fileName : u"");
  const int dot = name.ReverseFind(u'.');
  if (dot < 0) return 0;
  Vrel::CStringW extension = name.Mid(dot);
  extension.MakeLower();
  for (const FileTypeIconRow& row : kFileTypeIconTable)
    if (extension == row.extension) return row.icon;
  return 0;
}

void FormatFileIconMarkup(Vrel::CStringW& markup, const WCHAR* image) {
  markup.Format(
      u"res='%s' restype='TKIMGRES' valign='center' halign='center' scaletype='fitcenter' ", image);
}
