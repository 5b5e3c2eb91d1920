// Libraries opened by soname at run time: functions bound by name, the first one missing named, errors kept.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/SharedLibrary.h"

using namespace engine;

namespace {

struct CTable {
    std::size_t (*strlen)(const char*) = nullptr;
    int (*missing)(void) = nullptr;
};

TEST(SharedLibrary, BindsWhatTheLibraryHasAndNamesTheFirstFunctionMissing)
{
    SharedLibrary c("libc.so.6", "the C library");
    ASSERT_TRUE(c.IsOpen()) << c.Error();
    CTable t;
    EXPECT_TRUE(c.Bind("strlen", t.strlen));
    ASSERT_NE(t.strlen, nullptr);
    EXPECT_EQ(t.strlen("four"), 4u);
    EXPECT_TRUE(c.Ok());
    EXPECT_FALSE(c.Bind("solwend_no_such_function", t.missing));
    EXPECT_EQ(t.missing, nullptr);
    EXPECT_FALSE(c.Bind("solwend_nor_this_one", t.missing));
    c.Fail("refused to set itself up");
    EXPECT_FALSE(c.Ok());
    EXPECT_EQ(c.Error(), "the C library has no solwend_no_such_function");
}

TEST(SharedLibrary, TablesKeepWhyTheLibraryCannotBeUsed)
{
    struct Case {
        const char* soname;
        const char* missing;  // a function to bind besides strlen, or none
        bool usable;
        std::string error;
    };
    const Case cases[] = {
        {"libc.so.6", nullptr, true, ""},
        {"libc.so.6", "solwend_no_such_function", false, "libc has no solwend_no_such_function"},
        {"libsolwend-absent.so.9", nullptr, false, "cannot open libc: libsolwend-absent.so.9"},
    };
    for (const Case& k : cases) {
        bool bound = false;
        const LibraryTable<CTable> table = OpenLibrary<CTable>(k.soname, "libc", [&](SharedLibrary& l, CTable& t) {
            bound = true;
            l.Bind("strlen", t.strlen);
            if (k.missing) l.Bind(k.missing, t.missing);
        });
        EXPECT_EQ(table.Get() != nullptr, k.usable) << k.soname;
        EXPECT_EQ(bound, table.error.rfind("cannot open", 0) != 0) << k.soname;
        // A library that is not found says so with the loader's own words after the name.
        EXPECT_EQ(table.error.substr(0, k.error.size()), k.error) << k.soname;
        EXPECT_EQ(table.error.empty(), k.error.empty()) << k.soname;
    }
}

}  // namespace
