// The stand-in's own fontconfig configuration. It holds only the fonts of the DejaVu core
// package (not the extra variants installed beside them) and maps the platform's families
// onto them, so text measures and looks the same on every machine; characters DejaVu has no
// glyph for (emoji) fall back to the colour emoji font of the Noto package.

#include "win32/gdi/PangoTextEngine.h"

#include "win32/gdi/Font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

namespace pt {

namespace {

// No font folder and no cache: the files are added one by one as application fonts,
// which fontconfig scans in a moment and never caches. A folder would be scanned into a
// cache file, which needs a writable cache folder (fontconfig complains on every run
// without one) and would be shared by the processes running side by side.
constexpr char kFontsConf[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <!-- Weight rules test the original family name, so they precede the renames. -->
  <match target="pattern">
    <test name="family"><string>Segoe UI Semibold</string></test>
    <edit name="weight" mode="assign"><const>semibold</const></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Segoe UI Light</string></test>
    <edit name="weight" mode="assign"><const>light</const></edit>
  </match>
  MAPPINGS
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>Noto Color Emoji</string></edit>
  </match>
  <!-- The emoji font holds its glyphs as bitmaps of one size: they are scaled to the size
       asked for, as the text around them is. -->
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name><double>0</double>
          <double>0</double><name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
  </match>
</fontconfig>
)";

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

struct Mapping {
  const char* family;
  const char* target;
};

// The platform's families and the generic names, and the DejaVu family each one becomes.
constexpr Mapping kMappings[] = {
    {"Segoe UI", "DejaVu Sans"},
    {"Segoe UI Semibold", "DejaVu Sans"},
    {"Segoe UI Light", "DejaVu Sans"},
    {"Segoe UI Symbol", "DejaVu Sans"},
    {"Segoe UI Emoji", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Microsoft YaHei", "DejaVu Sans"},
    {"Microsoft YaHei UI", "DejaVu Sans"},
    {"Microsoft JhengHei", "DejaVu Sans"},
    {"SimSun", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},
    {"MS Shell Dlg 2", "DejaVu Sans"},
    {"sans-serif", "DejaVu Sans"},
    {"sans", "DejaVu Sans"},
    {"system-ui", "DejaVu Sans"},
    {"Consolas", "DejaVu Sans Mono"},
    {"Courier New", "DejaVu Sans Mono"},
    {"monospace", "DejaVu Sans Mono"},
    {"Times New Roman", "DejaVu Serif"},
    {"serif", "DejaVu Serif"},
};

std::string BuildConfiguration() {
  std::string mappings;
  for (const Mapping& m : kMappings) {
    mappings += "<match target=\"pattern\"><test name=\"family\"><string>";
    mappings += m.family;
    mappings += "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>";
    mappings += m.target;
    mappings += "</string></edit></match>\n  ";
  }
  std::string conf = kFontsConf;
  const std::string marker = "MAPPINGS";
  conf.replace(conf.find(marker), marker.size(), mappings);
  return conf;
}

}  // namespace

bool IsKnownFontFamily(std::u16string_view family) {
  auto same = [&](const char* name) {
    size_t n = std::strlen(name);
    if (n != family.size()) return false;
    for (size_t i = 0; i < n; ++i) {
      char16_t a = family[i], b = static_cast<unsigned char>(name[i]);
      if (a < 0x80 && std::tolower(a) != std::tolower(b)) return false;
      if (a >= 0x80) return false;
    }
    return true;
  };
  for (const Mapping& m : kMappings)
    if (same(m.family) || same(m.target)) return true;
  return false;
}

std::vector<std::u16string> KnownFontFamilies() {
  std::vector<std::u16string> names;
  auto add = [&](const char* name) {
    std::u16string wide(name, name + std::strlen(name));
    if (std::find(names.begin(), names.end(), wide) == names.end()) names.push_back(wide);
  };
  for (const Mapping& m : kMappings) add(m.family);
  for (const Mapping& m : kMappings) add(m.target);
  return names;
}

void EnsureFontConfiguration() {
  static std::once_flag once;
  std::call_once(once, [] {
    FcInit();
    FcConfig* config = FcConfigCreate();
    std::string conf = BuildConfiguration();
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(conf.c_str()),
                                             FcTrue) &&
              FcConfigBuildFonts(config);
    int added = 0;
    for (const char* file : kFontFiles)
      if (ok && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) ++added;
    if (!ok || added == 0) {
      FcConfigDestroy(config);
      return;
    }
    FcConfigSetCurrent(config);  // takes its own reference
    FcConfigDestroy(config);
  });
}

}  // namespace pt
