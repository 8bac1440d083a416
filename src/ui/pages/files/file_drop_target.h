#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QFrame;
class QWidget;

namespace velto {

// Makes `target` take files and folders dragged from a file manager: while a drag of local
// files is over it, an accent frame shows that it will take them; a drop hands their paths
// to `onDrop`. Drags are refused while `accepting()` says no (a run is under way).
class FileDropTarget : public QObject {
    Q_OBJECT

public:
    FileDropTarget(QWidget* target, std::function<bool()> accepting,
                   std::function<void(const QStringList&)> onDrop);

    bool isHighlighted() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    QWidget* m_target;
    std::function<bool()> m_accepting;
    std::function<void(const QStringList&)> m_onDrop;
    QFrame* m_highlight;
};

} // namespace velto
