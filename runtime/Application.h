#pragma once
#include "MenuBar.h"
#include "Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

// The application object: version data and the application's menu bar.
class Application {
public:
    virtual ~Application() = default;

    void SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                        std::int64_t stage, std::string longVersion, std::string shortVersion,
                        std::string packageInfo);
    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 0;
    std::int64_t StageCode = 0;
    std::string LongVersion;
    std::string ShortVersion;
    std::string PackageInfo;

    Ref<::MenuBar> MenuBar;

    // Whether the application handles the event of that name.
    virtual bool IsEventImplemented(std::string_view) const { return false; }
};

// Makes the object the runtime's application object for the rest of the run.
void RuntimeRegisterAppObject(Ref<Application> app);
// The registered application object, or none.
Ref<Application> RuntimeAppObject();
