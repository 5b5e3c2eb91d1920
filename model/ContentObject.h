// The base of every object a content file can hold, and the problems reported about a content file. Light to
// include: the readers and the registry are in model/ContentRegistry.h.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct ContentSources;

// Base of every object a content file can hold: assets (one per file) and the components nested in them.
class ContentObject {
public:
    virtual ~ContentObject() = default;
    virtual const char* ClassName() const = 0;
    // Called once, in asset path order, after every reference of the loaded content is resolved.
    virtual void OnContentLoaded() {}
    // Reports rule-level problems of a loaded asset (duplicate ids, malformed grids) for its file.
    virtual void Validate(std::vector<struct ContentDiagnostic>& problems) const { (void)problems; }

    // An asset whose objects change while they are used (a running state graph) keeps the JSON it was read from,
    // so that each user can read a copy of its own (ContentDatabase::ReadAgain).
    virtual bool KeepsSource() const { return false; }

    // The file an asset was read from, relative to the content root; empty for nested objects.
    std::string ContentPath;
    // The sources of the kept assets of the database this asset was read in; none when it keeps none.
    std::shared_ptr<const ContentSources> Sources;
};

#define SOLWEND_CONTENT_CLASS(Name)                       \
public:                                                   \
    static constexpr const char* StaticClassName = #Name; \
    const char* ClassName() const override { return #Name; }

struct ContentDiagnostic {
    std::string File;
    std::string JsonPath;
    std::string Message;
    // "file: json-path: message"
    std::string ToString() const;
};

// The record name of a plain record type; specialise for records declared elsewhere.
template <typename T, typename = void>
struct ContentRecordTraits {};
template <typename T>
struct ContentRecordTraits<T, std::void_t<decltype(T::ContentRecordName)>> {
    static constexpr const char* Name = T::ContentRecordName;
};
template <typename T>
concept ContentRecord = requires
{
    ContentRecordTraits<T>::Name;
};
