#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace velto {

class Platform;

// The version line's text: "version (build)", "-" for an empty part, "-" when the
// application information cannot be read.
QString versionText(const Platform& platform);

// The about page: the title with the version at its right ("Loading version…" until it is
// read, each time the page is shown), the description and the converter note, then the
// maker's other apps.
class AboutScreen : public QWidget {
    Q_OBJECT

public:
    // `openLink` opens an address and says nothing when it cannot; `parent` must be inside
    // a localization scope.
    AboutScreen(const Platform& platform, std::function<void(const QString&)> openLink,
                QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadVersion();
    void retranslate();

    const Platform& m_platform;
    std::optional<QString> m_version;
    QLabel* m_title;
    QLabel* m_versionLine;
    QLabel* m_description;
    QLabel* m_dependency;
    QLabel* m_appsHeading;
};

} // namespace velto
