// A library serving a small resource table that tests may damage in memory: its table is
// writable, and a fresh load of the library brings the original back.
#include "win32/res/ResourceTable.h"

#define PT_RES_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const char16_t kType[] = u"TESTDATA";
const char16_t kName[] = u"greeting";
const uint8_t kData[] = {'h', 'e', 'l', 'l', 'o'};
const char16_t kHello[] = u"Hello";
const char16_t kBye[] = u"Bye";

PtResourceEntry g_resources[] = {
    {0, kType, 0, kName, kData, sizeof(kData)},
    {0, kType, 7, nullptr, kData, 1},
};
PtStringEntry g_strings[] = {{1, kHello, 5}, {2, kBye, 3}};
PtStringTable g_tables[] = {{4101, 1033, 2, g_strings}};
PtResourceTable g_table = {PT_RESOURCE_TABLE_VERSION, 2, g_resources, 1, g_tables};

}  // namespace

PT_RES_TEST_EXPORT const PtResourceTable* PtResources() { return &g_table; }

// The same table, for a test to damage.
PT_RES_TEST_EXPORT PtResourceTable* PtResTestTable() { return &g_table; }
