/*
 * Holds the application object in one function-local static, which RuntimeRegisterAppObject
 * replaces and RuntimeAppObject reads; each registration also adds a finalizer that empties it at
 * shutdown.
 */
#include "Application.h"

#include "Runtime.h"

namespace {
Ref<Application>& appObject()
{
    static Ref<Application> instance;
    return instance;
}
} // namespace

// Copies each number to its field and moves each string in; no value is checked or derived.
void Application::SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                                 std::int64_t stage, std::string longVersion, std::string shortVersion,
                                 std::string packageInfo)
{
    MajorVersion = major;
    MinorVersion = minor;
    BugVersion = bug;
    NonReleaseVersion = nonRelease;
    StageCode = stage;
    LongVersion = std::move(longVersion);
    ShortVersion = std::move(shortVersion);
    PackageInfo = std::move(packageInfo);
}

void RuntimeRegisterAppObject(Ref<Application> app)
{
    appObject() = std::move(app);
    // Drop it before Qt goes down, so nothing outlives the toolkit.
    AddFinalizer([] { appObject() = nullptr; });
}

Ref<Application> RuntimeAppObject()
{
    return appObject();
}
