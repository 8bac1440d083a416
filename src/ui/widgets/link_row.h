#pragma once

#include <QFrame>

#include <functional>
#include <optional>

class QPushButton;

namespace velto {

class Platform;

// One outside link in a bordered row: a link icon, the label with the address under it
// (selectable, or "No link configured" when there is none), "Copy" (to the clipboard, with
// a banner) and "Open". Copy needs an address; Open needs an address and `onOpen`.
class LinkRow : public QFrame {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    LinkRow(const QString& label, const std::optional<QString>& url, std::function<void()> onOpen,
            Platform& platform, QWidget* parent);

    QPushButton* copyButton() const { return m_copy; }
    QPushButton* openButton() const { return m_open; }

private:
    void copy();

    QString m_url;
    Platform& m_platform;
    QPushButton* m_copy;
    QPushButton* m_open;
};

} // namespace velto
