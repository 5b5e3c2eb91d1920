// One language's texts of one area, keyed as the code looks them up ("Board/ms_mayor_title").
#pragma once

#include <map>
#include <string>

#include "model/ContentObject.h"

class LocalizationTable : public ContentObject {
    SOLWEND_CONTENT_CLASS(LocalizationTable)
public:
    std::string Language;
    std::map<std::string, std::string, std::less<>> Entries;
};
