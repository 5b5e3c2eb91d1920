// A localization document (XLIFF) read into the localization model.
#include <cstdint>
#include <string>

#include "online/services/LocalizationDataModel.h"

using namespace CorvaneNet::Foundation::Localization;

// Runs two readers over one text: a lookup of the target language alone, then the full model,
// whose key table is built only if the text parsed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)XliffUtility::GetXliffTargetLangFromXml(text);
    if (auto model = LocalizationDataModel::CreateModelFromString(text)) (void)model->KeyToTranslation();
    return 0;
}
