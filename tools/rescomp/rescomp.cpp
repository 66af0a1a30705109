// rescomp: turns the resources/ folder into the C++ source of the resource library.
//
//   rescomp <resources dir> <output .cpp>
//
// Folder conventions (ids are decimal, the text after the first '-' is only a reminder):
//   layouts/<id>-<purpose>.xml        type "XML", by id (must parse)
//   menus/<id>-<purpose>.xml          type RT_MENU, by id (must parse)
//   icons/<id>-<purpose>.png          type RT_GROUP_ICON, by id
//   cursors/<id>-<purpose>.png        type RT_GROUP_CURSOR, by id
//   images/<name>                     type "TKIMGRES", by file name (PNG, SVG)
//   typed/<TYPE>/<id>-<purpose>.<ext> type <TYPE>, by id; a file name not starting with a
//   typed/<TYPE>/<name>               digit is served by its name
//   strings/<lang>.json               string table of a language: {"<id>": "text", ...}
// String tables and typed resources of type JSON must be valid JSON without repeated keys.
// A file named "<x>.png.svg" (images/, icons/, cursors/) is drawn at build time and served as the
// PNG
// "<x>.png", so that pictures are kept as text in the repository.
// Every language's ids must exist in English (1033): English is the fallback of each string.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <json/json.h>
#include <librsvg/rsvg.h>
#include <tinyxml2.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRtMenu = 4;
constexpr int kRtGroupCursor = 12;
constexpr int kRtGroupIcon = 14;

struct Resource {
  int typeId = 0;
  std::string typeName;
  int id = 0;
  std::string name;
  std::string bytes;
  std::string source;
};

struct StringTable {
  int tableId;
  int langId;
  std::map<unsigned, std::u16string> strings;
};

// Language of each string table and the id LoadResXml selects it by.
const std::map<int, int> kTableIdOfLanguage = {{1033, 4101}, {2052, 4102}, {3076, 4103}};

bool g_failed = false;

void Fail(const std::string& what) {
  std::fprintf(stderr, "rescomp: %s\n", what.c_str());
  g_failed = true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The leading decimal id of "<id>-<purpose>.<ext>", or -1.
int LeadingId(const std::string& fileName) {
  size_t digits = 0;
  while (digits < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[digits])))
    ++digits;
  if (digits == 0 || digits > 5) return -1;
  char next = digits < fileName.size() ? fileName[digits] : '\0';
  if (next != '-' && next != '.') return -1;
  int id = std::stoi(fileName.substr(0, digits));
  return id > 0 && id <= 0xFFFF ? id : -1;
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Draws an SVG at its own size into PNG bytes.
std::optional<std::string> RenderSvgToPng(const fs::path& path) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!svg) {
    Fail(path.string() + ": " + (error ? error->message : "cannot read SVG"));
    if (error) g_error_free(error);
    return std::nullopt;
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) || width < 1 || height < 1) {
    Fail(path.string() + ": the SVG needs a width and height in pixels");
    g_object_unref(svg);
    return std::nullopt;
  }
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, width, height};
  bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_destroy(cr);
  std::string png;
  if (drawn) cairo_surface_write_to_png_stream(surface, AppendPng, &png);
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  if (!drawn) {
    Fail(path.string() + ": " + (error ? error->message : "cannot draw SVG"));
    if (error) g_error_free(error);
    return std::nullopt;
  }
  return png;
}

// The JSON of a resource file; a file that does not parse fails the build with its name.
// The reader throws on some input (nesting past its limit) instead of answering false.
bool ParseJson(const fs::path& path, const std::string& bytes, Json::Value* root) {
  Json::CharReaderBuilder builder;
  // A repeated key would drop one text without a word.
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  bool parsed = false;
  try {
    parsed = reader->parse(bytes.data(), bytes.data() + bytes.size(), root, &errors);
  } catch (const std::exception& e) {
    errors = e.what();
  }
  if (!parsed) {
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' ')) errors.pop_back();
    Fail(path.string() + ": not valid JSON: " + (errors.empty() ? "cannot parse" : errors));
    return false;
  }
  return true;
}

bool XmlParses(const fs::path& path, const std::string& bytes) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
    Fail(path.string() + ": " + doc.ErrorStr());
    return false;
  }
  return true;
}

// Typed resources of type "JSON" are read as JSON at run time: they must parse here.
bool IsJsonType(const std::string& typeName) {
  return typeName.size() == 4 && std::toupper(static_cast<unsigned char>(typeName[0])) == 'J' &&
         std::toupper(static_cast<unsigned char>(typeName[1])) == 'S' &&
         std::toupper(static_cast<unsigned char>(typeName[2])) == 'O' &&
         std::toupper(static_cast<unsigned char>(typeName[3])) == 'N';
}

void AddById(std::vector<Resource>& out, const fs::path& file, int typeId,
             const std::string& typeName, bool xml) {
  std::string fileName = file.filename().string();
  int id = LeadingId(fileName);
  if (id < 0) {
    Fail(file.string() + ": the file name must start with its numeric id");
    return;
  }
  std::optional<std::string> bytes =
      EndsWith(fileName, ".png.svg") ? RenderSvgToPng(file) : ReadFile(file);
  if (!bytes) {
    if (!g_failed) Fail(file.string() + ": cannot read");
    return;
  }
  if (xml && !XmlParses(file, *bytes)) return;
  Json::Value json;
  if (IsJsonType(typeName) && !ParseJson(file, *bytes, &json)) return;
  out.push_back({typeId, typeName, id, "", *bytes, file.string()});
}

void AddByName(std::vector<Resource>& out, const fs::path& file, const std::string& typeName) {
  std::string name = file.filename().string();
  std::optional<std::string> bytes;
  if (EndsWith(name, ".png.svg")) {
    name.resize(name.size() - 4);
    bytes = RenderSvgToPng(file);
  } else {
    bytes = ReadFile(file);
  }
  if (!bytes) {
    if (!g_failed) Fail(file.string() + ": cannot read");
    return;
  }
  Json::Value json;
  if (IsJsonType(typeName) && !ParseJson(file, *bytes, &json)) return;
  out.push_back({0, typeName, 0, name, *bytes, file.string()});
}

std::u16string ToUtf16(const std::string& utf8, bool& ok) {
  std::u16string out;
  ok = true;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      n = 3;
    } else if ((c >> 3) == 30) {
      cp = c & 0x07;
      n = 4;
    } else {
      ok = false;
      return out;
    }
    if (i + n > utf8.size()) {
      ok = false;
      return out;
    }
    for (size_t k = 1; k < n; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        return out;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::optional<StringTable> ReadStringTable(const fs::path& file) {
  int lang = LeadingId(file.filename().string());
  auto table = kTableIdOfLanguage.find(lang);
  if (table == kTableIdOfLanguage.end()) {
    Fail(file.string() + ": not a language with a string table (1033, 2052, 3076)");
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    Fail(file.string() + ": cannot read");
    return std::nullopt;
  }
  Json::Value root;
  if (!ParseJson(file, *bytes, &root)) return std::nullopt;
  if (!root.isObject()) {
    Fail(file.string() + ": not a JSON object");
    return std::nullopt;
  }
  StringTable out{table->second, lang, {}};
  for (const std::string& key : root.getMemberNames()) {
    int id = LeadingId(key + ".");
    const Json::Value& value = root[key];
    bool ok = id > 0 && value.isString();
    std::u16string text = ok ? ToUtf16(value.asString(), ok) : std::u16string();
    if (!ok) {
      Fail(file.string() + ": entry \"" + key + "\" must be a numeric id with a text");
      continue;
    }
    out.strings[static_cast<unsigned>(id)] = text;
  }
  return out;
}

std::string WideLiteral(const std::u16string& text) {
  std::ostringstream out;
  out << "{";
  for (char16_t c : text) out << "0x" << std::hex << static_cast<unsigned>(c) << std::dec << ",";
  out << "0}";
  return out.str();
}

std::u16string Ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string Generate(const std::vector<Resource>& resources,
                     const std::vector<StringTable>& tables) {
  std::ostringstream out;
  out << "// Generated by tools/rescomp from resources/. Do not edit.\n"
         "#include \"win32/res/ResourceTable.h\"\n\nnamespace {\n\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const Resource& r = resources[i];
    out << "// " << r.source << "\nalignas(16) const uint8_t kData" << i << "[] = {";
    for (size_t k = 0; k < r.bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n ";
      out << static_cast<unsigned>(static_cast<unsigned char>(r.bytes[k])) << ",";
    }
    out << "0};\n";
    if (!r.typeName.empty())
      out << "const char16_t kType" << i << "[] = " << WideLiteral(Ascii16(r.typeName)) << ";\n";
    if (!r.name.empty()) {
      bool ok;
      out << "const char16_t kName" << i << "[] = " << WideLiteral(ToUtf16(r.name, ok)) << ";\n";
    }
  }
  out << "\nconst PtResourceEntry kResources[] = {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const Resource& r = resources[i];
    out << "  {" << r.typeId << ", "
        << (r.typeName.empty() ? "nullptr" : "kType" + std::to_string(i)) << ", " << r.id << ", "
        << (r.name.empty() ? "nullptr" : "kName" + std::to_string(i)) << ", kData" << i << ", "
        << r.bytes.size() << "},\n";
  }
  if (resources.empty()) out << "  {0, nullptr, 0, nullptr, nullptr, 0},\n";
  out << "};\n\n";
  for (size_t t = 0; t < tables.size(); ++t) {
    size_t s = 0;
    for (const auto& [id, text] : tables[t].strings)
      out << "const char16_t kStr" << t << "_" << s++ << "[] = " << WideLiteral(text) << ";  // "
          << id << "\n";
    out << "const PtStringEntry kStrings" << t << "[] = {\n";
    s = 0;
    for (const auto& [id, text] : tables[t].strings)
      out << "  {" << id << ", kStr" << t << "_" << s++ << ", " << text.size() << "},\n";
    if (tables[t].strings.empty()) out << "  {0, nullptr, 0},\n";
    out << "};\n";
  }
  out << "\nconst PtStringTable kTables[] = {\n";
  for (size_t t = 0; t < tables.size(); ++t)
    out << "  {" << tables[t].tableId << ", " << tables[t].langId << ", "
        << tables[t].strings.size() << ", kStrings" << t << "},\n";
  if (tables.empty()) out << "  {0, 0, 0, nullptr},\n";
  out << "};\n\n"
         "const PtResourceTable kTable = {PT_RESOURCE_TABLE_VERSION, "
      << resources.size() << ", kResources, " << tables.size()
      << ", kTables};\n\n}  // namespace\n\n"
         "extern \"C\" __attribute__((visibility(\"default\"))) const PtResourceTable* "
         "PtResources() {\n"
         "  return &kTable;\n}\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rescomp <resources dir> <output .cpp>\n");
    return 2;
  }
  fs::path root = argv[1];
  std::vector<Resource> resources;
  for (const fs::path& f : FilesIn(root / "layouts")) AddById(resources, f, 0, "XML", true);
  for (const fs::path& f : FilesIn(root / "menus")) AddById(resources, f, kRtMenu, "", true);
  for (const fs::path& f : FilesIn(root / "icons")) AddById(resources, f, kRtGroupIcon, "", false);
  for (const fs::path& f : FilesIn(root / "cursors"))
    AddById(resources, f, kRtGroupCursor, "", false);
  for (const fs::path& f : FilesIn(root / "images")) AddByName(resources, f, "TKIMGRES");
  std::error_code ec;
  if (fs::is_directory(root / "typed", ec)) {
    std::vector<fs::path> types;
    for (const auto& entry : fs::directory_iterator(root / "typed"))
      if (entry.is_directory()) types.push_back(entry.path());
    std::sort(types.begin(), types.end());
    for (const fs::path& type : types) {
      std::string typeName = type.filename().string();
      for (const fs::path& f : FilesIn(type)) {
        if (std::isdigit(static_cast<unsigned char>(f.filename().string()[0])))
          AddById(resources, f, 0, typeName, false);
        else AddByName(resources, f, typeName);
      }
    }
  }

  // Two resources with the same type and id or name would make lookups depend on order.
  std::map<std::string, std::string> seen;
  for (const Resource& r : resources) {
    std::string key =
        std::to_string(r.typeId) + "/" + r.typeName + "/" + std::to_string(r.id) + "/";
    for (char c : r.name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto [it, added] = seen.emplace(key, r.source);
    if (!added) Fail(r.source + ": same type and id as " + it->second);
  }

  std::vector<StringTable> tables;
  for (const fs::path& f : FilesIn(root / "strings"))
    if (f.extension() == ".json")
      if (auto table = ReadStringTable(f)) tables.push_back(std::move(*table));
  const StringTable* english = nullptr;
  for (const StringTable& t : tables)
    if (t.langId == 1033) english = &t;
  if (!tables.empty() && !english)
    Fail("strings/1033.json is missing: English is every string's fallback");
  for (const StringTable& t : tables) {
    if (!english || &t == english) continue;
    for (const auto& [id, text] : t.strings)
      if (!english->strings.count(id))
        Fail("strings/" + std::to_string(t.langId) + ".json: string " + std::to_string(id) +
             " has no English text");
  }
  if (g_failed) return 1;

  std::string code = Generate(resources, tables);
  // Leave an unchanged output alone so that nothing downstream rebuilds.
  if (std::optional<std::string> old = ReadFile(argv[2]); old && *old == code) return 0;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << code;
  return out ? 0 : 1;
}
