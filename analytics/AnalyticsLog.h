// The bounded, newest-first record of what the analytics layer did, for developers: event, user-property and
// failure items, one bound observer of insertions, removals and reloads, and the texts the log page shows.
// Used on the main thread only (the heartbeat reaches the manager through the main-thread queue).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsValue.h"
#include "foundation/Log.h"

namespace CorvaneNet::Analytics {

class AnalyticsLog {
public:
    class Item {
    public:
        enum class PropertyType { Header = 0, Standard = 1, Custom = 2, Unknown = 3 };

        std::string EventType;
        std::optional<AnalyticsProperties> Properties;
        std::optional<std::string> MainInfo;
        std::optional<std::string> Details;
        Orvo::Log::Verbosity Severity = Orvo::Log::Verbosity::INFO;

        static std::shared_ptr<Item> CreateEventItem(const std::string& eventType,
                                                     const AnalyticsProperties& properties);
        static std::shared_ptr<Item> CreateUserPropertiesItem(const AnalyticsProperties& properties);
        // failureType: the full name of the failure's type.
        static std::shared_ptr<Item> CreateErrorItem(const std::string& eventType, const std::string& failureType,
                                                     const std::string& failureMessage);
        static PropertyType TypeForPropertyOfEvent(const std::string& property,
                                                   const std::optional<std::string>& eventType);
        static const std::vector<std::string>& HeaderNames();
        static std::optional<std::string> _MainInfoForProperties(const std::optional<std::string>& eventType,
                                                                 const std::optional<AnalyticsProperties>& properties);
    };
    using ItemPtr = std::shared_ptr<Item>;
    using Reload = std::function<void()>;
    using IndexCallback = std::function<void(int, const ItemPtr&)>;

    explicit AnalyticsLog(int maximumSize) : m_MaximumSize(maximumSize) {}

    void Bind(Reload reload, IndexCallback insert, IndexCallback remove);
    void UnBind();

    void LogEvent(const std::string& eventType, const AnalyticsProperties& properties);
    void LogUserProperties(const AnalyticsProperties& properties);
    void LogUserId(const std::optional<std::string>& userId);
    void LogError(const std::string& eventType, const std::string& failureType, const std::string& failureMessage);

    const ItemPtr& ItemAtIndex(int index) const { return m_Items.at(static_cast<std::size_t>(index)); }
    int Size() const { return static_cast<int>(m_Items.size()); }
    int MaximumSize() const { return m_MaximumSize; }
    void Clear();

    static std::string PrettyPrint(const Item& item);

private:
    void _Push(ItemPtr item);

    int m_MaximumSize = 0;
    std::vector<ItemPtr> m_Items;
    Reload m_Reload;
    IndexCallback m_Insert, m_Remove;
};

}  // namespace CorvaneNet::Analytics
