#pragma once

#include <QString>

namespace velto {

// What the application knows about itself. Throws std::runtime_error when the
// information cannot be obtained.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    virtual QString version() = 0;
    virtual QString buildNumber() = 0;
};

// The project's version and build number, fixed at build time (velto-cli reports the same).
class QtAppInfo : public AppInfo {
public:
    QString version() override;
    QString buildNumber() override;
};

} // namespace velto
