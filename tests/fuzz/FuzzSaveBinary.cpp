// The save archive: header, table of contents and blobs read back from a file of any bytes.
#include <cstdint>
#include <fstream>
#include <string>

#include "app/SaveBlobContainer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = (fuzzsupport::DataFolder() / "archive").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto archive = Orvo::SaveBlobContainerArchive::TryOpen(path, Orvo::SaveBlobOpenMode::Read);
    if (!archive) return 0;
    std::vector<std::string> names;
    archive->GetBlobs(names);
    for (const auto& name : names) {
        Orvo::Bytes bytes;
        int read = 0;
        archive->ReadBlob(name, bytes, read);
    }
    archive->Close();
    return 0;
}
