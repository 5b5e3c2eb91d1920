// Files from outside are read only when they are regular files within the size limit, and never block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileRead.h"

namespace fs = std::filesystem;

namespace {

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the trailing X characters in place, so it needs this
        // writable string and not a temporary or a literal.
        std::string templ = (fs::temp_directory_path() / "solwend-fileread-XXXXXX").string();
        m_Dir = ::mkdtemp(templ.data());
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload does not throw when removal fails, and links are removed without
        // following them, so /dev/zero is left alone.
        fs::remove_all(m_Dir, ec);
    }
    fs::path m_Dir;
};

// Each kind of file named in a refusal: the open never waits and the read never runs on.
TEST_F(FileReadTest, RefusesWhatIsNotARegularFileWithinTheLimit)
{
    // A plain blocking open of a FIFO for reading waits for a writer. There is none here, so a
    // wrong open would hang the test.
    ASSERT_EQ(::mkfifo((m_Dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_Dir / "zero");
    fs::create_directories(m_Dir / "folder");
    {
        std::ofstream(m_Dir / "huge");
    }
    // The file is stretched to 16777217 bytes, one past the limit, without writing that much data.
    fs::resize_file(m_Dir / "huge", engine::MaxReadFileBytes + 1);
    struct Case {
        const char* Name;
        const char* Says;
    } cases[] = {
        {"fifo", "is a FIFO, not a regular file"},
        {"zero", "is a device, not a regular file"},
        {"folder", "is a folder, not a regular file"},
        {"huge", "is larger than 16777216 bytes"},
        {"missing", "cannot read "},
    };
    for (const Case& c : cases) {
        // The output starts with a known text, so a refusal that cleared or partly filled it would
        // show.
        std::string bytes = "kept", error;
        EXPECT_FALSE(engine::ReadRegularFile(m_Dir / c.Name, bytes, error)) << c.Name;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Name << ": " << error;
        EXPECT_NE(error.find((m_Dir / c.Name).string()), std::string::npos) << c.Name << ": " << error;
        EXPECT_EQ(bytes, "kept") << c.Name;
        std::string checkError;
        EXPECT_FALSE(engine::CheckRegularFile(m_Dir / c.Name, checkError)) << c.Name;
        EXPECT_NE(checkError.find(c.Says), std::string::npos) << c.Name << ": " << checkError;
    }
}

TEST_F(FileReadTest, ReadsARegularFileUpToItsLimitThroughALink)
{
    {
        // The explicit length 3 keeps the zero byte and the "b" after it; built from the literal
        // alone, the string would end after "a".
        std::ofstream(m_Dir / "plain", std::ios::binary) << std::string("a\0b", 3);
    }
    fs::create_symlink(m_Dir / "plain", m_Dir / "link");
    std::string bytes, error;
    ASSERT_TRUE(engine::ReadRegularFile(m_Dir / "link", bytes, error)) << error;
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    // The limit is inclusive: the 3-byte file passes with a limit of 3 and is refused with 2.
    ASSERT_TRUE(engine::ReadRegularFile(m_Dir / "plain", bytes, error, 3)) << error;
    EXPECT_FALSE(engine::ReadRegularFile(m_Dir / "plain", bytes, error, 2));
    EXPECT_NE(error.find("is larger than 2 bytes"), std::string::npos) << error;
    {
        std::ofstream(m_Dir / "empty");
    }
    // An empty file is a success, not an error. bytes still holds the earlier content, so the next
    // check also proves that a read replaces it.
    ASSERT_TRUE(engine::ReadRegularFile(m_Dir / "empty", bytes, error)) << error;
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
