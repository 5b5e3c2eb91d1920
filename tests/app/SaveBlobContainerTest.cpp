/*
 * Exercises blob containers kept in one archive file or in a folder, along with the manager that
 * stores nothing. The archive tests first create a file with blobs a and b through WriteAB, then
 * reopen it to rewrite, delete or damage parts, and compare the raw bytes on disk with what the
 * container returns. Changes reach the archive file only when Close succeeds, so the file checks
 * come after Close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SaveBlobContainer.h"
#include "foundation/LogLines.h"

using namespace Orvo;
namespace fs = std::filesystem;

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Binary mode keeps line-end translation from altering the bytes, on which the offset checks
// depend.
std::string FileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads four bytes with the lowest first, so 18 00 00 00 in hex gives 24. The cast to unsigned
// char stops a byte of 80 hex or more from being sign-extended over the bytes already gathered.
// The caller must make sure that four bytes exist from the given position.
std::int32_t IntAt(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

struct BlobTest : ::testing::Test {
    LogLines log;
    fs::path dir;
    void SetUp() override
    {
        // The process id and test name give each test its own folder, so runs side by side do not
        // disturb each other.
        dir = fs::temp_directory_path() / ("solwend-blob-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The rename hook is static and would otherwise stay replaced for the tests that follow.
        SaveBlobContainerArchive::RenameFile = nullptr;
        fs::remove_all(dir);
    }
    std::string Archive() const { return (dir / "save.osar").string(); }
    void WriteAB()
    {
        auto archive = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Write);
        ASSERT_TRUE(archive);
        Bytes a = B("aaa"), b = B("bbbbb");
        EXPECT_EQ(archive->WriteBlob("a", &a), EReturnCode::OK);
        EXPECT_EQ(archive->WriteBlob("b", &b), EReturnCode::OK);
        EXPECT_EQ(archive->Close(), EReturnCode::OK);
    }
    // The size starts at an impossible -7, so ReadBlob has to set it on failure too: the string is
    // built from the first size bytes of data, which needs a value from 0 to the length of data.
    std::string Read(ISaveBlobContainer& c, const std::string& name, EReturnCode expected = EReturnCode::OK)
    {
        Bytes data;
        int size = -7;
        EXPECT_EQ(c.ReadBlob(name, data, size), expected) << name;
        return std::string(data.begin(), data.begin() + size);
    }
};

}  // namespace

TEST_F(BlobTest, ArchiveLayoutAndRewriteCarriesOldBlobsAfterNewOnes)
{
    WriteAB();
    std::string bytes = FileBytes(Archive());
    // The 56 bytes are a header of 16, blobs of 3 and 5, then a table at 24 with magic and count
    // (8), two entries of 10 and a closing magic of 4.
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(bytes.substr(0, 4), "OSAR");
    EXPECT_EQ(IntAt(bytes, 4), 1);
    EXPECT_EQ(IntAt(bytes, 8), 16);
    EXPECT_EQ(IntAt(bytes, 12), 24);
    EXPECT_EQ(bytes.substr(16, 8), "aaabbbbb");
    EXPECT_EQ(bytes.substr(24, 4), "OSAR");
    EXPECT_EQ(IntAt(bytes, 28), 2);
    EXPECT_EQ(IntAt(bytes, 32), 16);
    // An entry is offset, size, a length byte and the name: 4 + 4 + 1 + 1 = 10 bytes here, so the
    // entry for b starts at 42.
    EXPECT_EQ(IntAt(bytes, 36), 3);
    // The literal is split because a hex escape takes every hex digit after it: "\x01a" would be
    // the single byte 1A.
    EXPECT_EQ(bytes.substr(40, 2), std::string("\x01"
                                               "a",
                                               2));
    EXPECT_EQ(IntAt(bytes, 42), 19);
    EXPECT_EQ(IntAt(bytes, 46), 5);
    EXPECT_EQ(bytes.substr(52, 4), "OSAR");
    EXPECT_FALSE(fs::exists(Archive() + ".tmp"));

    auto archive = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Write);
    ASSERT_TRUE(archive);
    Bytes b2 = B("BB");
    EXPECT_EQ(archive->WriteBlob("b", &b2), EReturnCode::OK);
    EXPECT_EQ(Read(*archive, "b"), "BB");   // the new write first
    EXPECT_EQ(Read(*archive, "a"), "aaa");  // then the old file
    std::vector<std::string> names;
    EXPECT_EQ(archive->GetBlobs(names), EReturnCode::OK);
    // The name b is in both the old file and the new writes but is listed once.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(archive->Close(), EReturnCode::OK);
    bytes = FileBytes(Archive());
    EXPECT_EQ(bytes.substr(16, 5), "BBaaa");
    // Adding 8 to the table's offset skips its magic and count, and another 10 skips the first
    // entry.
    EXPECT_EQ(IntAt(bytes, IntAt(bytes, 12) + 8), 16);       // b at 16
    EXPECT_EQ(IntAt(bytes, IntAt(bytes, 12) + 8 + 10), 18);  // a carried over at 18

    auto reader = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Read);
    ASSERT_TRUE(reader);
    EXPECT_EQ(Read(*reader, "a"), "aaa");
    Read(*reader, "zz", EReturnCode::FILE_NOT_FOUND);
}

TEST_F(BlobTest, RefusedWritesFailTheCloseAndKeepTheOldArchive)
{
    WriteAB();
    const std::string before = FileBytes(Archive());
    {
        auto archive = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Write);
        Bytes x = B("x");
        EXPECT_EQ(archive->WriteBlob("c", &x), EReturnCode::OK);
        // A second write of the same name in one session is refused, and that refusal also makes
        // Close fail, although the first write succeeded.
        EXPECT_EQ(archive->WriteBlob("c", &x), EReturnCode::SAVE_GENERIC_ERROR);
        EXPECT_EQ(archive->Close(), EReturnCode::SAVE_GENERIC_ERROR);
    }
    EXPECT_EQ(FileBytes(Archive()), before);
    EXPECT_FALSE(fs::exists(Archive() + ".tmp"));

    // A failed swap leaves the old archive whole: it is never deleted ahead of the rename.
    SaveBlobContainerArchive::RenameFile = [](const fs::path&, const fs::path&, std::string& error) {
        error = "no";
        return false;
    };
    {
        // Even ClearAndWrite leaves the old file alone until the swap, so the failed rename loses
        // nothing.
        auto archive = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::ClearAndWrite);
        Bytes x = B("new");
        EXPECT_EQ(archive->WriteBlob("n", &x), EReturnCode::OK);
        EXPECT_EQ(archive->Close(), EReturnCode::SAVE_GENERIC_ERROR);
    }
    EXPECT_EQ(FileBytes(Archive()), before);
    EXPECT_FALSE(fs::exists(Archive() + ".tmp"));
}

TEST_F(BlobTest, DeletesSizesAndDamagedArchives)
{
    WriteAB();
    {
        auto archive = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Write);
        EXPECT_EQ(archive->DeleteBlob("a"), EReturnCode::OK);
        // The deletion hides the blob at once, although the file on disk still holds it until
        // Close.
        Read(*archive, "a", EReturnCode::FILE_NOT_FOUND);
        Bytes five = B("12345");
        // The third argument limits the bytes taken: 2 stores "12", -1 stores everything, and 9 is
        // cut to the 5 bytes there are.
        EXPECT_EQ(archive->WriteBlob("two", &five, 2), EReturnCode::OK);
        EXPECT_EQ(archive->WriteBlob("all", &five, -1), EReturnCode::OK);
        EXPECT_EQ(archive->WriteBlob("nine", &five, 9), EReturnCode::OK);
        EXPECT_EQ(archive->Close(), EReturnCode::OK);
    }
    auto reader = SaveBlobContainerArchive::TryOpen(Archive(), SaveBlobOpenMode::Read);
    std::vector<std::string> names;
    reader->GetBlobs(names);
    // New writes come first in the order written, followed by b carried over from the old file.
    EXPECT_EQ(names, (std::vector<std::string>{"two", "all", "nine", "b"}));
    EXPECT_EQ(Read(*reader, "two"), "12");
    EXPECT_EQ(Read(*reader, "all"), "12345");
    EXPECT_EQ(Read(*reader, "nine"), "12345");
    reader.reset();

    const std::string good = FileBytes(Archive());
    // Overwrites one integer, lowest byte first, in a fresh copy of the good archive, so damage
    // never adds up. The temporary stream closes at the end of its statement, which puts the bytes
    // on disk before Open reads them.
    auto damaged = [&](std::size_t at, std::int32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        std::ofstream(Archive(), std::ios::binary | std::ios::trunc) << bytes;
        std::unique_ptr<ISaveBlobContainer> c;
        return SaveBlobManagerArchive().Open(Archive(), SaveBlobOpenMode::Read, c);
    };
    const auto table = static_cast<std::size_t>(IntAt(good, 12));
    EXPECT_EQ(damaged(4, 2), EReturnCode::FILE_NOT_FOUND);              // version
    EXPECT_EQ(damaged(0, 0x52415359), EReturnCode::FILE_NOT_FOUND);     // magic
    EXPECT_EQ(damaged(table + 4, 10001), EReturnCode::FILE_NOT_FOUND);  // entry count
    EXPECT_EQ(damaged(table + 4, -1), EReturnCode::FILE_NOT_FOUND);
    EXPECT_EQ(damaged(12, 1 << 30), EReturnCode::FILE_NOT_FOUND);  // table past the end
    // Writing the version that was already there gives back the good file, which shows that the
    // refusals above come from the values and not from the rewriting.
    EXPECT_EQ(damaged(4, 1), EReturnCode::OK);
    std::unique_ptr<ISaveBlobContainer> none;
    EXPECT_EQ(SaveBlobManagerNull().Open(Archive(), SaveBlobOpenMode::Read, none), EReturnCode::FILE_NOT_FOUND);
    EXPECT_EQ(SaveBlobManagerNull().Open(Archive(), SaveBlobOpenMode::Write, none), EReturnCode::GENERIC_ERROR);
}

TEST_F(BlobTest, FolderBlobsAreFilesConfinedToTheFolder)
{
    const fs::path folder = dir / "slot";
    std::ofstream(folder) << "a plain file";
    std::unique_ptr<ISaveBlobContainer> c;
    // A plain file stands where the folder belongs; opening for writing replaces it with a
    // directory.
    ASSERT_EQ(SaveBlobManagerFolder().Open(folder.string(), SaveBlobOpenMode::Write, c), EReturnCode::OK);
    EXPECT_TRUE(fs::is_directory(folder));

    Bytes data = B("hello");
    EXPECT_EQ(c->WriteBlob("save.dat", &data), EReturnCode::OK);
    EXPECT_EQ(c->WriteBlob("short", &data, 2), EReturnCode::OK);
    std::vector<std::string> names;
    EXPECT_EQ(c->GetBlobs(names), EReturnCode::OK);
    // The listing drops the extension, but reading needs the full name: "save" is listed and yet
    // not found.
    EXPECT_EQ(names, (std::vector<std::string>{"save", "short"}));
    Read(*c, "save", EReturnCode::FILE_NOT_FOUND);
    EXPECT_EQ(Read(*c, "short"), "he");
    EXPECT_EQ(c->DeleteBlob("short"), EReturnCode::OK);
    // Deleting a blob that is already gone counts as success.
    EXPECT_EQ(c->DeleteBlob("short"), EReturnCode::OK);

    // Names that climb out, are absolute or contain a separator are refused by write, read and
    // delete alike.
    for (const char* bad : {"../outside", "/tmp/outside", "a/b", ".."}) {
        EXPECT_EQ(c->WriteBlob(bad, &data), EReturnCode::SAVE_GENERIC_ERROR) << bad;
        Read(*c, bad, EReturnCode::LOAD_GENERIC_ERROR);
        EXPECT_EQ(c->DeleteBlob(bad), EReturnCode::SAVE_GENERIC_ERROR);
    }
    EXPECT_FALSE(fs::exists(dir / "outside"));

    ASSERT_EQ(SaveBlobManagerFolder().Open(folder.string(), SaveBlobOpenMode::ClearAndWrite, c), EReturnCode::OK);
    // With the list emptied first, old names cannot be mistaken for blobs that survived the
    // clearing.
    names.clear();
    c->GetBlobs(names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(SaveBlobManagerFolder().Open((dir / "missing").string(), SaveBlobOpenMode::Read, c),
              EReturnCode::FILE_NOT_FOUND);
}
