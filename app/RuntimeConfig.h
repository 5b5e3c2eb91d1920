// The build kinds of the application and which one the running build is.
#pragma once

#include <string>
#include <vector>

#include "foundation/Log.h"

namespace Fennick {

class RuntimeConfig {
public:
    enum class ConfigurationType : int { Development = 0, Beta = 1, Production = 2 };
    // The game server's environments, as the online layer numbers them.
    enum class ScalableServerEnvironment : int { Staging = 0, Production = 1, Beta = 2 };

    // The developer tools' switches.
    struct DebugToolsParameters {
        bool useStandardActivation = false;
        bool enableConsole = false;
        int consoleSize = 1000;
        bool showConsoleOnError = false;
        bool trackKeyValueStoreUsage = false;
        bool enableOnlineCommandRoom = false;
        bool enableScalableServerLog = false;
        int scalableServerLogSize = 1000;
        bool showScalableServerLogOnError = false;
        bool enableAnalytics = false;
        int analyticsLogSize = 1000;
        bool enableApplicationTools = false;
        bool enableInGameHacker = false;
    };

    struct Configuration {
        ConfigurationType configurationType = ConfigurationType::Development;
        std::string displayedName;
        ScalableServerEnvironment scalableServerEnvironment = ScalableServerEnvironment::Staging;
        Orvo::Log::Verbosity logLevel = Orvo::Log::Verbosity::DEBUG;
        bool hasDebugTools = false;
        DebugToolsParameters debugToolsParameters;
    };

    // The build's kind, fixed when the program is built: Development for builds with assertions (Debug),
    // Production for release builds.
#ifdef NDEBUG
    static constexpr ConfigurationType configurationType = ConfigurationType::Production;
#else
    static constexpr ConfigurationType configurationType = ConfigurationType::Development;
#endif

    std::vector<Configuration> configurations;
    // The kind whose entry this record answers with: the build's own, unless a check of another kind's entries
    // sets it.
    ConfigurationType buildKind = configurationType;

    // The first entry of the build's kind; without one, an otherwise empty record of that kind.
    Configuration CurrentConfiguration() const
    {
        for (const auto& c : configurations)
            if (c.configurationType == buildKind) return c;
        Configuration none;
        none.configurationType = buildKind;
        return none;
    }

    static const char* ToString(ConfigurationType type)
    {
        switch (type) {
        case ConfigurationType::Development: return "Development";
        case ConfigurationType::Beta: return "Beta";
        case ConfigurationType::Production: return "Production";
        }
        return "";
    }
    static const char* ToString(ScalableServerEnvironment environment)
    {
        switch (environment) {
        case ScalableServerEnvironment::Staging: return "Staging";
        case ScalableServerEnvironment::Production: return "Production";
        case ScalableServerEnvironment::Beta: return "Beta";
        }
        return "";
    }
};

}  // namespace Fennick
