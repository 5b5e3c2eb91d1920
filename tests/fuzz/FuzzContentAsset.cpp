// One content asset from text, as the content database and its checker read it, then reference resolution.
#include <cstdint>
#include <string>

#include "flow/FlowContent.h"
#include "foundation/Log.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterModelContent();
    RegisterFlowContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ContentDatabase database;
    database.SetLogErrors(false);
    database.AddAsset("fuzz/asset.json", std::string(reinterpret_cast<const char*>(data), size));
    database.ResolveReferences();
    return 0;
}
